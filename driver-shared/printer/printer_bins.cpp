/*
 * Reads the driver's parallel lists of bin codes and names and works out a tray for each bin.
 * Names are tried first, then the position and code, and the directory-service names last, because
 * those need another read of printer data. Bins without a usable tray or whose tray is not
 * installed are dropped, so positions in the result can differ from positions in the driver's
 * lists.
 */
#include "driver-shared/printer/printer_bins.h"

#include <algorithm>
#include <optional>

#include "rules/units/unit_availability.h"
#include "settings/localisation/default_language.h"
#include "settings/localisation/localized_text.h"
#include "settings/platform/printer_data.h"
#include "settings/record/enum_tables.h"
#include "settings/util/wide_text.h"
#include "winapi/devmode.h"
#include "winapi/kernel.h"

namespace driver_shared {

namespace {

constexpr int kAllBinCount = 13;
constexpr std::int32_t kBuiltInLanguageCount = 8;
// Above 13 on purpose: stopping at 13 would make a longer list look like one of exactly 13 names,
// which TrayOfBin accepts.
constexpr std::size_t kMostBinNamesRead = 15;
constexpr std::int32_t kLastTray = 12;

// Entry i of codes belongs to the kBinNameLength units of names that start at i * kBinNameLength.
struct BinLists {
    std::vector<char16_t> codes;
    std::vector<char16_t> names;
    int count = 0;
};

std::optional<BinLists> ReadBinLists(settings::PrinterHandle& printer) {
    WORD numbers = DC_BINS;
    WORD names = DC_BINNAMES;
    // Both private capabilities have to answer 13, so that codes and names are always taken from
    // the same pair of lists.
    if (printer.DeviceCapabilities(kAllBinNumbersCapability, nullptr) == kAllBinCount &&
        printer.DeviceCapabilities(kAllBinNamesCapability, nullptr) == kAllBinCount) {
        numbers = kAllBinNumbersCapability;
        names = kAllBinNamesCapability;
    }
    BinLists lists;
    lists.count = printer.DeviceCapabilities(numbers, nullptr);
    if (lists.count < 1 || printer.DeviceCapabilities(names, nullptr) != lists.count) return std::nullopt;
    // The calls that fill these buffers pass no length, so the buffers must be sized from the
    // counts checked above.
    lists.codes.assign(static_cast<std::size_t>(lists.count), 0);
    lists.names.assign(static_cast<std::size_t>(lists.count) * kBinNameLength, 0);
    printer.DeviceCapabilities(numbers, lists.codes.data());
    printer.DeviceCapabilities(names, lists.names.data());
    return lists;
}

std::optional<std::int32_t> TrayOfNameIn(std::int32_t language, const std::u16string& name) {
    const settings::EnumTable& trays = settings::kInputSlotValues;
    for (std::uint32_t tray = 0; tray < trays.valueCount; ++tray) {
        const std::int64_t row = trays.entries[tray].textId;
        // A negative text id has no row to look up, and the cast below would turn it into a huge
        // number.
        if (row < 0) continue;
        if (settings::GetLocalizedText(language, static_cast<std::uint64_t>(row)) == name) {
            return static_cast<std::int32_t>(tray);
        }
    }
    return std::nullopt;
}

// The bin name may be in another language than the default one, so the remaining built-in
// languages are searched too; the first match wins.
std::optional<std::int32_t> TrayOfName(const std::u16string& name) {
    const std::int32_t preferred = settings::DefaultLanguageIndex();
    if (auto tray = TrayOfNameIn(preferred, name)) return tray;
    for (std::int32_t language = 0; language < kBuiltInLanguageCount; ++language) {
        if (language == preferred) continue;
        if (auto tray = TrayOfNameIn(language, name)) return tray;
    }
    return std::nullopt;
}

// The printer's directory-service bin names, read once per call.
class DirectoryBinNames {
public:
    explicit DirectoryBinNames(settings::PrinterHandle& printer) : printer_(printer) {}

    const std::vector<std::u16string>& Names() {
        if (!read_) {
            // Set before loading, so that a failed read is not repeated for each further bin.
            read_ = true;
            load();
        }
        return names_;
    }

private:
    void load() {
        std::uint64_t size = 0;
        settings::GetPrinterDataExValue(&printer_, u"DsDriver", u"printBinNames", nullptr, nullptr, 0, &size);
        if (size == 0) return;
        // The size is in bytes; the extra unit stays zero and ends the last name even if the value
        // has no terminator.
        std::vector<char16_t> units(size / 2 + 1, 0);
        if (settings::GetPrinterDataExValue(&printer_, u"DsDriver", u"printBinNames", nullptr, units.data(), size,
                                            nullptr) != ERROR_SUCCESS) {
            return;
        }
        // The names follow one another, each ended by a zero, and an empty name ends the list.
        for (auto at = units.begin(); at != units.end() && *at != u'\0' && names_.size() < kMostBinNamesRead;) {
            const auto end = std::find(at, units.end(), u'\0');
            names_.emplace_back(at, end);
            at = end == units.end() ? end : end + 1;
        }
    }

    settings::PrinterHandle& printer_;
    bool read_ = false;
    std::vector<std::u16string> names_;
};

std::int32_t TrayOfBin(const BinLists& lists, int position, const std::u16string& name,
                       DirectoryBinNames& directoryNames) {
    if (auto tray = TrayOfName(name)) return *tray;
    std::int32_t tray = kNoTray;
    if (position == 0) return 0;
    if (lists.count == kAllBinCount)
        tray = std::int32_t{lists.codes[static_cast<std::size_t>(position)]} - lists.codes[1] + 1;
    // Reached with kNoTray for lists of another length, or with a code too far from the second
    // one. A negative tray skips the directory names and is dropped by ReadPrinterBins.
    if (tray >= kNoTray) {
        const std::vector<std::u16string>& names = directoryNames.Names();
        if (names.size() == kAllBinCount) {
            const auto found = std::find(names.begin(), names.end(), name);
            if (found != names.end()) tray = static_cast<std::int32_t>(found - names.begin());
        }
    }
    return tray;
}

}  // namespace

bool ReadPrinterBins(settings::PrinterHandle* printer, const settings::InstallableOptions* installed,
                     std::vector<PrinterBinEntry>& bins) {
    bins.clear();
    if (printer == nullptr) return false;
    const std::optional<BinLists> lists = ReadBinLists(*printer);
    if (!lists) return false;
    const settings::InstallableOptions none;
    // Shared by all bins of this call, so the directory names are read at most once, and not at
    // all if no bin needs them.
    DirectoryBinNames directoryNames(*printer);
    for (int position = 0; position < lists->count; ++position) {
        PrinterBinEntry bin;
        bin.name =
            settings::BoundedWideText(lists->names.data() + std::size_t{kBinNameLength} * position, kBinNameLength);
        bin.code = lists->codes[static_cast<std::size_t>(position)];
        bin.tray = TrayOfBin(*lists, position, bin.name, directoryNames);
        if (bin.tray < 0 || bin.tray > kLastTray) continue;
        if (rules::TrayUnavailable(static_cast<std::uint8_t>(bin.tray), installed ? *installed : none)) continue;
        bins.push_back(std::move(bin));
    }
    return true;
}

}  // namespace driver_shared
