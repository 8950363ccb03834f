// The rules of the image options and of the job options tied to them:
// tandem printing, image shift, background pattern, smoothing, thinning and
// screen angle, print quality and image density.
#include <initializer_list>

#include "rules/engine/own_value_rules.h"
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// Every screen angle but 45 degrees, in index order.
constexpr std::initializer_list<std::uint8_t> kAnglesOtherThan45 = {
    values::ScreenAngle::k0,   values::ScreenAngle::k7,   values::ScreenAngle::k15,  values::ScreenAngle::k22,
    values::ScreenAngle::k30,  values::ScreenAngle::k37,  values::ScreenAngle::k52,  values::ScreenAngle::k60,
    values::ScreenAngle::k67,  values::ScreenAngle::k75,  values::ScreenAngle::k82,  values::ScreenAngle::k90,
    values::ScreenAngle::k97,  values::ScreenAngle::k105, values::ScreenAngle::k112, values::ScreenAngle::k120,
    values::ScreenAngle::k127, values::ScreenAngle::k135, values::ScreenAngle::k142, values::ScreenAngle::k150,
    values::ScreenAngle::k157, values::ScreenAngle::k165, values::ScreenAngle::k172,
};
// Compares numbers only: 23 listed angles plus the 45 degrees left out make 24. It catches an
// angle added to the enumeration but not to the list, though not one listed twice in place of
// another.
static_assert(kAnglesOtherThan45.size() + 1 == values::ScreenAngle::kCount);

// Serves both directions of the pair: the values that trigger the thinning rule, and the values
// that the screen angle rule replaces. A level missing here would escape both.
constexpr std::initializer_list<std::uint8_t> kThinningLevels = {values::Thinning::kLevel1, values::Thinning::kLevel2,
                                                                 values::Thinning::kLevel3, values::Thinning::kLevel4};

// Trigger list for the quality rule and list of replaced values for the density rule, so the two
// rules stay mirror images of each other.
constexpr std::initializer_list<std::uint8_t> kReducedQualities = {values::PrintQuality::kDraft,
                                                                   values::PrintQuality::kTonerSave};

constexpr std::initializer_list<std::uint8_t> kDensitiesOtherThanNormal = {
    values::ImageDensity::kLevel1, values::ImageDensity::kLevel2, values::ImageDensity::kLevel3,
    values::ImageDensity::kLevel4, values::ImageDensity::kLevel5, values::ImageDensity::kHeavy};

// The image shift without driver settings has no shifts of its own: the
// four are zeroed also while one of them is being set.
void ZeroImageShifts(CoreData& record, ChangeTracker& tracker, std::uint8_t whenShiftType) {
    // Captures by reference and is called again before each shift, so a shift type that changes
    // while one shift is being zeroed stops the rest from being zeroed under the old type.
    const auto shiftTypeHolds = [&] { return Get<field::ImageShiftType>(record) == whenShiftType; };
    if (shiftTypeHolds()) ForcingRule<field::HorizontalShift>(record, tracker, 0);
    if (shiftTypeHolds()) ForcingRule<field::VerticalShift>(record, tracker, 0);
    if (shiftTypeHolds()) ForcingRule<field::HorizontalShiftBack>(record, tracker, 0);
    if (shiftTypeHolds()) ForcingRule<field::VerticalShiftBack>(record, tracker, 0);
}

}  // namespace

// The condition shared by these rules reads Tandem from the record at each test, so a rule that
// leads to tandem being switched off keeps the later ones from acting.
template <>
void Rules<field::Tandem>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto tandem = [&] { return Get<field::Tandem>(record) == values::Tandem::kTrue; };
    GuardedRule<field::Collate>(record, tracker, tandem, {values::Collate::kGroup}, values::Collate::kSort);
    // All three numbering modes give way to tandem printing, stamps as well as the watermark; copy
    // protection below refuses only the watermark.
    GuardedRule<field::SetNumberingMode>(record, tracker, tandem,
                                         {values::SetNumberingMode::kStampForAllPages,
                                          values::SetNumberingMode::kStampFor1stPage,
                                          values::SetNumberingMode::kWatermarkForAllPages},
                                         values::SetNumberingMode::kOff);
    // The counterpart of the tandem rule under CopyProtection. The two exclude each other, and the
    // option whose rules are running is the one that asks the other to go.
    GuardedRule<field::CopyProtection>(record, tracker, tandem, {values::CopyProtection::kTrue},
                                       values::CopyProtection::kFalse);
    GuardedRule<field::WaitMode>(record, tracker, tandem, {values::WaitMode::kSecurePrint}, values::WaitMode::kNone);
    GuardedRule<field::OutputMethod>(record, tracker, tandem, {values::OutputMethod::kSaveInUB},
                                     values::OutputMethod::kPrint);
}

