/*
 * Holds at most one noted installation, a later note replacing the earlier, and undoes it on
 * request.
 */
#include "installer/inf/driver_take_back.h"

#include <utility>

#include "winapi/spooler.h"

namespace installer {

void DriverTakeBack::Note(std::u16string driverName, std::u16string environment, std::u16string addedMonitor,
                          CopiedFiles copied) {
    noted_ = Noted{std::move(driverName), std::move(environment), std::move(addedMonitor), std::move(copied)};
}

void DriverTakeBack::Run() {
    if (!noted_) return;
    Noted& noted = *noted_;
    // The results of both deletions are ignored, so one that fails does not keep the later steps
    // from running.
    DeletePrinterDriverW(nullptr, noted.environment.data(), noted.driverName.data());
    if (!noted.addedMonitor.empty()) DeleteMonitorW(nullptr, noted.environment.data(), noted.addedMonitor.data());
    noted.copied.Remove();
    noted_.reset();
}

}  // namespace installer
