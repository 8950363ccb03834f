/*
 * Fixes the paths of the spooler's stores once, in the constructor, and calls stat on them anew
 * for each stamp, so two stamps of one object compare the same paths in the same order.
 */
#include "plugin-render/printer_store_stamp.h"

#include <sys/stat.h>

#include <iterator>

#include "winapi/machine_root.h"

namespace ostrak {

namespace {

// Where the spooler keeps the printers, the forms and the printers' data,
// under the machine root.
constexpr const char* kStoreFiles[] = {"/spooler/printers.store", "/spooler/forms.store", "/spooler/printer-data"};
static_assert(std::size(kStoreFiles) == kStampedStoreFiles);

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

std::int64_t Nanoseconds(const timespec& time) {
    // 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

FileStamp StampOf(const std::string& path) {
    struct stat status {};
    // Other failures of stat give the zero stamp too; a store that can be read later then changes
    // the stamp.
    if (::stat(path.c_str(), &status) != 0) return {};
    return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

}  // namespace

PrinterStoreFiles::PrinterStoreFiles() {
    const std::string root = winapi::MachineRootPath();
    for (std::size_t i = 0; i < paths_.size(); ++i) paths_[i] = root + kStoreFiles[i];
}

PrinterStoreStamp PrinterStoreFiles::Stamp() const {
    PrinterStoreStamp stamp;
    for (std::size_t i = 0; i < paths_.size(); ++i) stamp.files[i] = StampOf(paths_[i]);
    return stamp;
}

}  // namespace ostrak
