// The help of the document page: the help file beside the plug-in, shown
// through the system's help viewer at the topic of the embedded library's
// current page.
#pragma once

#include <cstdint>
#include <string>

#include "plugin-ui/document_sheet_context.h"

namespace varnel {

inline constexpr UINT kHelpShow = 0;
inline constexpr UINT kHelpCloseAll = 18;  // HH_CLOSE_ALL
inline constexpr UINT kHelpInitialize = 0x1C;
inline constexpr UINT kHelpUninitialize = 0x1D;
inline constexpr std::size_t kHelpIdentifierStart = 1024;

// The file's size; 0 when it cannot be examined.
std::uint64_t FileSizeOrZero(const char16_t* path);

// Whether the help file exists, is no folder and holds more than 1 byte.
bool HelpFileUsable();

// The topic of the library's current page; empty without one.
std::u16string QueryHelpIdentifier(const DocumentSheetContext& context);

void ShowHtmlHelp(DocumentSheetContext* context, HWND window, UINT command);

// Uninitialises and frees the help viewer of the sheet.
void ReleaseHelpLibrary(DocumentSheetContext& context);

}  // namespace varnel
