/*
 * Converts the UTF-16 document name to UTF-8 and builds the whole line first, so that a single
 * fputs call sends it out.
 */
#include "plugin-render/tab_sheets/tab_sheet_report.h"

#include <cstdio>

#include "settings/util/wide_text.h"

namespace ostrak {

void ReportTabSheetNotMade(const std::u16string& documentName, std::string_view reason) {
    const std::string line = "rendering plug-in: the tab sheet \"" + settings::WideToUtf8Text(documentName) +
                             "\" is not in the job: " + std::string(reason) + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace ostrak
