// The papers and bins of the printer as the paper controls and pages use
// them: the paper list (the printer's papers, or the standard ones), the
// input bins with the trays they stand for, and the choice of a paper as
// the page size or the target paper.
#pragma once

#include <cstdint>
#include <vector>

#include "driver-shared/printer/printer_bins.h"
#include "ui/app/bindings/bound_choice.h"
#include "ui/app/engine/changes/settings_observer.h"
#include "ui/app/engine/models/paper_list.h"

namespace kestrum {

class PapersApp {
public:
    // Built from the spooler on first use and kept, sorted.
    virtual const PaperList& GetPaperList() = 0;
    // With 1, first fetches the device's custom papers and registers them
    // as the printer's forms; a device that does not answer leaves the
    // printer's stored ones as they are. Always drops the paper list and
    // tells the paper controls. The device's answer (1 when not asked).
    virtual std::uint8_t RefreshPaperList(int fromDevice) = 0;
    // Built again on each use while it is empty.
    virtual const std::vector<driver_shared::PrinterBinEntry>& GetBinList() = 0;
    // A text callback (TextsApp::BindText) that shows the name the printer
    // gives its automatic bin as the text of the choice's Auto item; none
    // for no choice.
    virtual SettingsObserverPtr MakeTrayLabelCallback(BoundChoice* choice) = 0;
    // Each changes the settings as a user's change; a paper that does not
    // fit the target index changes nothing.
    virtual void SelectPaper(const settings::PaperEntry* paper) = 0;
    virtual void SelectTargetPaper(std::int32_t targetIndex, const settings::PaperEntry* paper) = 0;

protected:
    ~PapersApp() = default;
};

}  // namespace kestrum
