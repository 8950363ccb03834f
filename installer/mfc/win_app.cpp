/*
 * Keeps the application object in a file-wide pointer that its constructor sets, so the object
 * must exist before AfxWinMain runs; otherwise the run ends at once with -1. Profile texts live
 * below HKEY_CURRENT_USER at the path SetRegistryKey builds, and while that path is empty writes
 * answer FALSE and reads answer the fallback. A second file-wide flag ties Winsock, started on
 * request, to the life of the application object.
 */
#include "installer/mfc/win_app.h"

#include <optional>
#include <string>

#include "installer/mfc/toolkit_session.h"
#include "installer/mfc/wnd.h"
#include "winapi/icons.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/winsock.h"

namespace mfc {

namespace {

CWinApp* g_app = nullptr;

// Winsock 1.1 started by AfxSocketInit, cleaned up when the application
// object goes.
bool g_socketsStarted = false;

// A null section leaves just a trailing backslash: u"Software\\A\\B" becomes u"Software\\A\\B\\".
std::u16string ProfileKey(const CString& registryKey, const char16_t* section) {
    return registryKey.Text() + u"\\" + (section != nullptr ? section : u"");
}

// A REG_SZ value up to its terminator; nothing for a missing value or one
// of another type.
std::optional<std::u16string> TextValue(HKEY key, const char16_t* entry) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, entry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) {
        return std::nullopt;
    }
    // `size` counts bytes, and the stored data may lack its terminator; the extra unit guarantees
    // one. Six bytes give 6 / 2 + 1 = 4 units.
    std::u16string text(size / sizeof(char16_t) + 1, u'\0');
    if (RegQueryValueExW(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::u16string(text.c_str());
}

}  // namespace

CWinApp::CWinApp(const char16_t* appName) : appName_(appName) { g_app = this; }

CWinApp::~CWinApp() {
    if (g_socketsStarted) WSACleanup();
    g_socketsStarted = false;
    // A later object may have taken the pointer over, so it is cleared only while it still names
    // this one.
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

const CString& CWinApp::AppName() const {
    // Loaded on first use, which is why appName_ is mutable; SetRegistryKey gets the title this
    // way too.
    if (appName_.IsEmpty()) appName_.LoadString(AFX_IDS_APP_TITLE);
    return appName_;
}

void CWinApp::SetRegistryKey(const CString& company) {
    registryKey_ = CString(u"Software\\") + company + CString(u"\\") + AppName();
}

BOOL CWinApp::WriteProfileString(const char16_t* section, const char16_t* entry, const char16_t* value) {
    if (registryKey_.IsEmpty() || entry == nullptr || value == nullptr) return FALSE;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, ProfileKey(registryKey_, section).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS) {
        return FALSE;
    }
    const std::u16string_view text(value);
    // REG_SZ data includes its terminator, so one unit more than the length is written: "ab" takes
    // (2 + 1) * 2 = 6 bytes.
    const LSTATUS status = RegSetValueExW(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                                          static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? TRUE : FALSE;
}

CString CWinApp::GetProfileString(const char16_t* section, const char16_t* entry, const char16_t* fallback) {
    HKEY key = nullptr;
    if (registryKey_.IsEmpty() || RegOpenKeyExW(HKEY_CURRENT_USER, ProfileKey(registryKey_, section).c_str(), 0,
                                                KEY_READ, &key) != ERROR_SUCCESS) {
        return CString(fallback);
    }
    const std::optional<std::u16string> text = TextValue(key, entry);
    RegCloseKey(key);
    return text ? CString(*text) : CString(fallback);
}

HICON CWinApp::LoadIcon(UINT id) const {
    return LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(static_cast<WORD>(id)));
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app != nullptr ? g_app->m_pMainWnd : nullptr; }

HINSTANCE AfxGetResourceHandle() { return nullptr; }

BOOL AfxSocketInit() {
    // Keeps WSAStartup to one success, matched by the one WSACleanup in the destructor; after a
    // failure the next call tries again.
    if (g_socketsStarted) return TRUE;
    WSADATA data{};
    g_socketsStarted = WSAStartup(MAKEWORD(1, 1), &data) == 0;
    return g_socketsStarted ? TRUE : FALSE;
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return -1;
    ToolkitSession toolkit(argc, argv);
    if (!toolkit.Started()) return -1;
    if (app->InitInstance()) toolkit.RunLoop();
    return app->ExitInstance();
}

}  // namespace mfc
