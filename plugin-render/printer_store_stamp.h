// A cheap stamp of what the spooler keeps for the machine's printers: the
// printers store, the forms store and the folder of the printers' data.
// Settings built from the spooler's answers can be kept while the stamp
// stays the same.
//
// The spooler offers no change stamp of its own, so the stamp is taken from
// the files it keeps under the machine root: "spooler/printers.store",
// "spooler/forms.store" and the folder "spooler/printer-data", which holds
// one store per printer. The spooler replaces a store by renaming a new
// file over it, so a rewrite gives the store a new file identity, and the
// folder new times. Stamping costs three stat calls and reads nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ostrak {

// What stat tells of one file; all zero for a file that does not exist.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

inline constexpr std::size_t kStampedStoreFiles = 3;

struct PrinterStoreStamp {
    std::array<FileStamp, kStampedStoreFiles> files;

    friend bool operator==(const PrinterStoreStamp&, const PrinterStoreStamp&) = default;
};

// The stamped files of the machine root that WINAPI_ROOT names when the
// object is made, which is the root of the printers opened before.
class PrinterStoreFiles {
public:
    PrinterStoreFiles();

    PrinterStoreStamp Stamp() const;

private:
    std::array<std::string, kStampedStoreFiles> paths_;
};

}  // namespace ostrak
