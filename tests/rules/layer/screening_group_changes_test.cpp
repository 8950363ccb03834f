/*
 * Checks the calls that change a whole screening set, or both frequencies, at once: what they
 * store, what they record and in which order. WholeSet or a braced list makes the group value, and
 * testing::Run passes the record and a change list to the call and returns the names that were
 * recorded. TextsOf reads fields back as text for comparison. Members given as unset must neither
 * be written nor recorded.
 */
#include "rules/layer/screening_group_changes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/layer/change_entry_points_harness.h"
#include "tests/rules/rules_harness.h"

using rules::ChangedFieldList;
using rules::ChangeScreeningGroup;
using rules::MakeOptionValue;
using rules::ScreeningGroupValue;

namespace settings {
namespace {

using testing::FieldNamed;
using testing::FieldText;
using testing::Names;
using testing::OnlyThese;
using testing::RecordWith;

namespace angle = values::ScreenAngle;
namespace freq = values::ScreenFreq;

// A default OptionValue counts as unset. For the name this differs from a set value holding null,
// which clears the field.
constexpr rules::OptionValue<std::uint8_t> kUnset{};
constexpr rules::OptionValue<const char*> kUnsetText{};

// The order of the names matters: the lists are compared with the recorded changes as they stand,
// and the two sets name their matching fields at the same positions.
const Names kCurrentSet{"Screening", "ScreenFreq", "ScreenAngle", "ScreenDot", "ToneCurve"};
const Names kOtherSet{"OtherScreening", "OtherScreenFreq", "OtherScreenAngle", "OtherScreenDot", "OtherToneCurve"};

// The name is passed on as a pointer, so the caller's text must last until the change has been
// made.
ScreeningGroupValue WholeSet(std::uint8_t method, std::uint8_t frequency, std::uint8_t angleIndex, std::uint8_t dot,
                             const char* toneCurve) {
    return {MakeOptionValue(method), MakeOptionValue(frequency), MakeOptionValue(angleIndex), MakeOptionValue(dot),
            MakeOptionValue(toneCurve)};
}

// The texts come in the order of the given names, which lets one expected list serve both sets.
std::vector<std::string> TextsOf(const CoreData& record, const Names& fields) {
    std::vector<std::string> texts;
    for (const std::string& name : fields) texts.push_back(FieldText(record, FieldNamed(name)));
    return texts;
}

TEST(ChangeScreeningGroup, EachGroupWritesItsWholeSetInOrderAndLeavesTheOtherSet) {
    using GroupChange = void (*)(CoreData&, const ScreeningGroupValue&, ChangedFieldList*, const InstallableOptions*);
    // The name lists are held by reference; they are constants of the namespace and outlive the
    // cases.
    struct Case {
        GroupChange change;
        const Names& written;
        const Names& untouched;
    };
    const ScreeningGroupValue value =
        WholeSet(values::Screening::kDot, freq::k150, angle::k30, values::ScreenDot::kLine, "Curve A");
    const std::vector<std::string> texts{"Dot", "150", "30", "Line", "Curve A"};
    for (const Case& c : {Case{ChangeScreeningGroup, kCurrentSet, kOtherSet},
                          Case{rules::ChangeOtherScreeningGroup, kOtherSet, kCurrentSet}}) {
        CoreData record = RecordWith({});
        // The copy keeps the state before the change, against which the set that must stay
        // untouched is compared.
        const CoreData before = record;
        const testing::Outcome outcome =
            testing::Run(record, [&](CoreData& r, ChangedFieldList& list) { c.change(r, value, &list, nullptr); });
        EXPECT_EQ(TextsOf(record, c.written), texts) << c.written.front();
        // The whole list is compared, so on this record the call may record nothing beyond its
        // five members, each once and in order.
        EXPECT_EQ(outcome.changed, c.written);
        EXPECT_EQ(TextsOf(record, c.untouched), TextsOf(before, c.untouched)) << c.written.front();
    }
}

TEST(ChangeScreeningGroup, TheAnglesRulesRunButSetBackNoPartOfTheSet) {
    // Thinning stands only beside 45 degrees: the angle's rule takes it off,
    // and Thinning's own rule may not set the angle back.
    CoreData record = RecordWith({{"Thinning", "Level2"}});
    const testing::Outcome outcome = testing::Run(record, [](CoreData& r, ChangedFieldList& list) {
        // Only the angle is set. Moving it to 30 degrees makes its rule clear Thinning, and the
        // angle must still be 30 at the end.
        ChangeScreeningGroup(r, {kUnset, kUnset, MakeOptionValue<std::uint8_t>(angle::k30), kUnset, kUnsetText}, &list,
                             nullptr);
    });
    EXPECT_EQ(Get<field::ScreenAngle>(record), angle::k30);
    EXPECT_EQ(Get<field::Thinning>(record), values::Thinning::kNone);
    // OnlyThese narrows the list to these two names, so fields recorded by other rules don't
    // matter, but the angle must still come before Thinning.
    EXPECT_EQ(OnlyThese(outcome.changed, {"ScreenAngle", "Thinning"}), (Names{"ScreenAngle", "Thinning"}));
}

TEST(ChangeScreeningGroup, LeavesTheUnsetMembersAlone) {
    CoreData record = RecordWith({{"ToneCurve", "Kept"}, {"ScreenFreq", "150"}});
    const testing::Outcome outcome = testing::Run(record, [](CoreData& r, ChangedFieldList& list) {
        // Method and dot lie on either side of the unset frequency and angle, so a skipped member
        // must not shift or stop the ones after it.
        ChangeScreeningGroup(r,
                             {MakeOptionValue<std::uint8_t>(values::Screening::kTextPhoto), kUnset, kUnset,
                              MakeOptionValue<std::uint8_t>(values::ScreenDot::kEllipse), kUnsetText},
                             &list, nullptr);
    });
    EXPECT_EQ(outcome.changed, (Names{"Screening", "ScreenDot"}));
    EXPECT_EQ(GetText<field::ToneCurve>(record), "Kept");
    EXPECT_EQ(Get<field::ScreenFreq>(record), freq::k150);
    EXPECT_EQ(Get<field::Screening>(record), values::Screening::kTextPhoto);

    const CoreData before = record;
    // An empty group has all members unset and must leave the record equal to its copy.
    ChangeScreeningGroup(record, {}, nullptr, nullptr);
    EXPECT_EQ(record, before);
}

TEST(ChangeScreeningGroup, CutsALongToneCurveNameToTheFieldAndClearsItForNoName) {
    struct Case {
        std::size_t length;
        std::size_t stored;
    };
    // 252 characters are kept whole, while 253 and 600 are both cut to 252.
    for (const Case c : {Case{252, 252}, Case{253, 252}, Case{600, 252}, Case{3, 3}}) {
        // Has to be a named variable, since the group value only points at its characters.
        const std::string name(c.length, 'n');
        CoreData record = RecordWith({});
        ChangeScreeningGroup(record, {kUnset, kUnset, kUnset, kUnset, MakeOptionValue(name.c_str())}, nullptr, nullptr);
        EXPECT_EQ(GetText<field::ToneCurve>(record), name.substr(0, c.stored)) << c.length;
    }
    CoreData record = RecordWith({{"ToneCurve", "Old"}});
    // The name is set but null, so "Old" is cleared; an unset name would have kept it.
    ChangeScreeningGroup(record, {kUnset, kUnset, kUnset, kUnset, MakeOptionValue<const char*>(nullptr)}, nullptr,
                         nullptr);
    EXPECT_EQ(GetText<field::ToneCurve>(record), "");
}

TEST(ChangeScreenFreqPair, WritesBothFrequenciesOrOnlyTheSetOne) {
    CoreData record = RecordWith({{"ScreenFreq", "150"}, {"OtherScreenFreq", "150"}});
    // Both fields start at 150 and get different values, so swapped members would show.
    testing::Outcome outcome = testing::Run(record, [](CoreData& r, ChangedFieldList& list) {
        rules::ChangeScreenFreqPair(
            r, {MakeOptionValue<std::uint8_t>(freq::k120), MakeOptionValue<std::uint8_t>(freq::k100)}, &list, nullptr);
    });
    EXPECT_EQ(Get<field::ScreenFreq>(record), freq::k120);
    EXPECT_EQ(Get<field::OtherScreenFreq>(record), freq::k100);
    EXPECT_EQ(outcome.changed, (Names{"ScreenFreq", "OtherScreenFreq"}));

    // Goes on with 120 and 100 in the record. The unset first member keeps 120 and isn't recorded;
    // only the other frequency moves to 150.
    outcome = testing::Run(record, [](CoreData& r, ChangedFieldList& list) {
        rules::ChangeScreenFreqPair(r, {kUnset, MakeOptionValue<std::uint8_t>(freq::k150)}, &list, nullptr);
    });
    EXPECT_EQ(Get<field::ScreenFreq>(record), freq::k120);
    EXPECT_EQ(Get<field::OtherScreenFreq>(record), freq::k150);
    EXPECT_EQ(outcome.changed, (Names{"OtherScreenFreq"}));
}

}  // namespace
}  // namespace settings
