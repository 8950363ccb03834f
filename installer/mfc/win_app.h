// CWinApp: the program's one application object. AfxWinMain starts the
// toolkit, runs the object's InitInstance (and the toolkit's loop when it
// answers TRUE), then ExitInstance, and stops the toolkit again.
#pragma once

#include "installer/mfc/cstring.h"
#include "winapi/loader.h"
#include "winapi/types.h"
#include "winapi/user.h"

namespace mfc {

class CWnd;

// The string resource of the application title.
inline constexpr UINT AFX_IDS_APP_TITLE = 0xE000;

class CWinApp {
public:
    // A null name takes the application title of the resources.
    explicit CWinApp(const char16_t* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // TRUE runs the toolkit's loop until the main window goes; FALSE ends
    // the program.
    virtual BOOL InitInstance();
    // The program's exit code.
    virtual int ExitInstance();

    const CString& AppName() const;

    // The profile lives in the current user's registry from now on, under
    // "Software\<company>\<application name>".
    void SetRegistryKey(const CString& company);
    // The key below the current user's hive; empty before SetRegistryKey.
    const CString& RegistryKey() const { return registryKey_; }
    // A text value `entry` of the profile's key `section`. FALSE when the
    // value could not be written or no registry key was set.
    BOOL WriteProfileString(const char16_t* section, const char16_t* entry, const char16_t* value);
    // The text value, else `fallback`.
    CString GetProfileString(const char16_t* section, const char16_t* entry, const char16_t* fallback = nullptr);

    // Icon resource `id` of the program.
    HICON LoadIcon(UINT id) const;

    CWnd* m_pMainWnd = nullptr;

private:
    mutable CString appName_;
    CString registryKey_;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The module whose resources the program uses: the program itself.
HINSTANCE AfxGetResourceHandle();

// Starts Windows Sockets 1.1 for the run of the application; FALSE when
// it cannot be started.
BOOL AfxSocketInit();

// Runs the application object: see the top of this file. The command line
// of the process is `argv`.
int AfxWinMain(int argc, char** argv);

}  // namespace mfc
