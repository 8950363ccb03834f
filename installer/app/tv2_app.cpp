/*
 * Runs the installer as an application object: InitInstance prepares the process, loads the
 * wizard's two bitmaps, shows the sheet through the virtual RunSheet and then releases what it
 * took. The installation steps given at construction are handed on to the sheet, together with the
 * state the application holds.
 */
#include "installer/app/tv2_app.h"

#include "installer/app/header_recolour.h"
#include "installer/app/tv2_sheet.h"
#include "installer/pages/page_controls.h"
#include "installer/system/socket_library.h"
#include "installer/system/system_library.h"
#include "installer/wizard/language_file.h"
#include "winapi/kernel.h"
#include "winapi/system_colors.h"

namespace installer {

namespace {

using RedirectionSwitch = BOOL (*)(void** previous);

}  // namespace

void DisableFileSystemRedirection() {
    HMODULE kernel = nullptr;
    if (LoadSystemLibrary(kernel, u"kernel32.dll", kLoadFromSystemFolders) == nullptr) return;
    // Looked up by name, so a kernel without this function is simply left alone. The previous
    // state is dropped, so redirection is not turned back on here.
    if (auto disable = reinterpret_cast<RedirectionSwitch>(GetProcAddress(kernel, "Wow64DisableWow64FsRedirection"))) {
        void* previous = nullptr;
        disable(&previous);
    }
    FreeLibrary(kernel);
}

HBITMAP LoadHeaderBitmap() {
    // A DIB section keeps the image's own colour depth instead of the display's, and the
    // recolouring handles only 24-bit pixels.
    auto header =
        static_cast<HBITMAP>(LoadImageW(mfc::AfxGetResourceHandle(), MAKEINTRESOURCEW(kHeaderBitmap), IMAGE_BITMAP,
                                        kHeaderBitmapSide, kHeaderBitmapSide, LR_CREATEDIBSECTION));
    if (header != nullptr) RecolourHeaderBitmap(header, GetSysColor(COLOR_WINDOW));
    return header;
}

CTV2AppRetail::CTV2AppRetail(InstallationSteps steps) : steps_(std::move(steps)) {}

BOOL CTV2AppRetail::InitInstance() {
    DisableFileSystemRedirection();
    AcquireSocketLibrary();
    mfc::CWinApp::InitInstance();
    mfc::AfxSocketInit();
    SetRegistryKey(LngText(LngKey::IDS_COMPANY));
    HBITMAP const watermark = LoadBitmapW(mfc::AfxGetResourceHandle(), MAKEINTRESOURCEW(kWatermarkBitmap));
    HBITMAP const header = LoadHeaderBitmap();
    {
        const std::u16string caption = LngText(LngKey::IDS_PROGNAME);
        CTV2Sheet sheet(caption.c_str(), state_, steps_, watermark, header);
        // Points at a local object, so it is cleared before the sheet goes out of scope.
        m_pMainWnd = &sheet;
        RunSheet(sheet);
        m_pMainWnd = nullptr;
        if (header != nullptr) DeleteObject(header);
        ReleaseSocketLibrary();
        SetLastError(0);
    }
    if (watermark != nullptr) DeleteObject(watermark);
    // In MFC, FALSE ends the program without entering the message loop; the wizard has already run
    // by now.
    return FALSE;
}

void CTV2AppRetail::RunSheet(CTV2Sheet& sheet) { sheet.DoModal(); }

}  // namespace installer
