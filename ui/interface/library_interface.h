// The user-interface library as its host binds it: the export names, their
// types and the sizes of the blocks they exchange. Plain C++, for the
// driver plug-in as for the library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "settings/record/core_data.h"
#include "ui/interface/dev_mode_summary.h"
#include "winapi/user.h"

namespace kestrum {

inline constexpr char kEmbedExternName[] = "EmbedExtern";
inline constexpr char kExternalApplyName[] = "ExternalApply";
inline constexpr char kUnembedExternalName[] = "UnembedExternal";
inline constexpr char kGetCurrentHelpIdentifierName[] = "GetCurrentHelpIdentifier";
// For a host that opens the settings on a page of its choice.
inline constexpr char kShowPageNamedName[] = "ShowPageNamed";
inline constexpr char kListPageNamesName[] = "ListPageNames";
// Exported by the 32-bit build only.
inline constexpr char kGetLngFileNameName[] = "GetLngFileName";

// The page kinds EmbedExtern accepts; the host passes 2.
inline constexpr int kLastPageKind = 4;
inline constexpr int kDocumentPageKind = 2;

// Non-zero when the user interface now lives in the page window.
using EmbedExternFunction = BYTE (*)(HWND page, const WCHAR* driverDataFile, const WCHAR* printerName, int pageKind,
                                     std::size_t recordSize, const settings::CoreData* record, std::size_t summarySize,
                                     const summary::DevModeSummary* summary, BYTE readOnly);
// 0 when the settings were committed and copied into both buffers.
using ExternalApplyFunction = BYTE (*)(std::size_t recordSize, settings::CoreData* record, std::size_t summarySize,
                                       summary::DevModeSummary* summary);
using UnembedExternalFunction = void (*)();
// The characters of the current help identifier with its terminator, or
// -1 without a running application.
using GetCurrentHelpIdentifierFunction = std::ptrdiff_t (*)(WCHAR* buffer, std::size_t count);
// Non-zero when the main dialog shows the page named by its key ("FINISHING"),
// its class or its button's label ("Finishing"), without regard to case.
using ShowPageNamedFunction = BYTE (*)(const WCHAR* name);
// One line "key<TAB>button label" per page whose button is shown, in
// strip order; the characters of the whole text (without terminator), and
// the text itself with its terminator when the buffer holds it; -1
// without a main dialog.
using ListPageNamesFunction = std::ptrdiff_t (*)(WCHAR* buffer, std::size_t count);
// The length of the language file's path; the path itself when the buffer
// holds it with its terminator, else an empty text.
using GetLngFileNameFunction = int (*)(WCHAR* buffer, int count);

}  // namespace kestrum
