/*
 * Guards the layout of the unit bytes at compile time, takes in raw records by exact size and maps
 * a stacker kind to a count.
 */
#include "settings/record/installable_options.h"

#include <algorithm>

namespace settings {

namespace {

// One unit byte per row after the known flag, numbered in byte order.
constexpr bool UnitRowsFillTheRecord() {
    std::size_t next = 1;
    bool inOrder = true;
#define INSTALLED_UNIT(name, byte) inOrder = inOrder && byte == next++;
#include "settings/record/installed_units.def"
    // Rows numbered 1 to 17 leave next at 18; a gap or a repeated number clears inOrder for good.
    return inOrder && next == kInstallableOptionsSize;
}
static_assert(UnitRowsFillTheRecord());

}  // namespace

std::optional<InstallableOptions> InstallableOptions::FromBytes(std::span<const std::uint8_t> bytes) noexcept {
    // The copy below has no bound of its own, so the size must match first.
    if (bytes.size() != kInstallableOptionsSize) return std::nullopt;
    InstallableOptions options;
    std::copy(bytes.begin(), bytes.end(), options.bytes_.begin());
    return options;
}

std::uint8_t InstallableOptions::StackerCount() const noexcept {
    // Kind 5 gives 2 stackers; kind 7 and above fall outside the table and give 0.
    static constexpr std::array<std::uint8_t, 7> kCountOfKind = {0, 1, 2, 3, 1, 2, 3};
    const std::uint8_t kind = (*this)[InstalledUnit::Stacker];
    return kind < kCountOfKind.size() ? kCountOfKind[kind] : 0;
}

}  // namespace settings
