// The tables of the Options page: one row per unit control of the Device
// tab with the unit's value list, and the value lists of the user's
// preferences and SNMP access settings. Plain data, no toolkit.
#pragma once

#include <cstdint>
#include <span>

#include "settings/record/enum_table.h"
#include "settings/record/installable_options.h"

namespace kestrum {

enum class UnitControlKind { Choice, CheckBox };

// One unit control: its option name (the upper-case part of the control's
// and label's names), its kind and its unit's values; entry 0 is "not
// installed" and a check box is ticked for entry 1.
struct UnitControlRow {
    settings::InstalledUnit unit;
    const char* optionName;
    UnitControlKind kind;
    const settings::EnumTable& values;
};

// In the order the page binds them.
std::span<const UnitControlRow> UnitControlRows();

// The option name of the Z-fold choice, which has no unit byte and is
// never shown.
inline constexpr char kZFoldUnitOptionName[] = "ZFOLDUNIT";

extern const settings::EnumTable kKeyChainValues;
extern const settings::EnumTable kMeasureUnitValues;
extern const settings::EnumTable kWeightUnitValues;
// The built-in languages; the language choice lists those of the
// language file as well.
extern const settings::EnumTable kLanguageValues;
extern const settings::EnumTable kSnmpSecurityLevelValues;
extern const settings::EnumTable kSnmpVersionValues;

}  // namespace kestrum
