/*
 * Builds the fullest configuration in two passes: each listed unit first gets 1, then four units
 * get a higher kind number.
 */
#include "settings/record/every_unit_installed.h"

namespace settings {

InstallableOptions EveryUnitInstalled() noexcept {
    InstallableOptions options;
    options.Set(InstalledUnit::Known, 1);
#define INSTALLED_UNIT(name, byte) options.Set(InstalledUnit::name, 1);
#include "settings/record/installed_units.def"
    // Must come after the row expansion, which would set these bytes back to 1.
    options.Set(InstalledUnit::PunchUnit, 3);
    options.Set(InstalledUnit::PaperSources, 7);
    options.Set(InstalledUnit::Stacker, 3);
    options.Set(InstalledUnit::SaddleStitcher, 2);
    return options;
}

}  // namespace settings
