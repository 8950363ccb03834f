/*
 * Checks when a trial record may stand in for the record it was derived from, and the bounded text
 * comparison. Acceptance has two parts: the fields of both records are compared, with a few
 * differences tolerated, and the sheet has to suit a given feature. The tests separate them,
 * either by switching the paper part off with kNoPaperLimit or by passing the same record twice so
 * that only the paper can decide.
 */
#include "rules/paper/trial_acceptance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/engine/bounded_strings.h"
#include "settings/paper/paper_rule_tables.h"
#include "tests/rules/rules_harness.h"

using rules::IsAcceptableTrial;

namespace settings {
namespace {

using testing::FieldValue;

// A feature code that accepts any paper used here, which leaves the verdict to the field
// comparison.
constexpr PaperFeature kNoPaperLimit = -1;

TEST(IsAcceptableTrial, OnlyBindingFeedDirAnEquivalentStapleAndTextTailsMayDiffer) {
    struct Case {
        const char* what;
        std::vector<FieldValue> record;
        std::vector<FieldValue> trial;
        bool expected;
    };
    // Plain 1Staple takes its side from the binding of the record that holds it, whichever of the
    // two that is. In the "1Staple right" row the record is bound right, so its 1Staple equals the
    // trial's 1StapleRight although the trial is bound at the top. With a top binding 1Staple has
    // no side and matches neither.
    const Case cases[] = {
        {"same", {}, {}, true},
        {"binding and feed direction", {{"Binding", "Left"}}, {{"Binding", "Top"}, {"FeedDir", "ShortEdge"}}, true},
        {"1Staple left = 1StapleLeft",
         {{"Binding", "Left"}, {"Staple", "1Staple"}},
         {{"Binding", "Left"}, {"Staple", "1StapleLeft"}},
         true},
        {"1Staple right = 1StapleRight",
         {{"Binding", "Right"}, {"Staple", "1Staple"}},
         {{"Binding", "Top"}, {"Staple", "1StapleRight"}},
         true},
        {"trial 1Staple left",
         {{"Binding", "Top"}, {"Staple", "1StapleLeft"}},
         {{"Binding", "Left"}, {"Staple", "1Staple"}},
         true},
        {"trial 1Staple right", {{"Staple", "1StapleRight"}}, {{"Binding", "Right"}, {"Staple", "1Staple"}}, true},
        {"1Staple on the other side",
         {{"Binding", "Left"}, {"Staple", "1Staple"}},
         {{"Binding", "Left"}, {"Staple", "1StapleRight"}},
         false},
        {"1Staple with top binding",
         {{"Binding", "Top"}, {"Staple", "1Staple"}},
         {{"Binding", "Top"}, {"Staple", "1StapleLeft"}},
         false},
        {"staple off", {{"Staple", "1StapleLeft"}}, {{"Staple", "None"}}, false},
        {"another option", {}, {{"Punch", "2Holes"}}, false},
        {"a number", {}, {{"Gutter", "10000"}}, false},
        {"text", {{"Tab1FontName", "Arial"}}, {{"Tab1FontName", "Arial Black"}}, false},
        {"block", {}, {{"ChapterPages", "\x01"}}, false},
    };
    for (const Case& c : cases) {
        CoreData record = testing::RecordWith({});
        // Copied before either list is applied, so the two differ only in listed fields. A value
        // meant to be equal in both, such as the left binding in the first staple row, must
        // therefore appear in both lists.
        CoreData trial = record;
        for (const FieldValue& v : c.record) testing::SetRaw(record, v);
        for (const FieldValue& v : c.trial) testing::SetRaw(trial, v);
        EXPECT_EQ(IsAcceptableTrial(trial, record, nullptr, kNoPaperLimit), c.expected) << c.what;
    }
}

TEST(IsAcceptableTrial, BytesAfterATextsTerminatorAndTheHeaderAreNotCompared) {
    CoreData record = testing::RecordWith({{"ToneCurve", "Curve"}});
    CoreData trial = record;
    // "Curve" ends at index 5, so byte 200 lies well behind the terminator and does not belong to
    // the text.
    FieldBytes<field::ToneCurve>(trial)[200] = 'x';
    trial.SetFavoriteIndex(7);
    EXPECT_TRUE(IsAcceptableTrial(trial, record, nullptr, kNoPaperLimit));
}

TEST(IsAcceptableTrial, ATextWithoutTerminatorDiffersEvenFromItself) {
    CoreData record = testing::RecordWith({});
    // Fills the whole field, leaving no room for a terminator.
    std::fill_n(FieldBytes<field::Tab1FontName>(record).data(), field::Tab1FontName::kSize, 'n');
    // The same object is passed twice, so only the missing terminator can cause the refusal.
    EXPECT_FALSE(IsAcceptableTrial(record, record, nullptr, kNoPaperLimit));
}

TEST(IsAcceptableTrial, AnUnchangedTrialPassesOrFailsOnThePaperTest) {
    const CoreData a4 = testing::RecordWith({{"PageSize", "A4"}, {"TargetPaperSize", "Auto"}, {"Layout", "None"}});
    // With no field differing, the refusal comes from the paper alone: off-center printing does
    // not take A4. The wide sheet below passes the same test.
    EXPECT_FALSE(IsAcceptableTrial(a4, a4, nullptr, paper_feature::kOffCenterPrintPosition));
    const CoreData wide = testing::RecordWith({{"PageSize", "TNA4W"}, {"TargetPaperSize", "Auto"}, {"Layout", "None"}});
    EXPECT_TRUE(IsAcceptableTrial(wide, wide, nullptr, paper_feature::kOffCenterPrintPosition));
}

TEST(BoundedStringsEqual, ComparesUpToTheTerminatorWithinTheWidth) {
    // Exactly as long as the width it is compared with, so its terminator lies just outside the
    // compared range.
    const std::string full(128, 'w');
    struct Case {
        const char* a;
        const char* b;
        std::size_t width;
        bool expected;
    };
    // Equality needs a terminator within the width: the 128-character text differs even from
    // itself at width 128. A trailing blank counts as a difference.
    const Case cases[] = {
        {"", "", 128, true},
        {"A4", "A4", 128, true},
        {"A4", "A4 ", 128, false},
        {"A4", "A5", 89, false},
        {full.c_str(), full.c_str(), 128, false},
        {"Letter", "Letter", 89, true},
    };
    // The quotes in the message make a trailing blank visible when a case fails.
    for (const Case& c : cases)
        EXPECT_EQ(rules::BoundedStringsEqual(c.a, c.b, c.width), c.expected) << '"' << c.a << "\" \"" << c.b << '"';
}

}  // namespace
}  // namespace settings
