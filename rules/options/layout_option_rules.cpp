// The rules of the options that go with a layout: blank sheets in a
// booklet, chapters, a separate image shift of the back sides and divided
// output. Chapters and back-side shifts need two-sided printing; chapters
// exclude the bound and 2-in-1 layouts and the folds of the whole job;
// divided output is stapled and sorted.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

template <>
void Rules<field::BookletBlankInsertion>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    GuardedRuleFromOther<field::Layout>(
        record, tracker, Holds<field::BookletBlankInsertion>(record, values::BookletBlankInsertion::kTrue),
        values::Layout::kBooklet);
}

template <>
void Rules<field::ChapterMode>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto on = Holds<field::ChapterMode>(record, values::ChapterMode::kTrue);
    GuardedRule<field::Layout>(
        record, tracker, on,
        {values::Layout::kBooklet, values::Layout::kAdhBinding, values::Layout::k2in1, values::Layout::k2in1Reverse},
        values::Layout::kNone);
    GuardedRule<field::Duplex>(record, tracker, on, {values::Duplex::kFalse}, values::Duplex::kTrue);
    GuardedRule<field::Fold>(record, tracker, on,
                             {values::Fold::kCenterFold, values::Fold::kLetterFold, values::Fold::kZigZag,
                              values::Fold::kDoubleParallel, values::Fold::kGateFold},
                             values::Fold::kNone);
}

template <>
void Rules<field::ShiftFrontBack>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto on = Holds<field::ShiftFrontBack>(record, values::ShiftFrontBack::kTrue);
    GuardedRule<field::Duplex>(record, tracker, on, {values::Duplex::kFalse}, values::Duplex::kTrue);
    GuardedRule<field::ImageShiftType>(record, tracker, on,
                                       {values::ImageShiftType::kOff, values::ImageShiftType::kPrinterSettings},
                                       values::ImageShiftType::kDriverSettings);
    const auto off = Holds<field::ShiftFrontBack>(record, values::ShiftFrontBack::kFalse);
    if (off()) ForcingRule<field::HorizontalShiftBack>(record, tracker, 0);
    if (off()) ForcingRule<field::VerticalShiftBack>(record, tracker, 0);
}

template <>
void Rules<field::DivideOutput>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto on = Holds<field::DivideOutput>(record, values::DivideOutput::kTrue);
    GuardedRule<field::Staple>(record, tracker, on, {values::Staple::kNone}, values::Staple::k2StaplesNormal);
    GuardedRule<field::Collate>(record, tracker, on, {values::Collate::kGroup}, values::Collate::kSort);
}

}  // namespace rules
