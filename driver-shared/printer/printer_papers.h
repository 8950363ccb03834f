// The papers a printer's driver reports, each as a paper record with the
// standard paper it stands for; the printer's stored device custom papers
// and the spooler's user forms turn papers into custom papers.
#pragma once

#include <vector>

#include "settings/paper/paper_entry.h"
#include "settings/platform/printer_handle.h"

namespace driver_shared {

// The printer's papers in its order (DC_PAPERS, DC_PAPERSIZE and
// DC_PAPERNAMES, names of at most 64 units that need no terminator), each
// with its paper id from its code, name and size. Once the printer has a
// stored custom paper, a paper of the same name and size (to 0.1 mm)
// becomes that custom paper, and one without a form, or with a user's
// form, a custom size. False, with an empty list, when the printer is
// missing or its three counts are not the same positive number.
bool ReadPrinterPapers(settings::PrinterHandle* printer, std::vector<settings::PaperEntry>* papers);

}  // namespace driver_shared
