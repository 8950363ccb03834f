#include "hosts/ps-driver-ui/core_feature_selection.h"

#include "hosts/ps-driver/devmode/core_part_model.h"

namespace psdriverui {

namespace {

// A fresh core part selects nothing: each feature then has its default.
constexpr std::size_t kNothingSelected = 0;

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
    const std::size_t stored = static_cast<std::size_t>(at[0] | (at[1] << 8));
    if (stored == kNothingSelected) return std::nullopt;
    return stored - 1;
}

std::size_t SelectedOrDefault(const PpdDescription& ppd, std::span<const std::uint8_t> corePart, std::size_t feature) {
    const PpdFeature& described = ppd.Features()[feature];
    const std::optional<std::size_t> option = SelectedOption(corePart, feature);
    return option && *option < described.options.size() ? *option : described.defaultOption;
}

bool SelectOption(std::span<std::uint8_t> corePart, std::size_t feature, std::size_t option) {
    if (feature >= SelectionCapacity() || corePart.size() < OffsetOf(feature) + kSelectionWidth || option >= 0xFFFF) {
        return false;
    }
    std::uint8_t* at = corePart.data() + OffsetOf(feature);
    const std::size_t stored = option + 1;
    at[0] = static_cast<std::uint8_t>(stored);
    at[1] = static_cast<std::uint8_t>(stored >> 8);
    return true;
}

}  // namespace psdriverui
