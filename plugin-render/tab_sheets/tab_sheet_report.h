// Why a tab sheet is missing from its job: the job goes on without the
// sheet, and the host's standard error gets one line that names the sheet
// and the reason, for whoever runs the printing program.
#pragma once

#include <string>
#include <string_view>

namespace ostrak {

void ReportTabSheetNotMade(const std::u16string& documentName, std::string_view reason);

}  // namespace ostrak
