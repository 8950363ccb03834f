/*
 * Builds the printer's list of paper bins from its PPD and resolves a DEVMODE's source code
 * against that same list, so the codes offered and the codes understood cannot drift apart.
 */
#include "hosts/ps-driver/ppd/ppd_bins.h"

#include "settings/util/wide_text.h"
#include "winapi/devmode.h"

namespace psdriver {

namespace {

constexpr char kInputSlotFeature[] = "InputSlot";
constexpr char16_t kAutomaticBin[] = u"Automatically Select";

const psdriverui::PpdFeature* InputSlot(const psdriverui::PpdDescription& ppd) {
    const std::optional<std::size_t> index = ppd.FindFeature(kInputSlotFeature);
    return index ? &ppd.Features()[*index] : nullptr;
}

}  // namespace

std::vector<PpdBin> PpdBins(const psdriverui::PpdDescription& ppd) {
    std::vector<PpdBin> bins{{static_cast<WORD>(DMBIN_FORMSOURCE), kAutomaticBin, std::nullopt}};
    if (const psdriverui::PpdFeature* slots = InputSlot(ppd)) {
        for (std::size_t i = 0; i < slots->options.size(); ++i) {
            // A bin's code follows the option's position: with DMBIN_USER at 256, the third option
            // gets 258. Reordering options therefore changes what a stored code means.
            bins.push_back({static_cast<WORD>(DMBIN_USER + i), settings::Utf8ToWideText(slots->options[i].text), i});
        }
    }
    return bins;
}

SourceSlot SlotOfSource(const psdriverui::PpdDescription& ppd, SHORT source) {
    // The general automatic source is no bin of the list, but asks the same.
    if (source == DMBIN_AUTO) return {SourceSlot::Kind::DeviceChooses};
    for (const PpdBin& bin : PpdBins(ppd)) {
        // The source is signed and the codes are not; the cast compares the same 16 bits.
        if (bin.code != static_cast<WORD>(source)) continue;
        if (!bin.option) return {SourceSlot::Kind::DeviceChooses};
        return {SourceSlot::Kind::Option, *bin.option};
    }
    return {};
}

}  // namespace psdriver
