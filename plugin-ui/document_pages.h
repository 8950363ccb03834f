// The document property sheet of the plug-in: one page of its own, into
// which the settings user interface is embedded, and a short list of the
// core driver's own settings.
#pragma once

#include "winapi/printer_driver_ui.h"

namespace varnel {

inline constexpr WORD kTallPageTemplate = 111;
inline constexpr WORD kShortPageTemplate = 112;
// Screens up to this full-screen client height get the short page.
inline constexpr int kShortScreenHeight = 600;

// The template for the running screen.
WORD PageTemplateId();

// Handles the reasons of DocumentPropertySheets: initialise (the context,
// the page and the item list), destroy (the library unloaded and the
// context freed) and set result. The sheet's result; 0 for a null block.
LONG_PTR AddDocumentPages(PPROPSHEETUI_INFO sheet, LPARAM param, IUnknown* core);

// The page's dialog procedure.
INT_PTR PropertyPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace varnel
