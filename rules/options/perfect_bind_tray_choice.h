// The choice of the tray that feeds the perfect-binding cover.
#pragma once

#include <cstdint>

#include "settings/record/core_data.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"

namespace rules {

// One past the last PerfectBindTray index: no tray at all, and, as the
// preferred tray, a request for the first usable one.
inline constexpr std::int32_t kNoPerfectBindTray = settings::values::PerfectBindTray::kCount;

// A PerfectBindTray index among Tray1 to Tray11 and the roll feeder (0 to
// 11): `preferred` when it is usable, else the first usable one. A tray is
// usable when all four of its media components are given, the media may
// serve as a cover and the installed units provide the tray (any tray
// without installed options). With no usable tray: PBTray when
// PerfectBindMode is Blank, else kNoPerfectBindTray.
std::int32_t PickPerfectBindTray(const settings::CoreData& record, const settings::InstallableOptions* installed,
                                 std::int32_t preferred);

// PickPerfectBindTray for many preferred trays of one record: the trays'
// usability is found once, when the choice is made, and each Pick answers
// for one preferred tray.
class PerfectBindTrayChoice {
public:
    PerfectBindTrayChoice(const settings::CoreData& record, const settings::InstallableOptions* installed);

    std::int32_t Pick(std::int32_t preferred) const noexcept;

private:
    // One bit per index from Tray1 to the roll feeder.
    std::uint32_t usable_ = 0;
    // The first usable tray, else the choice without a usable tray.
    std::int32_t fallback_ = kNoPerfectBindTray;
};

}  // namespace rules
