/*
 * Checks how a requested fold, alone or grouped with direction, stitch and trim, is accepted or
 * refused against the installed units, and what it leaves in a record. One table of folds drives
 * both the yes-or-no test and the change itself, so the two are held to the same answer. A second
 * table runs whole fold groups and expects the resulting fold fields and the names recorded as
 * changed. Units reach the rules through Installed and PointerTo, which keep a null pointer for no
 * options apart from options with no unit listed. The booklet condition at the end looks at layout
 * and crease alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/layer/change_entry_points.h"
#include "rules/layer/fold_group_change.h"
#include "rules/units/fold_value_allowed.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/layer/change_entry_points_harness.h"
#include "tests/rules/rules_harness.h"

using rules::ChangedFieldList;
using rules::ChangeFoldGroup;
using rules::kBookletFold;
using rules::MakeOptionValue;
using rules::OptionValue;

namespace settings {
namespace {

using testing::FieldText;
using testing::FieldValue;
using testing::Names;
using testing::OnlyThese;
using testing::RecordWith;
using testing::UnitsWith;
using Unit = InstalledUnit;
using Units = std::vector<std::pair<Unit, std::uint8_t>>;

namespace fold = values::Fold;

// A value-initialised option value counts as not set: as a fold it is refused, and in a fold group
// it leaves its field as it was.
constexpr OptionValue<std::uint8_t> kUnset{};

// Known units with the given bytes; none at all stands for no installed
// options.
std::optional<InstallableOptions> Installed(const std::optional<Units>& units) {
    // No options and an empty unit list lead to different answers, so they must not be merged
    // here: a gate fold passes with nullopt and is refused with Units{}.
    if (!units) return std::nullopt;
    InstallableOptions installed = UnitsWith({});
    for (const auto& [unit, value] : *units) installed.Set(unit, value);
    return installed;
}

// The pointer reaches into the caller's optional and is good only while that object lives. The
// tests therefore hold the result of Installed in a named local first; a pointer kept from a
// temporary would dangle.
const InstallableOptions* PointerTo(const std::optional<InstallableOptions>& installed) {
    return installed ? &*installed : nullptr;
}

// A row serves both FoldValueAllowed and ChangeFold, so a row added for one has to hold for the
// other too.
struct FoldTestCase {
    OptionValue<std::uint8_t> fold;
    std::optional<Units> units;
    bool allowed;
};

// A gate fold passes with the multi-folder but not with the saddle unit. A multi-center fold is
// the reverse: the saddle stitcher or the saddle unit will do, the multi-folder will not. Value 12
// passes with the multi-folder or the saddle unit, but not with neither. Only None passes with an
// empty unit list, and an unset value fails even with three units present.
const std::vector<FoldTestCase> kFoldTestCases = {
    {kUnset, std::nullopt, false},
    {kUnset, Units{{Unit::MultiFolder, 1}, {Unit::SaddleStitcher, 1}, {Unit::SaddleUnit, 1}}, false},
    {MakeOptionValue<std::uint8_t>(fold::kNone), Units{}, true},
    {MakeOptionValue<std::uint8_t>(fold::kGateFold), std::nullopt, true},
    {MakeOptionValue<std::uint8_t>(fold::kGateFold), Units{}, false},
    {MakeOptionValue<std::uint8_t>(fold::kGateFold), Units{{Unit::MultiFolder, 1}}, true},
    {MakeOptionValue<std::uint8_t>(fold::kGateFold), Units{{Unit::SaddleUnit, 1}}, false},
    {MakeOptionValue<std::uint8_t>(fold::kCenterFold), Units{{Unit::MultiFolder, 2}}, true},
    {MakeOptionValue<std::uint8_t>(fold::kMultiCenterFold), Units{{Unit::SaddleUnit, 1}}, true},
    {MakeOptionValue<std::uint8_t>(fold::kMultiCenterFold), Units{{Unit::SaddleStitcher, 1}}, true},
    {MakeOptionValue<std::uint8_t>(fold::kMultiCenterFold), Units{{Unit::MultiFolder, 1}}, false},
    {MakeOptionValue<std::uint8_t>(fold::kMultiLetterFold), Units{{Unit::SaddleStitcher, 2}}, true},
    {MakeOptionValue<std::uint8_t>(12), Units{{Unit::SaddleUnit, 1}}, true},
    {MakeOptionValue<std::uint8_t>(12), Units{{Unit::MultiFolder, 1}}, true},
    {MakeOptionValue<std::uint8_t>(12), Units{}, false},
};

// Rows have no title, so this text identifies them in a failure message. Value 12 reads "Fold #12
// without units" for no options and "Fold #12 with" for an empty list; each listed unit then adds
// its enum number, an equals sign and its value.
std::string Describe(const FoldTestCase& c) {
    std::string text = c.fold.unset ? "unset" : "Fold #" + std::to_string(c.fold.value);
    if (!c.units) return text + " without units";
    text += " with";
    for (const auto& [unit, value] : *c.units)
        text += " " + std::to_string(static_cast<int>(unit)) + "=" + std::to_string(value);
    return text;
}

TEST(FoldValueAllowed, FoldsNeedTheirUnitsAndAnUnsetValueIsAlwaysRefused) {
    for (const FoldTestCase& c : kFoldTestCases) {
        const std::optional<InstallableOptions> installed = Installed(c.units);
        EXPECT_EQ(rules::FoldValueAllowed(c.fold, PointerTo(installed)), c.allowed) << Describe(c);
    }
}

TEST(ChangeFold, StoresAFoldAndRunsItsRulesExactlyWhenTheFoldTestAllowsIt) {
    for (const FoldTestCase& c : kFoldTestCases) {
        const std::optional<InstallableOptions> installed = Installed(c.units);
        CoreData record = RecordWith({{"Fold", "ZigZag"}, {"Staple", "1StapleLeft"}});
        // The whole record is kept, so a refused fold that touched any field, not just Fold, fails
        // the comparison below.
        const CoreData before = record;
        ChangedFieldList changes;
        rules::ChangeFold(record, c.fold, &changes, PointerTo(installed));
        if (c.allowed) {
            EXPECT_EQ(Get<field::Fold>(record), c.fold.value) << Describe(c);
            // Which fields the rules record depends on the fold, so the shared table asks only
            // that something was listed.
            EXPECT_FALSE(changes.Empty()) << Describe(c);
        } else {
            EXPECT_EQ(record, before) << Describe(c);
            EXPECT_TRUE(changes.Empty()) << Describe(c);
        }
    }
}

// Marks the byte as set, which keeps a part whose value is 0 distinct from kUnset.
OptionValue<std::uint8_t> Part(std::uint8_t value) { return MakeOptionValue(value); }

// A fold group change on a record with the given fields, and the four fold
// fields it leaves with the ones of them it recorded as changed.
struct FoldGroupCase {
    const char* title;
    std::vector<FieldValue> start;
    // The parts stand in the order fold, direction, stitch, trim. An empty value leaves all four
    // unset, as in the row where no part is set.
    rules::FoldGroupValue value;
    std::optional<Units> units;
    std::vector<std::string> after;  // Fold, FoldDirection, Stitch, Trim
    // Holds names of the four fold fields only; changes the rules make elsewhere are filtered out
    // before the comparison.
    Names recorded;
};

// The order matters: FoldFieldsOf reads the fields in it, and the result is compared element by
// element with the after column.
const Names kFoldFields{"Fold", "FoldDirection", "Stitch", "Trim"};

// Each part is judged on its own, and a refused part keeps its start value without stopping the
// rest. The booklet value asks for MultiCenterFold, Outside, 2Positions and True: with only the
// multi-folder just Outside is written, and with only the saddle unit all but the trim. For
// 4Positions a stitcher or saddle unit of value 2 is enough by itself, yet a saddle unit of value
// 1 blocks it even beside a stitcher of value 2. Inside and Trim False, which ask for less, pass
// with no unit.
const std::vector<FoldGroupCase> kFoldGroupCases = {
    {"booklet with a saddle stitcher",
     {},
     kBookletFold,
     Units{{Unit::SaddleStitcher, 1}},
     {"MultiCenterFold", "Outside", "2Positions", "True"},
     kFoldFields},
    {"booklet without installed options",
     {},
     kBookletFold,
     std::nullopt,
     {"MultiCenterFold", "Outside", "2Positions", "True"},
     kFoldFields},
    {"booklet with only the multi-folder",
     {},
     kBookletFold,
     Units{{Unit::MultiFolder, 1}},
     {"None", "Outside", "None", "False"},
     {"FoldDirection"}},
    {"booklet with only the saddle unit",
     {},
     kBookletFold,
     Units{{Unit::SaddleUnit, 1}},
     {"MultiCenterFold", "Outside", "2Positions", "False"},
     {"Fold", "FoldDirection", "Stitch"}},
    {"no part set", {{"Fold", "CenterFold"}}, {}, std::nullopt, {"CenterFold", "Inside", "None", "False"}, {}},
    {"an unset fold is never written",
     {{"Fold", "MultiCenterFold"}},
     {kUnset, kUnset, kUnset, Part(values::Trim::kTrue)},
     std::nullopt,
     {"MultiCenterFold", "Inside", "None", "True"},
     {"Trim"}},
    {"the parts are not set back by the fold's rules",
     {},
     {Part(fold::kCenterFold), Part(values::FoldDirection::kOutside), Part(values::Stitch::k2Positions),
      Part(values::Trim::kTrue)},
     std::nullopt,
     {"CenterFold", "Outside", "2Positions", "True"},
     kFoldFields},
    {"FoldDirection Inside needs no unit",
     {{"FoldDirection", "Outside"}},
     {kUnset, Part(values::FoldDirection::kInside), kUnset, kUnset},
     Units{},
     {"None", "Inside", "None", "False"},
     {"FoldDirection"}},
    {"FoldDirection Outside needs a folding unit",
     {},
     {kUnset, Part(values::FoldDirection::kOutside), kUnset, kUnset},
     Units{},
     {"None", "Inside", "None", "False"},
     {}},
    {"Stitch 4Positions with a saddle stitcher of kind 2",
     {{"Fold", "MultiCenterFold"}},
     {kUnset, kUnset, Part(values::Stitch::k4Positions), kUnset},
     Units{{Unit::SaddleStitcher, 2}},
     {"MultiCenterFold", "Inside", "4Positions", "False"},
     {"Stitch"}},
    {"Stitch 4Positions with a saddle unit of kind 2",
     {{"Fold", "MultiCenterFold"}},
     {kUnset, kUnset, Part(values::Stitch::k4Positions), kUnset},
     Units{{Unit::SaddleUnit, 2}},
     {"MultiCenterFold", "Inside", "4Positions", "False"},
     {"Stitch"}},
    {"Stitch 4Positions with a saddle stitcher of kind 1",
     {{"Fold", "MultiCenterFold"}},
     {kUnset, kUnset, Part(values::Stitch::k4Positions), kUnset},
     Units{{Unit::SaddleStitcher, 1}},
     {"MultiCenterFold", "Inside", "None", "False"},
     {}},
    {"Stitch 4Positions with either unit of kind 1",
     {{"Fold", "MultiCenterFold"}},
     {kUnset, kUnset, Part(values::Stitch::k4Positions), kUnset},
     Units{{Unit::SaddleStitcher, 2}, {Unit::SaddleUnit, 1}},
     {"MultiCenterFold", "Inside", "None", "False"},
     {}},
    {"Trim needs the saddle stitcher",
     {{"Fold", "MultiCenterFold"}},
     {kUnset, kUnset, kUnset, Part(values::Trim::kTrue)},
     Units{{Unit::SaddleUnit, 1}},
     {"MultiCenterFold", "Inside", "None", "False"},
     {}},
    {"Trim False needs no unit",
     {{"Fold", "MultiCenterFold"}, {"Trim", "True"}},
     {kUnset, kUnset, kUnset, Part(values::Trim::kFalse)},
     Units{},
     {"MultiCenterFold", "Inside", "None", "False"},
     {"Trim"}},
};

std::vector<std::string> FoldFieldsOf(const CoreData& record) {
    std::vector<std::string> values;
    for (const std::string& name : kFoldFields) values.push_back(FieldText(record, testing::FieldNamed(name)));
    return values;
}

TEST(ChangeFoldGroup, WritesTheSetPartsTheUnitsGiveAndLeavesTheOthers) {
    for (const FoldGroupCase& c : kFoldGroupCases) {
        const std::optional<InstallableOptions> installed = Installed(c.units);
        CoreData record = RecordWith(c.start);
        const testing::Outcome outcome = testing::Run(record, [&](CoreData& r, ChangedFieldList& list) {
            ChangeFoldGroup(r, c.value, &list, PointerTo(installed));
        });
        EXPECT_EQ(FoldFieldsOf(record), c.after) << c.title;
        // The rules of a written part may also change fields outside the group, such as Staple in
        // the next test. Filtering the list keeps those side effects out of the table.
        EXPECT_EQ(OnlyThese(outcome.changed, kFoldFields), c.recorded) << c.title;
    }
}

TEST(ChangeFoldGroup, RunsTheRulesOfThePartsItWrites) {
    CoreData record = RecordWith({{"Staple", "1StapleLeft"}});
    // The stapler is present so that a missing unit cannot be the reason why the staple goes; that
    // leaves the fold's own rules.
    const InstallableOptions installed = UnitsWith({{Unit::SaddleStitcher, 1}, {Unit::Stapler, 1}});
    const testing::Outcome outcome = testing::Run(
        record, [&](CoreData& r, ChangedFieldList& list) { ChangeFoldGroup(r, kBookletFold, &list, &installed); });
    // A multi-sheet fold takes the staples off.
    EXPECT_EQ(FieldText(record, testing::FieldNamed("Staple")), "None");
    // The staple must be listed as well as removed, or a caller that relies on the list would miss
    // the side effect.
    EXPECT_EQ(OnlyThese(outcome.changed, {"Fold", "Staple"}), (Names{"Fold", "Staple"}));
}

// Both pointers may be null. The fields must end as in the table's booklet row without installed
// options, so leaving out the list changes only what is reported.
TEST(ChangeFoldGroup, ChangesTheRecordWithoutACallersList) {
    CoreData record = RecordWith({});
    ChangeFoldGroup(record, kBookletFold, nullptr, nullptr);
    EXPECT_EQ(FoldFieldsOf(record), (std::vector<std::string>{"MultiCenterFold", "Outside", "2Positions", "True"}));
}

struct BookletCase {
    const char* layout;
    const char* crease;
    bool applies;
};

TEST(BookletFoldApplies, OnlyABookletWithoutCreasesOrOneCrease) {
    // Both conditions have to hold. Booklet fails with 2Pieces or 4Pieces, while None, AdhBinding
    // and 2in1 fail even with a crease setting that Booklet accepts.
    const BookletCase cases[] = {
        {"Booklet", "Off", true},      {"Booklet", "1Piece", true}, {"Booklet", "2Pieces", false},
        {"Booklet", "4Pieces", false}, {"None", "Off", false},      {"AdhBinding", "1Piece", false},
        {"2in1", "Off", false},
    };
    for (const BookletCase& c : cases)
        EXPECT_EQ(rules::BookletFoldApplies(RecordWith({{"Layout", c.layout}, {"Crease", c.crease}})), c.applies)
            << c.layout << " with crease " << c.crease;
}

}  // namespace
}  // namespace settings
