// Where the simulated driver keeps its PPD selections: in its own private
// part of the DEVMODE, one little-endian 16-bit word per feature of the
// PPD, in PPD order, from the part's option bytes on: 0 when nothing is
// selected (the feature has its default), else the option's index plus 1.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "hosts/ps-driver-ui/ppd_description.h"

namespace psdriverui {

inline constexpr std::uint32_t kSelectionWidth = 2;

// How many features the part holds selections for.
std::size_t SelectionCapacity();

// Every feature at its PPD default; false when the PPD has more features
// than the part holds.
bool SelectDefaults(const PpdDescription& ppd, std::span<std::uint8_t> corePart);

// The option index of feature `feature`; nothing beyond the capacity or
// when the part selects none.
std::optional<std::size_t> SelectedOption(std::span<const std::uint8_t> corePart, std::size_t feature);
// The selected option of a feature of the PPD, its default when the part
// selects none or an option the PPD does not have.
std::size_t SelectedOrDefault(const PpdDescription& ppd, std::span<const std::uint8_t> corePart, std::size_t feature);
bool SelectOption(std::span<std::uint8_t> corePart, std::size_t feature, std::size_t option);

}  // namespace psdriverui
