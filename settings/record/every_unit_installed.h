// The configuration of a printer with all its optional units, for the
// programs and tests that show what every unit brings.
#pragma once

#include "settings/record/installable_options.h"

namespace settings {

// A known configuration with every unit installed, each of the units that
// hold a kind number in the kind that offers the most: two- or four-hole
// punching, the largest paper-source configuration, three stackers, the
// saddle stitcher that serves creasing, trimming and square folding.
InstallableOptions EveryUnitInstalled() noexcept;

}  // namespace settings
