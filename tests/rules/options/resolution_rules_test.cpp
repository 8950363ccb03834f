// The resolution setter: the exchange of the two screening sets on a user's
// change, and the options and forms that the new resolution excludes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::Diff;
using testing::Names;
using testing::RuleCase;

// In the order of the setter calls. The Other fields are absent although the exchange writes them
// too, so eleven fields differ after a change but only these six are reported.
const Names kExchangedFields = {"Resolution", "Screening", "ScreenFreq", "ScreenAngle", "ScreenDot", "ToneCurve"};

// Two screening sets that differ in every field; the other tone curve has
// the longest text the field holds.
CoreData TwoScreeningSets() {
    const std::string longCurve(252, 'c');
    // The resolution is given because a record otherwise starts at 1200dpi, and a change to the
    // value already held exchanges nothing.
    return testing::RecordWith({{"Resolution", "600dpi"},
                                {"Screening", "Text"},
                                {"ScreenFreq", "40"},
                                {"ScreenAngle", "45"},
                                {"ScreenDot", "Line"},
                                {"ToneCurve", "gamma 1.8"},
                                {"OtherScreening", "Dot"},
                                {"OtherScreenFreq", "100"},
                                {"OtherScreenAngle", "15"},
                                {"OtherScreenDot", "Cross"},
                                {"OtherToneCurve", longCurve}});
}

TEST(SetResolution, AUsersChangeExchangesTheScreeningSetsAndChangingBackRestoresThem) {
    // Kept untouched for the comparison at the end, since both changes work on the one record.
    const CoreData start = TwoScreeningSets();
    CoreData record = start;
    const testing::Outcome there = testing::Change(record, {"Resolution", "1200dpi"});
    const Diff exchanged = {
        {"Resolution", "600dpi", "1200dpi"},
        {"Screening", "Text", "Dot"},
        {"ScreenDot", "Line", "Cross"},
        {"ScreenFreq", "40", "100"},
        {"ScreenAngle", "45", "15"},
        {"ToneCurve", "gamma 1.8", std::string(252, 'c')},
        {"OtherScreening", "Dot", "Text"},
        {"OtherScreenDot", "Cross", "Line"},
        {"OtherScreenFreq", "100", "40"},
        {"OtherScreenAngle", "15", "45"},
        {"OtherToneCurve", std::string(252, 'c'), "gamma 1.8"},
    };
    EXPECT_EQ(there.diff, exchanged);
    // The names are checked apart from the diff because a setter call that leaves its value as it
    // was would show only here.
    EXPECT_EQ(there.changed, kExchangedFields);

    const testing::Outcome back = testing::Change(record, {"Resolution", "600dpi"});
    EXPECT_EQ(back.changed, kExchangedFields);
    // All bytes are compared, not just the field texts. The short curve "gamma 1.8" goes back to
    // where 252 characters stood, so anything left over behind its end would fail here.
    EXPECT_EQ(std::memcmp(record.Bytes(), start.Bytes(), kCoreDataSize), 0);
}

// The exchange stores the new angle through its setter, so that setter's own rules run in the
// middle of it. Thinning therefore stands between ScreenAngle and ScreenDot in the changed list.
TEST(SetResolution, TheExchangedAngleRunsTheScreenAngleRules) {
    CoreData record = TwoScreeningSets();
    testing::SetRaw(record, {"Thinning", "Level2"});
    const testing::Outcome outcome = testing::Change(record, {"Resolution", "1200dpi"});
    EXPECT_EQ(outcome.changed,
              (Names{"Resolution", "Screening", "ScreenFreq", "ScreenAngle", "Thinning", "ScreenDot", "ToneCurve"}));
    EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("Thinning")), "None");
    // The cascade that drops the thinning must not disturb the exchange: the old angle 45 still
    // arrives in the other set.
    EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("OtherScreenAngle")), "45");
}

TEST(SetResolution, OnlyAUsersChangeToAnotherValueExchanges) {
    // An exchange would show in the diffs, because the two sets of a default record are not equal;
    // the next test has to even them out first. With CopyProtection or Smoothing in progress the
    // resolution changes and the screening stays.
    const RuleCase cases[] = {
        {"the value it already has", {{"Resolution", "1200dpi"}}, {"Resolution", "1200dpi"}, {}, {"Resolution"}},
        {"set by copy protection's rule",
         {{"Resolution", "600dpi"}},
         {"Resolution", "1200dpi"},
         {{"Resolution", "600dpi", "1200dpi"}},
         {"Resolution"},
         Names{"CopyProtection"}},
        {"set by smoothing's rule",
         {},
         {"Resolution", "600dpi"},
         {{"Resolution", "1200dpi", "600dpi"}},
         {"Resolution"},
         Names{"Smoothing"}},
    };
    testing::ExpectCases(cases);
}

// Both screening sets equal, so that the exchange of a user's change shows
// only in the changed list.
TEST(SetResolution, DropsWhatTheNewResolutionExcludes) {
    // Two fields are enough: in a record with no other screening values the rest of the two sets
    // already match.
    const std::vector<testing::FieldValue> sameSets = {{"OtherScreenFreq", "120"}, {"OtherToneCurve", "OFF"}};
    const auto with = [&](std::vector<testing::FieldValue> more) {
        more.insert(more.begin(), sameSets.begin(), sameSets.end());
        return more;
    };
    // The whole exchange comes first and the excluded options follow. A setter that dropped
    // smoothing before exchanging would fail on this order.
    Names changedTo1200 = kExchangedFields;
    changedTo1200.insert(changedTo1200.end(), {"Smoothing", "JobForm"});
    Names changedTo600 = kExchangedFields;
    changedTo600.insert(changedTo600.end(), {"CopyProtection", "Prepend"});
    // Form resolution #0 goes with 600dpi and #1 with 1200dpi. At 1200dpi JobForm #7 with #0 is
    // therefore cleared to 4294967295, the value for no form, while Append #3 with #1 stays.
    // PrependResolution #0 has no form beside it, so Prepend is not even called. In the last case
    // Resolution is not in progress itself, which is why no exchange is listed.
    const RuleCase cases[] = {
        {"1200 dpi: smoothing and a 600 dpi job form go, a 1200 dpi form stays",
         with({{"Resolution", "600dpi"},
               {"Smoothing", "Light"},
               {"JobForm", "#7"},
               {"JobFormResolution", "#0"},
               {"Append", "#3"},
               {"AppendResolution", "#1"},
               {"PrependResolution", "#0"}}),
         {"Resolution", "1200dpi"},
         {{"Resolution", "600dpi", "1200dpi"}, {"Smoothing", "Light", "None"}, {"JobForm", "#7", "#4294967295"}},
         changedTo1200},
        {"600 dpi: copy protection and a 1200 dpi form go, no form is never cleared",
         with(
             {{"CopyProtection", "True"}, {"Prepend", "#9"}, {"PrependResolution", "#1"}, {"JobFormResolution", "#1"}}),
         {"Resolution", "600dpi"},
         {{"Resolution", "1200dpi", "600dpi"}, {"Prepend", "#9", "#4294967295"}, {"CopyProtection", "True", "False"}},
         changedTo600},
        {"a form in progress stays",
         {{"JobForm", "#7"}, {"JobFormResolution", "#0"}},
         {"Resolution", "1200dpi"},
         {},
         {"Resolution"},
         Names{"JobForm"}},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
