#include "hosts/ps-driver-ui/core_feature_selection.h"

#include "hosts/ps-driver/core_part_model.h"

namespace psdriverui {

namespace {

std::uint32_t OffsetOf(std::size_t feature) {
    return psdriver::kCoreOptionBytesOffset + static_cast<std::uint32_t>(feature) * kSelectionWidth;
}

}  // namespace

std::size_t SelectionCapacity() {
    return (psdriver::kCoreJobMarkerOffset - psdriver::kCoreOptionBytesOffset) / kSelectionWidth;
}

bool SelectDefaults(const PpdDescription& ppd, std::span<std::uint8_t> corePart) {
    if (ppd.Features().size() > SelectionCapacity()) return false;
    for (std::size_t feature = 0; feature < ppd.Features().size(); ++feature) {
        SelectOption(corePart, feature, ppd.Features()[feature].defaultOption);
    }
    return true;
}

std::optional<std::size_t> SelectedOption(std::span<const std::uint8_t> corePart, std::size_t feature) {
    if (feature >= SelectionCapacity() || corePart.size() < OffsetOf(feature) + kSelectionWidth) return std::nullopt;
    const std::uint8_t* at = corePart.data() + OffsetOf(feature);
    return static_cast<std::size_t>(at[0] | (at[1] << 8));
}

bool SelectOption(std::span<std::uint8_t> corePart, std::size_t feature, std::size_t option) {
    if (feature >= SelectionCapacity() || corePart.size() < OffsetOf(feature) + kSelectionWidth || option > 0xFFFF) {
        return false;
    }
    std::uint8_t* at = corePart.data() + OffsetOf(feature);
    at[0] = static_cast<std::uint8_t>(option);
    at[1] = static_cast<std::uint8_t>(option >> 8);
    return true;
}

}  // namespace psdriverui
