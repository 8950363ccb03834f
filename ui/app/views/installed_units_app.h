// The printer's installed units as the application holds them for one
// embedding, loaded from and stored to the printer data.
#pragma once

#include "settings/record/installable_options.h"

namespace kestrum {

// What the pages need of the printer's installed units.
class InstalledUnitsApp {
public:
    virtual const settings::InstallableOptions& InstalledOptions() const = 0;
    // The units of this embedding, as LoadInstalledOptionsFor finds them.
    virtual void LoadInstalledOptions() = 0;
    // Writes the units to the printer data when the user may.
    virtual void StoreInstalledOptions() = 0;
    // Asks the device for its units; each that changed becomes a change by
    // the device. False, nothing changed, when the device gave no answer.
    virtual bool RefreshInstalledOptions() = 0;

protected:
    ~InstalledUnitsApp() = default;
};

}  // namespace kestrum
