#include "plugin-ui/device_capability_workers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "driver-shared/paper_entry.h"
#include "plugin-ui/device_capabilities.h"
#include "rules/units/unit_availability.h"
#include "settings/platform/os_class.h"
#include "settings/platform/printer_data.h"
#include "settings/record/installable_options.h"
#include "settings/util/wide_text.h"
#include "winapi/devmode.h"
#include "winapi/kernel.h"

namespace varnel {

namespace {

constexpr std::size_t kPaperNameLength = 64;
constexpr std::size_t kBinNameLength = 24;
constexpr DWORD kLastTray = 12;
constexpr DWORD kAllBinsCount = 13;
constexpr WORD kNoFormPaperCode = 256;

struct PaperSize {
    INT32 width;
    INT32 length;
};

std::vector<std::u16string> FormNames(HANDLE printer) {
    DWORD needed = 0;
    DWORD returned = 0;
    EnumFormsW(printer, 1, nullptr, 0, &needed, &returned);
    std::vector<BYTE> buffer(needed);
    if (needed == 0 || !EnumFormsW(printer, 1, buffer.data(), needed, &needed, &returned)) return {};
    std::vector<std::u16string> names;
    const auto* forms = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
    for (DWORD i = 0; i < returned; ++i) names.emplace_back(forms[i].pName != nullptr ? forms[i].pName : u"");
    return names;
}

// The 1-based position of the paper's form; 0 when none is named so.
std::size_t FormPosition(const std::vector<std::u16string>& forms, const plugin::PaperEntry& paper) {
    const std::u16string name = settings::Utf8ToWideText(paper.name);
    const auto found = std::find_if(forms.begin(), forms.end(), [&](const std::u16string& form) {
        return settings::WideNamesEqualIgnoringCase(form, name);
    });
    return found == forms.end() ? 0 : static_cast<std::size_t>(found - forms.begin()) + 1;
}

std::size_t ElementSize(WORD capability) {
    switch (capability) {
        case DC_PAPERS:
        case DC_BINS:
        case kAllBinNumbersCapability: return sizeof(WORD);
        case DC_PAPERSIZE: return sizeof(PaperSize);
        case DC_PAPERNAMES: return kPaperNameLength * sizeof(char16_t);
        default: return kBinNameLength * sizeof(char16_t);
    }
}

void WritePaper(WORD capability, std::uint8_t* at, const plugin::PaperEntry& paper, std::size_t position) {
    if (capability == DC_PAPERS) {
        const WORD code = position == 0 ? kNoFormPaperCode : static_cast<WORD>(position);
        std::memcpy(at, &code, sizeof(code));
    } else if (capability == DC_PAPERSIZE) {
        const PaperSize size{static_cast<INT32>((std::uint64_t{paper.width} + 50) / 100),
                             static_cast<INT32>((std::uint64_t{paper.height} + 50) / 100)};
        std::memcpy(at, &size, sizeof(size));
    } else {
        std::array<char16_t, kPaperNameLength> name{};
        const std::u16string wide = settings::Utf8ToWideText(paper.name);
        std::copy_n(wide.begin(), std::min(wide.size(), name.size()), name.begin());
        std::memcpy(at, name.data(), sizeof(name));
    }
}

std::optional<settings::InstallableOptions> StoredInstalledOptions(settings::PrinterHandle& printer) {
    std::array<std::uint8_t, settings::kInstallableOptionsSize> bytes{};
    std::uint64_t needed = 0;
    if (settings::GetPrinterDataValue(&printer, u"InstallableOptions", nullptr, bytes.data(), bytes.size(), &needed) !=
            ERROR_SUCCESS ||
        needed != bytes.size()) {
        return std::nullopt;
    }
    return settings::InstallableOptions::FromBytes(bytes);
}

}  // namespace

CapabilityAnswer DevCapsPapers(settings::PrinterHandle& printer, WORD capability, DWORD oldResult, void* output) {
    if (capability != DC_PAPERS && capability != DC_PAPERSIZE && capability != DC_PAPERNAMES) {
        return {S_OK, oldResult};
    }
    const int coreCount = printer.DeviceCapabilities(capability, nullptr);
    if (coreCount <= 0) return {S_OK, oldResult};

    std::vector<plugin::PaperEntry> papers;
    plugin::ReadLastCustomPapers(&printer, papers);
    const std::vector<std::u16string> forms = papers.empty() ? std::vector<std::u16string>() : FormNames(printer.Handle());
    std::erase_if(papers, [&](const plugin::PaperEntry& paper) { return FormPosition(forms, paper) == 0; });
    const auto total = static_cast<DWORD>(coreCount) + static_cast<DWORD>(papers.size());

    if (output != nullptr) {
        const std::size_t size = ElementSize(capability);
        std::vector<std::uint8_t> core(static_cast<std::size_t>(coreCount) * size);
        printer.DeviceCapabilities(capability, reinterpret_cast<char16_t*>(core.data()));
        auto* at = static_cast<std::uint8_t*>(output);
        std::memcpy(at, core.data(), core.size());
        at += core.size();
        for (const plugin::PaperEntry& paper : papers) {
            WritePaper(capability, at, paper, FormPosition(forms, paper));
            at += size;
        }
    }
    const bool replaces = settings::GetOsClass() >= settings::kOsClassVista;
    return {replaces ? S_DEVCAP_OUTPUT_FULL_REPLACEMENT : S_OK, total};
}

CapabilityAnswer DevCapsBins(settings::PrinterHandle& printer, WORD capability, DWORD oldResult, void* output) {
    const bool all = capability == kAllBinNumbersCapability || capability == kAllBinNamesCapability;
    if ((capability != DC_BINS && capability != DC_BINNAMES && !all) ||
        settings::GetOsClass() < settings::kOsClassVista) {
        return {S_OK, oldResult};
    }
    const std::optional<settings::InstallableOptions> installed = StoredInstalledOptions(printer);
    if (!installed) return {S_OK, oldResult};
    const bool numbers = capability == DC_BINS || capability == kAllBinNumbersCapability;
    const WORD coreCapability = numbers ? DC_BINS : DC_BINNAMES;
    const int coreCount = std::max(printer.DeviceCapabilities(coreCapability, nullptr), 0);

    auto available = [&](DWORD tray) { return all || !settings::TrayUnavailable(static_cast<std::uint8_t>(tray), *installed); };
    DWORD count = 0;
    for (DWORD tray = 0; tray <= kLastTray; ++tray) count += available(tray) ? 1 : 0;

    if (output != nullptr && coreCount > 0) {
        const std::size_t size = ElementSize(capability);
        std::vector<std::uint8_t> core(static_cast<std::size_t>(coreCount) * size);
        printer.DeviceCapabilities(coreCapability, reinterpret_cast<char16_t*>(core.data()));
        auto* at = static_cast<std::uint8_t*>(output);
        DWORD written = 0;
        for (DWORD position = 0; position < static_cast<DWORD>(coreCount) && position <= kLastTray && written < count;
             ++position) {
            if (!available(position)) continue;
            std::memcpy(at + written * size, core.data() + position * size, size);
            ++written;
        }
    }
    return {S_DEVCAP_OUTPUT_FULL_REPLACEMENT, count};
}

}  // namespace varnel
