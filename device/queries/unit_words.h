// The three flag words in which the device reports its optional units
// (bits counted from 0, the least significant), and their mapping onto the
// installed options.
//   W1  unit presence bits
//   W2  second presence word: bit 1 roll feeder, bit 3 external finisher,
//       bits 4 to 6 a stacker of the second series
//   W3  punch details: bit 4 two holes, bit 5 three holes, bit 6 four holes
#pragma once

#include <cstdint>

#include "settings/record/installable_options.h"

namespace device {

struct UnitWords {
    std::uint32_t w1 = 0;
    std::uint32_t w2 = 0;
    std::uint32_t w3 = 0;
};

// Sets bytes 1 to 17 from the words (byte 0 stays). Where the punch details
// leave two- and three-hole against two- and four-hole open, an inch locale
// takes the three-hole kind.
void MapUnitWords(const UnitWords& words, bool localeUsesInches, settings::InstallableOptions& options);

}  // namespace device
