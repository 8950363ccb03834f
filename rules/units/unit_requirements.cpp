/*
 * Decides whether the installed units refuse a stored value, as one InstallationTest row directs.
 * InstallationRefuses sends a row with a choice through ChoiceUnavailable to that option's own
 * predicate. For other rows it asks first whether the value is limited, then whether the units
 * give it. The fold, stitch and Tray4 media tests can also be called directly, and no state is
 * kept between calls.
 */
#include "rules/units/unit_requirements.h"

#include "rules/units/unit_availability.h"
#include "settings/defaults/default_record.h"

using settings::InstallableOptions;
using settings::InstalledUnit;
namespace values = settings::values;

namespace rules {

namespace {

bool ValueIsLimited(const InstallationTest& test, std::uint32_t value, std::uint32_t defaultValue) noexcept {
    switch (test.limited) {
    // The range test comes first because shifting a 32-bit one by 32 or more is undefined; such
    // values count as not limited.
    case LimitedValues::kListed: return value < 32 && (test.listed & (1u << value)) != 0;
    case LimitedValues::kAllButDefault: return value != defaultValue;
    case LimitedValues::kAll: return true;
    }
    return false;
}

// An empty anyOf counts as met here, since AnyInstalled is false for an empty set, whereas
// AllInstalled is already true for one. PerfectBindSlit, with binder and trim unit in allOf, is
// not given by a binder alone.
bool UnitsGiveLimitedValue(const InstallationTest& test, const InstallableOptions& installed) noexcept {
    if (test.never) return false;
    const bool oneOf = test.anyOf.Empty() || test.anyOf.AnyInstalled(installed);
    return oneOf && test.allOf.AllInstalled(installed);
}

bool ChoiceUnavailable(ChoiceTest choice, std::uint8_t value, const InstallableOptions& installed) noexcept {
    switch (choice) {
    case ChoiceTest::kNone: return false;
    // The fold and cover tray tests answer whether a value is allowed, so they are negated to
    // match the others.
    case ChoiceTest::kFold: return !FoldChoiceAllowed(MakeOptionValue(value), &installed);
    case ChoiceTest::kStitch: return StitchUnavailable(value, installed);
    case ChoiceTest::kPICoverTray: return !PICoverTrayChoiceAllowed(MakeOptionValue(value), &installed);
    case ChoiceTest::kMediaTypeTray4: return MediaTypeTray4Unavailable(value, installed);
    case ChoiceTest::kTray: return TrayUnavailable(value, installed);
    case ChoiceTest::kOutputBin: return OutputBinUnavailable(value, installed);
    case ChoiceTest::kPunch: return PunchUnavailable(value, installed);
    case ChoiceTest::kHeaderPageTray: return HeaderPageTrayUnavailable(value, installed);
    case ChoiceTest::kPerfectBindTray: return PerfectBindTrayUnavailable(value, installed);
    case ChoiceTest::kTabTray: return TabTrayUnavailable(value, installed);
    }
    return false;
}

}  // namespace

bool UnitSet::AnyInstalled(const InstallableOptions& installed) const noexcept {
    for (std::size_t unit = 0; unit < settings::kInstallableOptionsSize; ++unit)
        if ((bits_ & (1u << unit)) != 0 && installed.Installed(static_cast<InstalledUnit>(unit))) return true;
    return false;
}

bool UnitSet::AllInstalled(const InstallableOptions& installed) const noexcept {
    for (std::size_t unit = 0; unit < settings::kInstallableOptionsSize; ++unit)
        if ((bits_ & (1u << unit)) != 0 && !installed.Installed(static_cast<InstalledUnit>(unit))) return false;
    return true;
}

// The field indexes the table without a range check. The 0 for a text is not compared with
// anything in the PerfectBindPaperName row, because that row limits all values.
std::uint32_t DefaultFieldBits(std::uint32_t field) noexcept {
    const settings::FieldInfo& info = settings::kCoreDataFields[field];
    return info.IsNumber() ? settings::ReadFieldBits(settings::DefaultCoreData(), info) : 0;
}

bool InstallationRefuses(const InstallationTest& test, std::uint32_t value, std::uint32_t defaultValue,
                         const InstallableOptions& installed) noexcept {
    // Every option tested by a predicate of its own is a one-byte index.
    if (test.choice != ChoiceTest::kNone)
        return ChoiceUnavailable(test.choice, static_cast<std::uint8_t>(value), installed);
    // A Staple value other than the default is limited, so without a stapler it is refused; the
    // default passes whatever is installed.
    return ValueIsLimited(test, value, defaultValue) && !UnitsGiveLimitedValue(test, installed);
}

bool FoldChoiceAllowed(const OptionValue<std::uint8_t>& value, const InstallableOptions* installed) noexcept {
    if (value.unset) return false;
    if (installed == nullptr) return true;
    return !FoldUnavailable(value.value, *installed);
}

bool StitchUnavailable(std::uint8_t stitch, const InstallableOptions& installed) noexcept {
    // None passes before any unit is looked at, so it stays valid with no stitcher.
    if (stitch == values::Stitch::kNone) return false;
    const std::uint8_t stitcher = installed[InstalledUnit::SaddleStitcher];
    const std::uint8_t saddleUnit = installed[InstalledUnit::SaddleUnit];
    if (stitcher == 0 && saddleUnit == 0) return true;
    // One unit of kind 1 is enough to refuse: stitcher 2 alone gives 4Positions, but adding a
    // saddle unit of kind 1 takes it away.
    return stitch == values::Stitch::k4Positions && (stitcher == 1 || saddleUnit == 1);
}

bool MediaTypeTray4Unavailable(std::uint8_t mediaType, const InstallableOptions& installed) noexcept {
    if (mediaType >= values::MediaTypeTray4::kCount) return false;
    // Envelopes are tested against the paper sources only, so a missing envelope unit does not
    // refuse them here.
    if (mediaType == values::MediaTypeTray4::kEnvelope) return installed[InstalledUnit::PaperSources] == 2;
    return installed[InstalledUnit::EnvelopeUnit] == 1;
}

}  // namespace rules
