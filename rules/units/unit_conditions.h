// What the rules ask of the installed units. Each takes the tracker's
// installed options, null when no configuration is known: a unit is then
// neither known to be installed nor known to be absent.
#pragma once

#include <cstdint>

#include "settings/record/installable_options.h"

namespace rules {

inline bool PostInserterInstalled(const settings::InstallableOptions* installed) noexcept {
    return installed != nullptr && (*installed)[settings::InstalledUnit::PostInserter] == 1;
}

// Either kind of saddle stitcher.
inline bool SaddleStitcherInstalled(const settings::InstallableOptions* installed) noexcept {
    if (installed == nullptr) return false;
    const std::uint8_t stitcher = (*installed)[settings::InstalledUnit::SaddleStitcher];
    return stitcher == 1 || stitcher == 2;
}

// A saddle stitcher and the post inserter: the inserter's own trays then
// cannot feed covers of some folds.
inline bool InserterBesideSaddleStitcher(const settings::InstallableOptions* installed) noexcept {
    return SaddleStitcherInstalled(installed) && PostInserterInstalled(installed);
}

inline bool PunchUnitInstalled(const settings::InstallableOptions* installed) noexcept {
    if (installed == nullptr) return false;
    const std::uint8_t kind = (*installed)[settings::InstalledUnit::PunchUnit];
    return kind >= 1 && kind <= 4;
}

inline bool StackerNotKnownAbsent(const settings::InstallableOptions* installed) noexcept {
    return installed == nullptr || (*installed)[settings::InstalledUnit::Stacker] != 0;
}

inline bool SaddleStitcherNotKnownAbsent(const settings::InstallableOptions* installed) noexcept {
    return installed == nullptr || (*installed)[settings::InstalledUnit::SaddleStitcher] != 0;
}

// Only known installed units without an envelope unit limit the envelope.
inline bool EnvelopeUnitMissing(const settings::InstallableOptions* installed) noexcept {
    return installed != nullptr && (*installed)[settings::InstalledUnit::EnvelopeUnit] == 0;
}

}  // namespace rules
