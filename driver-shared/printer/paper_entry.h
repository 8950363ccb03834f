// The printer data "LastCustomPapers": the device's custom papers that were
// last registered as spooler forms, as whole 148-byte paper records.
#pragma once

#include <vector>

#include "settings/paper/paper_entry.h"
#include "settings/platform/printer_handle.h"

namespace driver_shared {

using settings::DecodePaperEntry;
using settings::kPaperEntryNameSize;
using settings::kPaperEntrySize;
using settings::kPaperKindCustomSize;
using settings::kPaperKindDeviceCustom;
using settings::kPaperKindPrinter;
using settings::PaperEntry;

inline constexpr char16_t kLastCustomPapersValue[] = u"LastCustomPapers";

// The printer's stored custom papers, in stored order, each with paper id
// 36. An absent or empty value gives an empty list; false, with an empty
// list, for a size that is not a whole number of records or a value that
// cannot be read whole.
bool ReadLastCustomPapers(settings::PrinterHandle* printer, std::vector<PaperEntry>& papers);

}  // namespace driver_shared
