/*
 * Recognises a tab-sheet job by how its document name begins.
 */
#include "plugin-render/tab_sheets/tab_job_names.h"

namespace ostrak {

bool IsTabSheetDocumentName(std::u16string_view name) {
    return name.starts_with(kPrintedTabTitle) || name.starts_with(kInsertedTabTitle);
}

}  // namespace ostrak
