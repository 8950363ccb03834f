// Loading the user-interface library beside the plug-in for one sheet and
// embedding its main dialog into the page; a second sheet of the process
// loads a temporary copy ("dUi" in a writable temporary folder), so that
// each sheet has a library of its own.
#pragma once

#include <string>

#include "plugin-ui/document_sheet_context.h"
#include "settings/record/core_data.h"
#include "ui/interface/dev_mode_summary.h"

namespace varnel {

inline constexpr char16_t kTempLibraryPrefix[] = u"dUi";

// The number of sheets of the process that hold the library.
LONG EmbeddedLibraryCount();

// The page stays empty when the library is missing, lacks its export or
// refuses; the library and its copy are then released at once.
void EmbedUiLibrary(HANDLE printer, HWND page, DocumentSheetContext& context, const settings::CoreData& record,
                    const summary::DevModeSummary& summary, BYTE readOnly);
void UnembedUiLibrary(DocumentSheetContext& context);

// A new empty file named with the prefix in a folder where files can be
// made; empty when there is none.
std::u16string MakeTempLibraryName(HANDLE printer);

}  // namespace varnel
