// What the options need of the installed units: for every option whose
// values depend on optional units, the values that the installed units
// cannot give (one installation test per row). An entry point given installed units refuses such a value;
// ResetUnavailableOptions puts it back to the default, and EquivalentCoreData
// counts two such values as equal, so the three agree by construction.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "rules/engine/option_value.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"

namespace rules {

// A set of unit bytes.
class UnitSet {
public:
    constexpr UnitSet() noexcept = default;
    constexpr UnitSet(std::initializer_list<settings::InstalledUnit> units) noexcept {
        for (const settings::InstalledUnit unit : units) bits_ |= 1u << static_cast<std::uint32_t>(unit);
    }

    constexpr bool Empty() const noexcept { return bits_ == 0; }
    bool AnyInstalled(const settings::InstallableOptions& installed) const noexcept;
    bool AllInstalled(const settings::InstallableOptions& installed) const noexcept;

private:
    std::uint32_t bits_ = 0;
};

// Which values of an option need units.
enum class LimitedValues : std::uint8_t {
    kListed,         // the listed values
    kAllButDefault,  // every value but the field's default, which is always given
    kAll,            // every value, texts included
};

// The options that are tested by a predicate of their own.
enum class ChoiceTest : std::uint8_t {
    kNone,
    kFold,             // FoldChoiceAllowed
    kStitch,           // StitchUnavailable
    kPICoverTray,      // PICoverTrayChoiceAllowed
    kMediaTypeTray4,   // MediaTypeTray4Unavailable
    kTray,             // TrayUnavailable
    kOutputBin,        // OutputBinUnavailable
    kPunch,            // PunchUnavailable
    kHeaderPageTray,   // HeaderPageTrayUnavailable
    kPerfectBindTray,  // PerfectBindTrayUnavailable
    kTabTray,          // TabTrayUnavailable
};

// One row: the options it tests and the values they can have only with some
// units. A limited value needs one of `anyOf` (when that is not empty) and
// every unit of `allOf`; a `never` value is refused whatever is installed.
struct InstallationTest {
    std::span<const std::uint32_t> members;
    LimitedValues limited = LimitedValues::kListed;
    std::uint32_t listed = 0;  // one bit per value index
    UnitSet anyOf{};
    UnitSet allOf{};
    bool never = false;
    ChoiceTest choice = ChoiceTest::kNone;
};

template <class... F>
inline constexpr std::array<std::uint32_t, sizeof...(F)> kFieldsOf = {F::kIndex...};

constexpr std::uint32_t ValueBits(std::initializer_list<std::uint8_t> values) {
    std::uint32_t bits = 0;
    for (const std::uint8_t value : values) bits |= 1u << value;
    return bits;
}

namespace installation_rows {

using Unit = settings::InstalledUnit;

constexpr InstallationTest NeverGiven(std::span<const std::uint32_t> members, std::uint32_t values) {
    return {.members = members, .limited = LimitedValues::kListed, .listed = values, .never = true};
}
constexpr InstallationTest ListedNeedOneOf(std::span<const std::uint32_t> members, std::uint32_t values,
                                           UnitSet units) {
    return {.members = members, .limited = LimitedValues::kListed, .listed = values, .anyOf = units};
}
constexpr InstallationTest DefaultOrOneOf(std::span<const std::uint32_t> members, UnitSet units) {
    return {.members = members, .limited = LimitedValues::kAllButDefault, .anyOf = units};
}
constexpr InstallationTest DefaultOrAllOf(std::span<const std::uint32_t> members, UnitSet units) {
    return {.members = members, .limited = LimitedValues::kAllButDefault, .allOf = units};
}
constexpr InstallationTest EveryValueNeeds(std::span<const std::uint32_t> members, UnitSet units) {
    return {.members = members, .limited = LimitedValues::kAll, .allOf = units};
}
constexpr InstallationTest ByChoice(std::span<const std::uint32_t> members, ChoiceTest choice) {
    return {.members = members, .choice = choice};
}

namespace f = settings::field;
namespace v = settings::values;

inline constexpr std::array kRows = {
    NeverGiven(kFieldsOf<f::MediaTypeAuto, f::MediaTypeTray1, f::MediaTypeTray2, f::MediaTypeTray3, f::MediaTypeTray5,
                         f::MediaTypeTray6, f::MediaTypeTray7, f::MediaTypeTray8, f::MediaTypeTray9, f::MediaTypeTray10,
                         f::MediaTypeTray11>,
               ValueBits({v::MediaTypeAuto::kEnvelope})),
    NeverGiven(kFieldsOf<f::MediaWeightTray1, f::MediaWeightTray2, f::MediaWeightTray3, f::MediaWeightTray5,
                         f::MediaWeightTray6, f::MediaWeightTray8, f::MediaWeightTray9, f::MediaWeightTray11>,
               ValueBits({v::MediaWeightAuto::kThick7})),
    NeverGiven(kFieldsOf<f::MediaWeightRollFeeder>,
               ValueBits({v::MediaWeightAuto::kThick5, v::MediaWeightAuto::kThick6, v::MediaWeightAuto::kThick7})),
    ListedNeedOneOf(kFieldsOf<f::MediaWeightAuto>, ValueBits({v::MediaWeightAuto::kThick7}), {Unit::PaperSources}),
    DefaultOrOneOf(kFieldsOf<f::Trim>, {Unit::SaddleStitcher}),
    DefaultOrOneOf(kFieldsOf<f::SquareFold>, {Unit::SquareFoldUnit}),
    DefaultOrOneOf(kFieldsOf<f::SquareFoldStrength>, {Unit::SquareFoldUnit}),
    DefaultOrOneOf(kFieldsOf<f::Slit>, {Unit::TrimUnit}),
    DefaultOrOneOf(kFieldsOf<f::SlitPositionTop, f::SlitPositionBottom>, {Unit::TrimUnit}),
    DefaultOrOneOf(kFieldsOf<f::SlitMargin>, {Unit::TrimUnit}),
    DefaultOrOneOf(kFieldsOf<f::Crease>, {Unit::CreasingUnit}),
    DefaultOrOneOf(kFieldsOf<f::CreaseSide>, {Unit::CreasingUnit}),
    DefaultOrOneOf(
        kFieldsOf<f::CreasePosition1Value, f::CreasePosition2Value, f::CreasePosition3Value, f::CreasePosition4Value>,
        {Unit::CreasingUnit}),
    ByChoice(kFieldsOf<f::Fold>, ChoiceTest::kFold),
    DefaultOrOneOf(kFieldsOf<f::FoldDirection>, {Unit::MultiFolder, Unit::SaddleStitcher, Unit::SaddleUnit}),
    ByChoice(kFieldsOf<f::Stitch>, ChoiceTest::kStitch),
    DefaultOrOneOf(kFieldsOf<f::Staple>, {Unit::Stapler}),
    DefaultOrOneOf(kFieldsOf<f::DivideOutput>, {Unit::Stapler}),
    DefaultOrOneOf(kFieldsOf<f::DivideOutputPages>, {Unit::Stapler}),
    DefaultOrOneOf(kFieldsOf<f::OffsetCopies, f::OffsetPages>, {Unit::Stapler, Unit::Stacker}),
    DefaultOrOneOf(kFieldsOf<f::OffsetCopiesCount, f::OffsetPagesCount>, {Unit::Stapler, Unit::Stacker}),
    DefaultOrOneOf(kFieldsOf<f::Pile>, {Unit::Stacker}),
    DefaultOrOneOf(kFieldsOf<f::ThirdPartyFinisherMode>, {Unit::ThirdPartyFinisher}),
    DefaultOrOneOf(kFieldsOf<f::RingBinding>, {Unit::RingBinder}),
    DefaultOrOneOf(kFieldsOf<f::PrintedSideFirst>, {Unit::RingBinder}),
    DefaultOrOneOf(kFieldsOf<f::PrintedSideLast>, {Unit::RingBinder}),
    ByChoice(kFieldsOf<f::PIFrontCoverTray, f::PIBackCoverTray>, ChoiceTest::kPICoverTray),
    DefaultOrOneOf(kFieldsOf<f::PIFrontSheets, f::PIBackSheets>,
                   {Unit::MultiFolder, Unit::PostInserter, Unit::LargePostInserter}),
    DefaultOrOneOf(kFieldsOf<f::PerfectBindMode>, {Unit::Binder}),
    DefaultOrOneOf(kFieldsOf<f::PerfectBindTrim, f::PerfectBindDuplex>, {Unit::Binder}),
    DefaultOrOneOf(kFieldsOf<f::PerfectBindTrimSpine>, {Unit::Binder}),
    EveryValueNeeds(kFieldsOf<f::PerfectBindPaperName>, {Unit::Binder}),
    DefaultOrAllOf(kFieldsOf<f::PerfectBindSlit>, {Unit::Binder, Unit::TrimUnit}),
    DefaultOrAllOf(kFieldsOf<f::PerfectBindSlitPositionTop, f::PerfectBindSlitPositionBottom>,
                   {Unit::Binder, Unit::TrimUnit}),
    DefaultOrAllOf(kFieldsOf<f::PerfectBindCrease>, {Unit::Binder, Unit::CreasingUnit}),
    ByChoice(kFieldsOf<f::InputSlot, f::FrontCoverTray, f::BackCoverTray>, ChoiceTest::kTray),
    ByChoice(kFieldsOf<f::OutputBin>, ChoiceTest::kOutputBin),
    ByChoice(kFieldsOf<f::Punch>, ChoiceTest::kPunch),
    ByChoice(kFieldsOf<f::HeaderPage>, ChoiceTest::kHeaderPageTray),
    ByChoice(kFieldsOf<f::PerfectBindTray>, ChoiceTest::kPerfectBindTray),
    ByChoice(kFieldsOf<f::Tab1Tray, f::Tab2Tray>, ChoiceTest::kTabTray),
    ByChoice(kFieldsOf<f::MediaTypeTray4>, ChoiceTest::kMediaTypeTray4),
};

}  // namespace installation_rows

inline constexpr const auto& kInstallationTests = installation_rows::kRows;

// The row that tests the field, or null for a field that every set of units
// gives.
constexpr const InstallationTest* InstallationTestOf(std::uint32_t field) {
    for (const InstallationTest& test : kInstallationTests)
        for (const std::uint32_t member : test.members)
            if (member == field) return &test;
    return nullptr;
}

// The default of a number or enumeration field as the default record stores
// it; 0 for texts and blocks.
std::uint32_t DefaultFieldBits(std::uint32_t field) noexcept;

// Whether the installed units cannot give `value` (the field's stored bits,
// zero-extended; any for a text) of an option with that test and default.
bool InstallationRefuses(const InstallationTest& test, std::uint32_t value, std::uint32_t defaultValue,
                         const settings::InstallableOptions& installed) noexcept;

// The same for the option F, with its default from the default record.
template <class F>
bool ValueUnavailable(std::uint32_t value, const settings::InstallableOptions& installed) noexcept {
    constexpr const InstallationTest* test = InstallationTestOf(F::kIndex);
    if constexpr (test == nullptr) {
        return false;
    } else {
        return InstallationRefuses(*test, value, DefaultFieldBits(F::kIndex), installed);
    }
}

// False for an unset value; true without installed options; otherwise
// whether the installed units can fold that way.
bool FoldChoiceAllowed(const OptionValue<std::uint8_t>& value, const settings::InstallableOptions* installed) noexcept;

// 2Positions needs the saddle stitcher or the saddle unit; 4Positions needs
// them too and is refused while either is of kind 1.
bool StitchUnavailable(std::uint8_t stitch, const settings::InstallableOptions& installed) noexcept;

// With the envelope unit, Tray4 holds envelopes and nothing else; with
// paper-source kind 2 it holds no envelopes. The not-given marker (10) and
// above are always allowed.
bool MediaTypeTray4Unavailable(std::uint8_t mediaType, const settings::InstallableOptions& installed) noexcept;

}  // namespace rules
