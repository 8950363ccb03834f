/*
 * Reduces the installed unit bytes to the eleven columns in which the valid configurations are
 * written, so that the two can be compared. UnitConfigurationOf fills the columns and ColumnOfUnit
 * names the column that one unit feeds. The two mappings must change together, or a unit would be
 * looked up in a column its byte does not set.
 */
#include "rules/units/unit_configurations.h"

namespace rules {

namespace {

using Unit = settings::InstalledUnit;

// Four units share one column, so a trim unit alone sets it just as a saddle stitcher does.
bool StitcherGroupPresent(const settings::InstallableOptions& installed) noexcept {
    return installed.Installed(Unit::SaddleStitcher) || installed.Installed(Unit::CreasingUnit) ||
           installed.Installed(Unit::TrimUnit) || installed.Installed(Unit::SquareFoldUnit);
}

}  // namespace

UnitConfiguration UnitConfigurationOf(const settings::InstallableOptions& installed) noexcept {
    UnitConfiguration state{};
    ColumnOf(state, UnitColumn::kStapler) = installed[Unit::Stapler];
    ColumnOf(state, UnitColumn::kPostInserter) = installed[Unit::PostInserter];
    // Only presence is kept: a stapler of 1, a punch unit of kind 3 and two stackers become the
    // row SP2, with 1 in this column.
    ColumnOf(state, UnitColumn::kPunchUnit) = installed.Installed(Unit::PunchUnit) ? 1 : 0;
    ColumnOf(state, UnitColumn::kSaddleUnit) = installed[Unit::SaddleUnit];
    ColumnOf(state, UnitColumn::kMultiHolePunch) = installed[Unit::MultiHolePunch];
    ColumnOf(state, UnitColumn::kRingBinder) = installed[Unit::RingBinder];
    ColumnOf(state, UnitColumn::kFolder) = installed.Installed(Unit::MultiFolder) ? 1 : 0;
    ColumnOf(state, UnitColumn::kStackerCount) = installed.StackerCount();
    ColumnOf(state, UnitColumn::kStitcherGroup) = StitcherGroupPresent(installed) ? 1 : 0;
    ColumnOf(state, UnitColumn::kBinder) = installed[Unit::Binder];
    ColumnOf(state, UnitColumn::kThirdPartyFinisher) = installed[Unit::ThirdPartyFinisher];
    return state;
}

std::optional<UnitColumn> ColumnOfUnit(settings::InstalledUnit unit) noexcept {
    switch (unit) {
    case Unit::Stapler: return UnitColumn::kStapler;
    case Unit::PostInserter: return UnitColumn::kPostInserter;
    case Unit::PunchUnit: return UnitColumn::kPunchUnit;
    case Unit::SaddleUnit: return UnitColumn::kSaddleUnit;
    case Unit::MultiHolePunch: return UnitColumn::kMultiHolePunch;
    case Unit::RingBinder: return UnitColumn::kRingBinder;
    case Unit::MultiFolder: return UnitColumn::kFolder;
    case Unit::Stacker: return UnitColumn::kStackerCount;
    case Unit::SaddleStitcher:
    case Unit::CreasingUnit:
    case Unit::TrimUnit:
    case Unit::SquareFoldUnit: return UnitColumn::kStitcherGroup;
    case Unit::Binder: return UnitColumn::kBinder;
    case Unit::ThirdPartyFinisher: return UnitColumn::kThirdPartyFinisher;
    // Units that end here have no column, so changing them leaves the configuration as it is.
    default: return std::nullopt;
    }
}

}  // namespace rules
