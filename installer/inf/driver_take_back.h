// What a driver installation added to the machine, kept so that an
// installation whose printer then cannot be added takes it away again, as
// a failed copy does: the driver's record when the driver is new, the
// language monitor it added, and the files and folders its queues made.
// A driver that replaced one of its name gives nothing to take back: the
// replaced driver's printers use it.
#pragma once

#include <optional>
#include <string>

#include "installer/inf/copied_files.h"

namespace installer {

class DriverTakeBack {
public:
    // The installation of a new driver; `addedMonitor` is empty when no
    // monitor was added.
    void Note(std::u16string driverName, std::u16string environment, std::u16string addedMonitor, CopiedFiles copied);
    // Takes away what was noted: the driver's record (no printer may use it
    // any more), the monitor, then the files; forgets it.
    void Run();
    // Forgets what was noted: the installation stands.
    void Forget() { noted_.reset(); }
    bool HasNoted() const { return noted_.has_value(); }

private:
    struct Noted {
        std::u16string driverName;
        std::u16string environment;
        std::u16string addedMonitor;
        CopiedFiles copied;
    };
    std::optional<Noted> noted_;
};

}  // namespace installer
