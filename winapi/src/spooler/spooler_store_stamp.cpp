// The stamp of the spooler's stores: the printers store, the forms store
// and the folder of the printers' data, one store per printer. A store is
// replaced by renaming a new file over it, so a write gives the store a new
// file identity and its folder new times.
#include <sys/stat.h>

#include <filesystem>

#include "machine/machine_layout.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace winapi {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

// All zero for a file that is not there.
SpoolerStoreStamp::File StampOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

}  // namespace

SpoolerStoreStamp TakeSpoolerStoreStamp() {
    MachineLayout layout;
    if (OpenMachineLayout(layout) != ERROR_SUCCESS) return {};
    return {StampOf(layout.PrintersStore()), StampOf(layout.FormsStore()),
            StampOf(layout.PrinterDataFolder())};
}

}  // namespace winapi
