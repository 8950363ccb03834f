// What the plug-in keeps for one document property sheet: allocated
// zero-filled from the core driver's heap of the sheet when the sheet is
// initialised, kept in the page parameters' pOEMUserData, freed when the
// sheet goes away.
#pragma once

#include <type_traits>

#include "winapi/printer_driver_ui.h"

namespace varnel {

// Wide characters of the path buffers (a path of at most one less).
inline constexpr DWORD kPathCapacity = 65542;
inline constexpr DWORD kPrinterNameCapacity = 512;
inline constexpr std::size_t kCoreItemCount = 7;

using HtmlHelpFunction = HWND (*)(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data);

struct DocumentSheetContext {
    HANDLE sheet;
    PFNCOMPROPSHEET sheetFunction;
    OEMUIPSPARAM* pageParameters;
    IUnknown* core;
    HANDLE page;
    BYTE applied;       // an apply reached the library since WM_INITDIALOG
    BYTE globalChange;  // a system-wide settings change came while the core driver took over the result
    WCHAR ppdFileName[kPathCapacity];
    WCHAR printerName[kPrinterNameCapacity];
    BYTE rawOnly;
    WORD itemPositions[kCoreItemCount];
    HMODULE library;
    BYTE holdsCount;     // this sheet counts in EmbeddedLibraryCount
    BYTE temporaryCopy;  // libraryPath names a copy this sheet deletes
    WCHAR libraryPath[kPathCapacity];
    HMODULE helpLibrary;
    HtmlHelpFunction helpFunction;
    DWORD helpCookie;
};

static_assert(std::is_trivially_copyable_v<DocumentSheetContext> && std::is_standard_layout_v<DocumentSheetContext>);

// The context of the sheet whose page parameters these are; null without.
inline DocumentSheetContext* ContextOf(const OEMUIPSPARAM* parameters) {
    return parameters != nullptr ? static_cast<DocumentSheetContext*>(parameters->pOEMUserData) : nullptr;
}

}  // namespace varnel
