/*
 * Turns the environment's choice of a machine root into the paths of its stores and folders. The
 * methods of MachineLayout only join names onto the root and never look at the disk;
 * OpenMachineLayout is the step that checks the root and has it laid out if needed. The
 * environment is read anew at each open, so one process can move between roots. Files kept per
 * printer get their names from FileNameFor.
 */
#include "machine/machine_layout.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine/machine_preparation.h"
#include "paths/native_path.h"
#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

namespace winapi {

namespace {

// Counted in bytes after escaping. With ".store" added, a name of this length stays within the 255
// bytes that common Linux file systems allow.
constexpr std::size_t kLongestPlainFileName = 200;

// Bytes from 0x80 up belong to UTF-8 sequences and stay. '%' is left out so that escapes are
// unambiguous: "a/b" becomes "a%2fb", but a literal "a%2fb" becomes "a%252fb".
bool KeepsInFileName(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == ' ' || byte == '_' || byte == '-' || byte == '.' || byte >= 0x80;
}

// The result becomes part of file names on disk, so a change here would lose the stores of
// printers with long names. The cast keeps bytes from 0x80 up from being sign-extended where char
// is signed.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// A file name for a printer: its case-folded name with every byte that
// could mean something to the file system escaped; a very long name keeps
// its start and a hash of the whole.
std::string FileNameFor(std::u16string_view printerName) {
    const std::string folded = Utf8FromWide(store::FoldName(printerName)).value_or("~");
    std::string name;
    for (const char c : folded) {
        const auto byte = static_cast<unsigned char>(c);
        // A dot is escaped only at the start, so ".." becomes "%2e." and no printer yields a
        // hidden file.
        if (KeepsInFileName(byte) && !(name.empty() && byte == '.')) {
            name += c;
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            name += '%';
            name += kHex[byte >> 4];
            name += kHex[byte & 0xF];
        }
    }
    // The escaped length decides: 70 slashes take 210 bytes and are shortened.
    if (name.size() > kLongestPlainFileName) {
        // Sixteen hexadecimal digits and the terminating zero.
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(folded)));
        // Gives 100 + 1 + 16 = 117 bytes. The hash covers the whole folded name, which tells apart
        // long names with the same start. A '~' in the printer's own name is escaped, so a plain
        // name never looks like a shortened one.
        name = name.substr(0, kLongestPlainFileName / 2) + "~" + hash;
    }
    return name;
}

std::filesystem::path NamedRoot() {
    const char* named = std::getenv("WINAPI_ROOT");
    // WINAPI_ROOT is taken as it stands, without the subfolders that the other choices get below.
    // An empty variable counts as unset throughout.
    if (named != nullptr && *named != '\0') return std::filesystem::path(named);
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base;
    if (dataHome != nullptr && *dataHome != '\0') {
        base = dataHome;
    } else if (home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / "printer-driver-addons" / "machine";
}

}  // namespace

std::filesystem::path MachineRootFromEnvironment() {
    std::error_code error;
    // A relative root is resolved against the current directory at the time of the call, so
    // changing directory changes the root. An empty path stands for failure.
    const std::filesystem::path absolute = std::filesystem::absolute(NamedRoot(), error);
    return error ? std::filesystem::path() : absolute;
}

std::filesystem::path MachineLayout::MachineStore() const { return root / "machine.store"; }

std::filesystem::path MachineLayout::HiveStore(Hive hive) const {
    return root / "registry" / (hive == Hive::CurrentUser ? "HKEY_CURRENT_USER.store" : "HKEY_LOCAL_MACHINE.store");
}

std::filesystem::path MachineLayout::PrintersStore() const { return root / "spooler" / "printers.store"; }

std::filesystem::path MachineLayout::PrinterDataFolder() const { return root / "spooler" / "printer-data"; }

std::filesystem::path MachineLayout::PrinterDataStore(std::u16string_view printerName) const {
    // The same file name serves the printer's data and its job queue; the folder tells them apart.
    return PrinterDataFolder() / (FileNameFor(printerName) + ".store");
}

std::filesystem::path MachineLayout::JobQueueFolder() const { return root / "spooler" / "jobs"; }

std::filesystem::path MachineLayout::JobQueueStore(std::u16string_view printerName) const {
    return JobQueueFolder() / (FileNameFor(printerName) + ".store");
}

std::filesystem::path MachineLayout::FormsStore() const { return root / "spooler" / "forms.store"; }
std::filesystem::path MachineLayout::DriversStore() const { return root / "spooler" / "drivers.store"; }
std::filesystem::path MachineLayout::PortsStore() const { return root / "spooler" / "ports.store"; }
std::filesystem::path MachineLayout::MonitorsStore() const { return root / "spooler" / "monitors.store"; }
std::filesystem::path MachineLayout::PnpxDevicesStore() const { return root / "spooler" / "pnpx-devices.store"; }

std::filesystem::path MachineLayout::WindowsFolder() const { return root / "Windows"; }
std::filesystem::path MachineLayout::SystemFolder() const { return WindowsFolder() / "System32"; }
std::filesystem::path MachineLayout::SpoolFolder() const { return SystemFolder() / "spool" / "PRINTERS"; }
std::filesystem::path MachineLayout::DriverFolder() const { return SystemFolder() / "spool" / "drivers" / "x64" / "3"; }
std::filesystem::path MachineLayout::PrintProcessorFolder() const {
    return SystemFolder() / "spool" / "prtprocs" / "x64";
}
std::filesystem::path MachineLayout::TempFolder() const { return root / "Temp"; }
std::filesystem::path MachineLayout::CommonAppDataFolder() const { return root / "ProgramData"; }
std::filesystem::path MachineLayout::ProtectionKeyFolder() const { return root / "protect"; }

// The caller's layout is written only on success; on an error it keeps its former value.
DWORD OpenMachineLayout(MachineLayout& layout) {
    MachineLayout candidate{MachineRootFromEnvironment()};
    if (candidate.root.empty()) return ERROR_PATH_NOT_FOUND;
    // The machine store is written last when a root is laid out, so a root
    // without it (new, or removed while the process runs) is laid out now.
    std::error_code missing;
    // The error_code overload keeps a failed check from throwing; whenever the answer is no,
    // preparation runs and reports its own error.
    if (!std::filesystem::exists(candidate.MachineStore(), missing)) {
        // Also succeeds when another process finished laying out the root in the meantime.
        if (const DWORD error = PrepareLayoutOnce(candidate)) return error;
    }
    layout = std::move(candidate);
    return ERROR_SUCCESS;
}

std::u16string LayoutPathText(const std::filesystem::path& path) {
    // A path that cannot be converted gives empty text rather than an error.
    return WidePath(path.string()).value_or(std::u16string());
}

}  // namespace winapi