// Both shift types named here leave the shifts to something other than the job, so the
// front-and-back link is cleared first and then the four distances. Any other type keeps its
// shifts.
template <>
void Rules<field::ImageShiftType>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    GuardedRulePerOwnValue<field::ImageShiftType, field::ShiftFrontBack>(
        record, tracker, {values::ImageShiftType::kOff, values::ImageShiftType::kPrinterSettings},
        {values::ShiftFrontBack::kTrue}, values::ShiftFrontBack::kFalse);
    ZeroImageShifts(record, tracker, values::ImageShiftType::kOff);
    // The two calls test different types, so for a type that stays put at most one of them does
    // anything.
    ZeroImageShifts(record, tracker, values::ImageShiftType::kPrinterSettings);
}

template <>
void Rules<field::CopyProtection>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto protection = [&] { return Get<field::CopyProtection>(record) == values::CopyProtection::kTrue; };
    // Copy protection moves a 600 dpi job up to 1200 dpi, while the smoothing rules below move a
    // 1200 dpi job down to 600. Which resolution a job gets therefore depends on which option's
    // rules are running.
    GuardedRule<field::Resolution>(record, tracker, protection, {values::Resolution::k600dpi},
                                   values::Resolution::k1200dpi);
    GuardedRule<field::SetNumberingMode>(record, tracker, protection, {values::SetNumberingMode::kWatermarkForAllPages},
                                         values::SetNumberingMode::kOff);
    GuardedRule<field::Tandem>(record, tracker, protection, {values::Tandem::kTrue}, values::Tandem::kFalse);
}

template <>
void Rules<field::Smoothing>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // Three smoothing strengths trigger the same change; only k1200dpi is replaced, so any other
    // resolution stays as it is.
    GuardedRulePerOwnValue<field::Smoothing, field::Resolution>(
        record, tracker, {values::Smoothing::kDark, values::Smoothing::kMedium, values::Smoothing::kLight},
        {values::Resolution::k1200dpi}, values::Resolution::k600dpi);
}

// Thinning and a screen angle other than 45 degrees never stand together.
template <>
void Rules<field::Thinning>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // With thinning at kLevel2 and the angle at k60, the angle goes to k45 and the thinning stays.
    GuardedRulePerOwnValue<field::Thinning, field::ScreenAngle>(record, tracker, kThinningLevels, kAnglesOtherThan45,
                                                                values::ScreenAngle::k45);
}

// The reverse of the thinning rule, with the two lists swapped: choosing k60 while thinning is at
// kLevel2 sets thinning to kNone and keeps the angle. A change to either list reaches both rules.
template <>
void Rules<field::ScreenAngle>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    GuardedRulePerOwnValue<field::ScreenAngle, field::Thinning>(record, tracker, kAnglesOtherThan45, kThinningLevels,
                                                                values::Thinning::kNone);
}

// A draft or toner-saving quality runs only at the normal density.
template <>
void Rules<field::PrintQuality>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // Choosing kDraft at kHeavy density brings the density back to kNormal; the quality is kept.
    GuardedRulePerOwnValue<field::PrintQuality, field::ImageDensity>(
        record, tracker, kReducedQualities, kDensitiesOtherThanNormal, values::ImageDensity::kNormal);
}

// The reverse case, where the density is kept: choosing kHeavy for a kDraft job raises the quality
// to kNormal. Choosing kNormal density triggers nothing, since it is not in the list.
template <>
void Rules<field::ImageDensity>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    GuardedRulePerOwnValue<field::ImageDensity, field::PrintQuality>(record, tracker, kDensitiesOtherThanNormal,
                                                                     kReducedQualities, values::PrintQuality::kNormal);
}

}  // namespace rules
