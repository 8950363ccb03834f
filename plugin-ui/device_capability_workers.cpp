/*
 * Rebuilds the core driver's paper and bin lists as packed arrays in the caller's buffer.
 * DevCapsPapers copies the core list and appends the custom papers, while DevCapsBins copies just
 * the bins to be reported. Both first ask the core driver for its count, fetch its list into a
 * buffer of their own when there is an output, and step through it by ElementSize. The count is
 * returned with or without an output.
 */
#include "plugin-ui/device_capability_workers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "driver-shared/printer/paper_entry.h"
#include "driver-shared/printer/printer_bins.h"
#include "driver-shared/printer/spooler_forms.h"
#include "driver-shared/printer/stored_installable_options.h"
#include "rules/units/unit_availability.h"
#include "settings/platform/os_class.h"
#include "settings/util/wide_text.h"
#include "winapi/devmode.h"

namespace varnel {

namespace {

constexpr DWORD kLastTray = 12;
// Positions 0 to kLastTray, so the two constants must change together.
constexpr DWORD kAllBinsCount = 13;
constexpr WORD kNoFormPaperCode = 256;

// DC_PAPERSIZE: width, then length, in 0.1 mm.
struct PaperSize {
    INT32 width;
    INT32 length;
};

// The struct is copied as raw bytes into the output, so its size must equal the 8 bytes that
// ElementSize advances by.
static_assert(sizeof(PaperSize) == 8);

bool IsAllBinsCapability(WORD capability) {
    return capability == driver_shared::kAllBinNumbersCapability || capability == driver_shared::kAllBinNamesCapability;
}

bool IsBinCapability(WORD capability) {
    return capability == DC_BINS || capability == DC_BINNAMES || IsAllBinsCapability(capability);
}

// Bytes per list element. The default stands for bin names, so callers must have ruled out
// unrelated capabilities before.
std::size_t ElementSize(WORD capability) {
    switch (capability) {
    case DC_PAPERS:
    case DC_BINS:
    case driver_shared::kAllBinNumbersCapability: return sizeof(WORD);
    case DC_PAPERSIZE: return sizeof(PaperSize);
    case DC_PAPERNAMES: return CCHPAPERNAME * sizeof(char16_t);
    default: return driver_shared::kBinNameLength * sizeof(char16_t);
    }
}

// The core driver's list of a capability, `count` elements.
std::vector<std::uint8_t> CoreList(settings::PrinterHandle& printer, WORD capability, int count) {
    std::vector<std::uint8_t> list(static_cast<std::size_t>(count) * ElementSize(capability));
    // The call is given no buffer size, so `count` must come from a count request for the same
    // capability.
    printer.DeviceCapabilities(capability, reinterpret_cast<char16_t*>(list.data()));
    return list;
}

INT32 MicrometresTo01mm(std::uint32_t micrometres) {
    // Rounds to the nearest tenth of a millimetre: 297,049 gives 2970 and 297,050 gives 2971. The
    // sum is formed in 64 bits so that adding 50 cannot wrap around.
    return static_cast<INT32>((std::uint64_t{micrometres} + 50) / 100);
}

void WritePaper(WORD capability, std::uint8_t* at, const driver_shared::PaperEntry& paper, std::size_t formPosition) {
    if (capability == DC_PAPERS) {
        // A paper's code is the position of its form. CustomPapersWithForms drops papers at
        // position 0, so those from DevCapsPapers take the second branch.
        const WORD code = formPosition == 0 ? kNoFormPaperCode : static_cast<WORD>(formPosition);
        std::memcpy(at, &code, sizeof(code));
    } else if (capability == DC_PAPERSIZE) {
        const PaperSize size{MicrometresTo01mm(paper.width), MicrometresTo01mm(paper.height)};
        std::memcpy(at, &size, sizeof(size));
    } else {
        std::array<char16_t, CCHPAPERNAME> name{};
        const std::u16string wide = settings::Utf8ToWideText(paper.name);
        // Longer names are cut to the field's size and then have no terminating null; shorter ones
        // are padded with zeros.
        std::copy_n(wide.begin(), std::min(wide.size(), name.size()), name.begin());
        std::memcpy(at, name.data(), sizeof(name));
    }
}

// The stored custom papers that exist as forms of the spooler, each with
// the position of its form.
struct KeptPaper {
    driver_shared::PaperEntry paper;
    std::size_t formPosition;
};

std::vector<KeptPaper> CustomPapersWithForms(settings::PrinterHandle& printer) {
    std::vector<driver_shared::PaperEntry> papers;
    driver_shared::ReadLastCustomPapers(&printer, papers);
    // Without stored papers the spooler's forms need not be read.
    if (papers.empty()) return {};
    const std::vector<driver_shared::SpoolerForm> forms = driver_shared::ReadSpoolerForms(printer.Handle());
    std::vector<KeptPaper> kept;
    for (driver_shared::PaperEntry& paper : papers) {
        const std::size_t position = driver_shared::FormPositionOfName(forms, settings::Utf8ToWideText(paper.name));
        // Position 0 means that no form has this name. The paper can be moved from here because
        // its name has already been looked up.
        if (position != 0) kept.push_back({std::move(paper), position});
    }
    return kept;
}

// The positions whose bins are reported: every position up to tray 12 for
// the private capabilities, else those whose tray the installed paper
// sources provide.
bool BinReported(WORD capability, DWORD position, const settings::InstallableOptions& installed) {
    return IsAllBinsCapability(capability) || !rules::TrayUnavailable(static_cast<std::uint8_t>(position), installed);
}

// Counts with the same test that DevCapsBins uses for copying, so that both leave out the same
// trays.
DWORD ReportedBinCount(WORD capability, const settings::InstallableOptions& installed) {
    if (IsAllBinsCapability(capability)) return kAllBinsCount;
    DWORD count = 0;
    for (DWORD tray = 0; tray <= kLastTray; ++tray) count += BinReported(capability, tray, installed) ? 1 : 0;
    return count;
}

}  // namespace

bool IsPaperCapability(WORD capability) {
    return capability == DC_PAPERS || capability == DC_PAPERSIZE || capability == DC_PAPERNAMES;
}

CapabilityAnswer DevCapsPapers(settings::PrinterHandle& printer, WORD capability, DWORD oldResult, void* output) {
    if (!IsPaperCapability(capability)) return {S_OK, oldResult};
    const int coreCount = printer.DeviceCapabilities(capability, nullptr);
    // A failed request gives a negative count, which must not reach the size calculation in
    // CoreList.
    if (coreCount <= 0) return {S_OK, oldResult};

    const std::vector<KeptPaper> kept = CustomPapersWithForms(printer);
    if (output != nullptr) {
        const std::vector<std::uint8_t> core = CoreList(printer, capability, coreCount);
        // The buffer must hold the core papers and the custom ones. With 40 core papers and 2 kept
        // ones, DC_PAPERSIZE fills 42 * 8 = 336 bytes, and the custom sizes start at byte 320.
        auto* at = static_cast<std::uint8_t*>(output);
        std::memcpy(at, core.data(), core.size());
        at += core.size();
        for (const KeptPaper& paper : kept) {
            WritePaper(capability, at, paper.paper, paper.formPosition);
            at += ElementSize(capability);
        }
    }
    const auto total = static_cast<DWORD>(coreCount) + static_cast<DWORD>(kept.size());
    // From Vista on, the result code declares the output a full replacement; earlier versions get
    // plain S_OK with the same count.
    const bool replaces = settings::GetOsClass() >= settings::kOsClassVista;
    return {replaces ? S_DEVCAP_OUTPUT_FULL_REPLACEMENT : S_OK, total};
}

CapabilityAnswer DevCapsBins(settings::PrinterHandle& printer, WORD capability, DWORD oldResult, void* output) {
    if (!IsBinCapability(capability) || settings::GetOsClass() < settings::kOsClassVista) return {S_OK, oldResult};
    const std::optional<settings::InstallableOptions> installed = driver_shared::ReadStoredInstallableOptions(printer);
    if (!installed) return {S_OK, oldResult};
    const bool numbers = capability == DC_BINS || capability == driver_shared::kAllBinNumbersCapability;
    // The private capabilities are read through the standard ones. Their elements have the same
    // size, so offsets into the core list hold for the output as well.
    const WORD coreCapability = numbers ? DC_BINS : DC_BINNAMES;
    const int coreCount = printer.DeviceCapabilities(coreCapability, nullptr);
    const DWORD count = ReportedBinCount(capability, *installed);

    if (output != nullptr && coreCount > 0) {
        const std::vector<std::uint8_t> core = CoreList(printer, coreCapability, coreCount);
        const std::size_t size = ElementSize(capability);
        auto* at = static_cast<std::uint8_t*>(output);
        DWORD written = 0;
        // The index in the core list is taken as the tray number. If tray 2 is not reported,
        // element 3 lands in slot 2, which leaves no gaps. The bound on `written` keeps the copy
        // within the returned count.
        for (DWORD position = 0; position < static_cast<DWORD>(coreCount) && position <= kLastTray && written < count;
             ++position) {
            if (!BinReported(capability, position, *installed)) continue;
            std::memcpy(at + written * size, core.data() + position * size, size);
            ++written;
        }
    }
    return {S_DEVCAP_OUTPUT_FULL_REPLACEMENT, count};
}

}  // namespace varnel
