// What the rules ask of the installed units. Each takes the tracker's
// installed options, null when no configuration is known: a unit is then
// neither known to be installed nor known to be absent.
#pragma once

#include <cstdint>

#include "settings/record/installable_options.h"

namespace settings {

inline bool PostInserterInstalled(const InstallableOptions* installed) noexcept {
    return installed != nullptr && (*installed)[InstalledUnit::PostInserter] == 1;
}

// Either kind of saddle stitcher.
inline bool SaddleStitcherInstalled(const InstallableOptions* installed) noexcept {
    if (installed == nullptr) return false;
    const std::uint8_t stitcher = (*installed)[InstalledUnit::SaddleStitcher];
    return stitcher == 1 || stitcher == 2;
}

// A saddle stitcher and the post inserter: the inserter's own trays then
// cannot feed covers of some folds.
inline bool InserterBesideSaddleStitcher(const InstallableOptions* installed) noexcept {
    return SaddleStitcherInstalled(installed) && PostInserterInstalled(installed);
}

inline bool PunchUnitInstalled(const InstallableOptions* installed) noexcept {
    if (installed == nullptr) return false;
    const std::uint8_t kind = (*installed)[InstalledUnit::PunchUnit];
    return kind >= 1 && kind <= 4;
}

inline bool StackerNotKnownAbsent(const InstallableOptions* installed) noexcept {
    return installed == nullptr || (*installed)[InstalledUnit::Stacker] != 0;
}

inline bool SaddleStitcherNotKnownAbsent(const InstallableOptions* installed) noexcept {
    return installed == nullptr || (*installed)[InstalledUnit::SaddleStitcher] != 0;
}

// Only known installed units without an envelope unit limit the envelope.
inline bool EnvelopeUnitMissing(const InstallableOptions* installed) noexcept {
    return installed != nullptr && (*installed)[InstalledUnit::EnvelopeUnit] == 0;
}

}  // namespace settings
