// Whether the installed units can give one option value: each predicate is
// true when they cannot. Values past an option's last value are answered by
// the predicate's row for them.
#pragma once

#include <cstdint>

#include "rules/engine/option_value.h"
#include "settings/record/installable_options.h"

namespace rules {

// By InputSlot numbering: 0 Auto, 1 to 11 Tray1 to Tray11, 12 RollFeeder;
// also for FrontCoverTray and BackCoverTray, where 0 is None.
bool TrayUnavailable(std::uint8_t tray, const settings::InstallableOptions& installed) noexcept;
// 0 Off, 1 Auto, 2 to 12 Tray1 to Tray11, 13 RollFeeder.
bool HeaderPageTrayUnavailable(std::uint8_t tray, const settings::InstallableOptions& installed) noexcept;
// 0 to 10 Tray1 to Tray11.
bool TabTrayUnavailable(std::uint8_t tray, const settings::InstallableOptions& installed) noexcept;
// 0 to 10 Tray1 to Tray11, 11 RollFeeder, 12 PITray1, 13 PITray2,
// 14 to 16 PFUTray1 to PFUTray3, 17 PBTray.
bool PerfectBindTrayUnavailable(std::uint8_t tray, const settings::InstallableOptions& installed) noexcept;
// 0 None, 1 PITray1, 2 PITray2, 3 to 5 PFUTray1 to PFUTray3.
bool PICoverTrayUnavailable(std::uint8_t tray, const settings::InstallableOptions& installed) noexcept;
bool OutputBinUnavailable(std::uint8_t bin, const settings::InstallableOptions& installed) noexcept;
bool PunchUnavailable(std::uint8_t punch, const settings::InstallableOptions& installed) noexcept;
bool FoldUnavailable(std::uint8_t fold, const settings::InstallableOptions& installed) noexcept;

// False for an unset value; true without installed options.
bool PICoverTrayChoiceAllowed(const OptionValue<std::uint8_t>& value,
                              const settings::InstallableOptions* installed) noexcept;

}  // namespace rules
