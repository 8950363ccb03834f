// Tray ids of page-exception lists written by older drivers, whose trays 9
// to 13 are the current trays 12 to 16.
#pragma once

#include <cstdint>

namespace settings {

// Rewrites a serialised page-exception list of `length` bytes in place, in
// the current byte form, with every old tray id mapped once to its new id.
// The list is read in the legacy form, in which further tab sheets carry only
// their tab. A list longer than 65,535 bytes ends all zero; a null buffer is
// left alone.
void RemapLegacyTrayNumbers(std::uint8_t* bytes, std::uint64_t length);

}  // namespace settings
