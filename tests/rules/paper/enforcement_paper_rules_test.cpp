// The paper enforcement pass, one row per test of the pass that can fire,
// the remedies in their order, and full bleed following the paper.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/paper/paper_enforcement.h"
#include "tests/rules/paper/paper_pass_harness.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::Diff;
using testing::FieldValue;
using testing::Names;
using testing::UnitsWith;

// Rows are filled by position. The last two members have defaults, so most rows end after the
// changed names, but a row that needs an installed unit has to write an empty list for the fields
// in progress first. An empty diff together with empty changed names means that the pass must
// leave the record alone.
struct EnforcementCase {
    const char* title;
    std::vector<FieldValue> start;
    // Each item is the field, its old value and its new value. The comparison covers the whole
    // diff, so a field that a row sets but does not list here must keep its value.
    Diff diff;
    Names changed;
    // Fields treated as being set while the pass runs. The pass may not alter them, which can
    // block a remedy as well as the last resort.
    Names inProgress = {};
    std::optional<InstallableOptions> installed = std::nullopt;
};

// Builds a fresh record for every row, so no row depends on the one before it. The checks are of
// the kind that lets the loop go on after a failure, and the title in the message tells which row
// failed.
void ExpectEnforcement(const std::vector<EnforcementCase>& cases) {
    for (const EnforcementCase& c : cases) {
        CoreData record = testing::RecordWith(c.start);
        // A row without installed units passes a null pointer, not an empty set of options.
        // Otherwise the pointer refers to the value inside the row's optional, which lives as long
        // as the list of cases.
        const testing::Outcome outcome =
            testing::RunPass(record, rules::EnforcePaperRules, c.inProgress, c.installed ? &*c.installed : nullptr);
        EXPECT_EQ(outcome.diff, c.diff) << c.title;
        EXPECT_EQ(outcome.changed, c.changed) << c.title;
        // The list of fields in progress must come back just as it was handed in, including for
        // rows where the pass changed something.
        EXPECT_EQ(outcome.inProgressAfter, c.inProgress) << c.title;
    }
}

// The installed unit decides whether some tests fire at all. Offset copies on a postcard are
// switched off with this unit, while the same settings without any unit are left unchanged in the
// next test. The staple rows need no unit to be refused.
const InstallableOptions kStapler = UnitsWith({{InstalledUnit::Stapler, 1}});
// Used for offset pages and for the three stacker output bins, which all go back to Auto on a
// postcard.
const InstallableOptions kStacker = UnitsWith({{InstalledUnit::Stacker, 1}});
// Goes with the rows for two and three holes. The four-hole row uses the multi-folder instead, and
// the stream punch row names no unit.
const InstallableOptions kPunchUnit = UnitsWith({{InstalledUnit::PunchUnit, 2}});
const InstallableOptions kMultiFolder = UnitsWith({{InstalledUnit::MultiFolder, 2}});

// Each feature on a sheet its table refuses outright, so that neither the
// feed direction nor the binding edge helps: the last resort switches the
// tested option off.
TEST(EnforcePaperRules, EachTestSwitchesItsOptionOffWhenNoRemedyHelps) {
    // The value that counts as off depends on the field: Middle for the print position, False for
    // offset output and ring binding, None for punch, staple, fold, stitch and perfect binding,
    // Off for slit and crease, Auto for the output bin. The input slot has two outcomes: Auto
    // becomes Tray1 for the custom sheet, while RollFeeder becomes Auto for TNA4W. A new row
    // therefore needs the off value of its own field.
    const std::vector<EnforcementCase> cases = {
        {"print position left on A4",
         {{"PageSize", "A4"}, {"PrintPosition", "Left"}},
         {{"PrintPosition", "Left", "Middle"}},
         {"PrintPosition"}},
        {"print position right on A4",
         {{"PageSize", "A4"}, {"PrintPosition", "Right"}},
         {{"PrintPosition", "Right", "Middle"}},
         {"PrintPosition"}},
        {"offset copies on a postcard with the stapler",
         {{"PageSize", "Postcard"}, {"OffsetCopies", "True"}},
         {{"OffsetCopies", "True", "False"}},
         {"OffsetCopies"},
         {},
         kStapler},
        {"offset pages on a postcard with a stacker",
         {{"PageSize", "Postcard"}, {"OffsetPages", "True"}},
         {{"OffsetPages", "True", "False"}},
         {"OffsetPages"},
         {},
         kStacker},
        {"two holes on a postcard",
         {{"PageSize", "Postcard"}, {"Punch", "2Holes"}},
         {{"Punch", "2Holes", "None"}},
         {"Punch"},
         {},
         kPunchUnit},
        {"three holes on A5",
         {{"PageSize", "A5"}, {"Punch", "3Holes"}},
         {{"Punch", "3Holes", "None"}},
         {"Punch"},
         {},
         kPunchUnit},
        {"four holes on A5 with the multi-folder",
         {{"PageSize", "A5"}, {"Punch", "4Holes"}},
         {{"Punch", "4Holes", "None"}},
         {"Punch"},
         {},
         kMultiFolder},
        {"stream punch on A3",
         {{"PageSize", "A3"}, {"Punch", "GBCStreampunch"}},
         {{"Punch", "GBCStreampunch", "None"}},
         {"Punch"}},
        {"one staple on a postcard",
         {{"PageSize", "Postcard"}, {"Staple", "1Staple"}},
         {{"Staple", "1Staple", "None"}},
         {"Staple"}},
        {"left staple on a postcard",
         {{"PageSize", "Postcard"}, {"Staple", "1StapleLeft"}},
         {{"Staple", "1StapleLeft", "None"}},
         {"Staple"}},
        {"right staple on a postcard",
         {{"PageSize", "Postcard"}, {"Staple", "1StapleRight"}},
         {{"Staple", "1StapleRight", "None"}},
         {"Staple"}},
        {"narrow staples on a postcard",
         {{"PageSize", "Postcard"}, {"Staple", "2StaplesNarrow"}},
         {{"Staple", "2StaplesNarrow", "None"}},
         {"Staple"}},
        {"normal staples on a postcard",
         {{"PageSize", "Postcard"}, {"Staple", "2StaplesNormal"}},
         {{"Staple", "2StaplesNormal", "None"}},
         {"Staple"}},
        {"wide staples on a postcard",
         {{"PageSize", "Postcard"}, {"Staple", "2StaplesWide"}},
         {{"Staple", "2StaplesWide", "None"}},
         {"Staple"}},
        {"Z fold 1 with one staple on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold1"}, {"Staple", "1Staple"}},
         {{"Fold", "ZFold1", "None"}},
         {"Fold"}},
        {"Z fold 1 with a left staple on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold1"}, {"Staple", "1StapleLeft"}},
         {{"Fold", "ZFold1", "None"}},
         {"Fold"}},
        {"Z fold 1 with a right staple on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold1"}, {"Staple", "1StapleRight"}},
         {{"Fold", "ZFold1", "None"}},
         {"Fold"}},
        {"Z fold 1 with narrow staples on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold1"}, {"Staple", "2StaplesNarrow"}},
         {{"Fold", "ZFold1", "None"}},
         {"Fold"}},
        {"Z fold 1 with normal staples on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold1"}, {"Staple", "2StaplesNormal"}},
         {{"Fold", "ZFold1", "None"}},
         {"Fold"}},
        {"Z fold 1 with wide staples on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold1"}, {"Staple", "2StaplesWide"}},
         {{"Fold", "ZFold1", "None"}},
         {"Fold"}},
        {"Z fold 2 with one staple on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold2"}, {"Staple", "1Staple"}},
         {{"Fold", "ZFold2", "None"}},
         {"Fold"}},
        {"Z fold 2 with a left staple on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold2"}, {"Staple", "1StapleLeft"}},
         {{"Fold", "ZFold2", "None"}},
         {"Fold"}},
        {"Z fold 2 with a right staple on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold2"}, {"Staple", "1StapleRight"}},
         {{"Fold", "ZFold2", "None"}},
         {"Fold"}},
        {"Z fold 2 with narrow staples on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold2"}, {"Staple", "2StaplesNarrow"}},
         {{"Fold", "ZFold2", "None"}},
         {"Fold"}},
        {"Z fold 2 with normal staples on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold2"}, {"Staple", "2StaplesNormal"}},
         {{"Fold", "ZFold2", "None"}},
         {"Fold"}},
        {"Z fold 2 with wide staples on B5",
         {{"PageSize", "B5"}, {"Fold", "ZFold2"}, {"Staple", "2StaplesWide"}},
         {{"Fold", "ZFold2", "None"}},
         {"Fold"}},
        {"Z fold 1 on ISOB4", {{"PageSize", "ISOB4"}, {"Fold", "ZFold1"}}, {{"Fold", "ZFold1", "None"}}, {"Fold"}},
        {"Z fold 2 on ISOB4", {{"PageSize", "ISOB4"}, {"Fold", "ZFold2"}}, {{"Fold", "ZFold2", "None"}}, {"Fold"}},
        {"center fold on A5", {{"PageSize", "A5"}, {"Fold", "CenterFold"}}, {{"Fold", "CenterFold", "None"}}, {"Fold"}},
        {"letter fold on A5", {{"PageSize", "A5"}, {"Fold", "LetterFold"}}, {{"Fold", "LetterFold", "None"}}, {"Fold"}},
        {"zigzag on A5", {{"PageSize", "A5"}, {"Fold", "ZigZag"}}, {{"Fold", "ZigZag", "None"}}, {"Fold"}},
        {"double parallel on A5",
         {{"PageSize", "A5"}, {"Fold", "DoubleParallel"}},
         {{"Fold", "DoubleParallel", "None"}},
         {"Fold"}},
        {"gate fold on A5", {{"PageSize", "A5"}, {"Fold", "GateFold"}}, {{"Fold", "GateFold", "None"}}, {"Fold"}},
        {"multi letter fold on A3",
         {{"PageSize", "A3"}, {"Fold", "MultiLetterFold"}},
         {{"Fold", "MultiLetterFold", "None"}},
         {"Fold"}},
        {"multi center fold on A5",
         {{"PageSize", "A5"}, {"Fold", "MultiCenterFold"}},
         {{"Fold", "MultiCenterFold", "None"}},
         {"Fold"}},
        {"slit first only on A5",
         {{"PageSize", "A5"}, {"Slit", "FirstOnly"}},
         {{"Slit", "FirstOnly", "Off"}},
         {"Slit"}},
        {"slit all on A5", {{"PageSize", "A5"}, {"Slit", "All"}}, {{"Slit", "All", "Off"}}, {"Slit"}},
        {"one crease on A5", {{"PageSize", "A5"}, {"Crease", "1Piece"}}, {{"Crease", "1Piece", "Off"}}, {"Crease"}},
        {"two creases on A5", {{"PageSize", "A5"}, {"Crease", "2Pieces"}}, {{"Crease", "2Pieces", "Off"}}, {"Crease"}},
        {"three creases on A5",
         {{"PageSize", "A5"}, {"Crease", "3Pieces"}},
         {{"Crease", "3Pieces", "Off"}},
         {"Crease"}},
        {"four creases on A5", {{"PageSize", "A5"}, {"Crease", "4Pieces"}}, {{"Crease", "4Pieces", "Off"}}, {"Crease"}},
        {"four stitches without slit on A4",
         {{"PageSize", "A4"}, {"Stitch", "4Positions"}},
         {{"Stitch", "4Positions", "None"}},
         {"Stitch"}},
        {"four stitches with slit all on A4: the slit stays",
         {{"PageSize", "A4"}, {"Stitch", "4Positions"}, {"Slit", "All"}},
         {{"Stitch", "4Positions", "None"}},
         {"Stitch"}},
        {"four stitches with slit first only on A4: the slit stays",
         {{"PageSize", "A4"}, {"Stitch", "4Positions"}, {"Slit", "FirstOnly"}},
         {{"Stitch", "4Positions", "None"}},
         {"Stitch"}},
        {"two stitches on A5",
         {{"PageSize", "A5"}, {"Stitch", "2Positions"}},
         {{"Stitch", "2Positions", "None"}},
         {"Stitch"}},
        {"blank perfect binding on a postcard",
         {{"PageSize", "Postcard"}, {"PerfectBindMode", "Blank"}},
         {{"PerfectBindMode", "Blank", "None"}},
         {"PerfectBindMode"}},
        {"1in1 portrait perfect binding on a postcard",
         {{"PageSize", "Postcard"}, {"PerfectBindMode", "1In1Portrait"}},
         {{"PerfectBindMode", "1In1Portrait", "None"}},
         {"PerfectBindMode"}},
        {"1in1 landscape perfect binding on a postcard",
         {{"PageSize", "Postcard"}, {"PerfectBindMode", "1In1Landscape"}},
         {{"PerfectBindMode", "1In1Landscape", "None"}},
         {"PerfectBindMode"}},
        {"2in1 perfect binding on a postcard",
         {{"PageSize", "Postcard"}, {"PerfectBindMode", "2In1"}},
         {{"PerfectBindMode", "2In1", "None"}},
         {"PerfectBindMode"}},
        {"3in1 perfect binding on a postcard",
         {{"PageSize", "Postcard"}, {"PerfectBindMode", "3In1"}},
         {{"PerfectBindMode", "3In1", "None"}},
         {"PerfectBindMode"}},
        {"ring binding, first side inside, on A3",
         {{"PageSize", "A3"}, {"RingBinding", "True"}, {"PrintedSideFirst", "Inside"}},
         {{"RingBinding", "True", "False"}},
         {"RingBinding"}},
        {"ring binding, last side outside, on A3",
         {{"PageSize", "A3"}, {"RingBinding", "True"}, {"PrintedSideFirst", "Outside"}, {"PrintedSideLast", "Outside"}},
         {{"RingBinding", "True", "False"}},
         {"RingBinding"}},
        {"ring binding, first side outside, on A3",
         {{"PageSize", "A3"}, {"RingBinding", "True"}, {"PrintedSideFirst", "Outside"}, {"PrintedSideLast", "Inside"}},
         {{"RingBinding", "True", "False"}},
         {"RingBinding"}},
        {"first stacker on a postcard",
         {{"PageSize", "Postcard"}, {"OutputBin", "Stacker1Main"}},
         {{"OutputBin", "Stacker1Main", "Auto"}},
         {"OutputBin"},
         {},
         kStacker},
        {"second stacker on a postcard",
         {{"PageSize", "Postcard"}, {"OutputBin", "Stacker2Main"}},
         {{"OutputBin", "Stacker2Main", "Auto"}},
         {"OutputBin"},
         {},
         kStacker},
        {"third stacker on a postcard",
         {{"PageSize", "Postcard"}, {"OutputBin", "Stacker3Main"}},
         {{"OutputBin", "Stacker3Main", "Auto"}},
         {"OutputBin"},
         {},
         kStacker},
        {"multi-folder main bin on a postcard",
         {{"PageSize", "Postcard"}, {"OutputBin", "MultiFoldMain"}},
         {{"OutputBin", "MultiFoldMain", "Auto"}},
         {"OutputBin"}},
        {"multi-folder sub bin on a postcard",
         {{"PageSize", "Postcard"}, {"OutputBin", "MultiFoldSub"}},
         {{"OutputBin", "MultiFoldSub", "Auto"}},
         {"OutputBin"}},
        {"Auto tray with a custom sheet",
         {{"PageSize", "#36"},
          {"PageSizeType", "BuiltInCustomSize"},
          {"CustomPageSizeWidth", "1234567"},
          {"CustomPageSizeHeight", "2345678"},
          {"InputSlot", "Auto"}},
         {{"InputSlot", "Auto", "Tray1"}},
         {"InputSlot"}},
        {"roll feeder with a wide paper",
         {{"PageSize", "TNA4W"}, {"InputSlot", "RollFeeder"}},
         {{"InputSlot", "RollFeeder", "Auto"}},
         {"InputSlot"}},
    };
    // Where a row combines two features, only one of them may go. Z fold 1 with wide staples on B5
    // loses the fold and keeps the staples, and four stitches with a slit on A4 lose the stitches
    // and keep the slit. Ring binding is dropped without touching the printed side settings.
    // Listing the second feature in the diff would turn these rows into a different rule.
    ExpectEnforcement(cases);
}

// Covers the two ways in which the pass ends without a change: the sheet takes the feature, or
// every field that could be altered is in progress.
TEST(EnforcePaperRules, AnAcceptedSheetOrARefusalInProgressChangesNothing) {
    // Most rows are the counterpart of one that does change something. The left staple on a
    // postcard and Z fold 1 with wide staples on B5 are both altered in the test above, and stay
    // here only because the refused option is in progress. With the fold in progress the staples
    // are not dropped in its place. In the A3 row both names are needed: with FeedDir alone in
    // progress, the staples would be switched off, as the next test shows.
    const std::vector<EnforcementCase> cases = {
        {"A4 takes two staples fed either way",
         {{"PageSize", "A4"}, {"Staple", "2StaplesWide"}, {"FeedDir", "LongEdge"}},
         {},
         {}},
        {"offset output without stapler or stacker", {{"PageSize", "Postcard"}, {"OffsetCopies", "True"}}, {}, {}},
        {"a staple in progress stays on a postcard",
         {{"PageSize", "Postcard"}, {"Staple", "1StapleLeft"}},
         {},
         {},
         {"Staple"}},
        {"a fold in progress keeps the fold and the staples",
         {{"PageSize", "B5"}, {"Fold", "ZFold1"}, {"Staple", "2StaplesWide"}},
         {},
         {},
         {"Fold"}},
        {"the feed direction and the staple in progress",
         {{"PageSize", "A3"}, {"Orientation", "Land"}, {"FeedDir", "LongEdge"}, {"Staple", "2StaplesWide"}},
         {},
         {},
         {"FeedDir", "Staple"}},
    };
    ExpectEnforcement(cases);
}

// A3 takes two staples only fed short edge first; turned to landscape with
// the left binding edge, the device would feed it so.
TEST(EnforcePaperRules, TheFeedDirectionThenTheBindingEdgeAreTriedBeforeTheLastResort) {
    // Shared by the first two rows below, which differ only in what is in progress, so the
    // different outcomes come from that alone.
    const std::vector<FieldValue> a3 = {
        {"PageSize", "A3"}, {"Orientation", "Land"}, {"FeedDir", "LongEdge"}, {"Staple", "2StaplesWide"}};
    // A5 2-up lies landscape; it takes two staples only fed long edge first,
    // which the top binding edge gives.
    const std::vector<FieldValue> a5 = {
        {"PageSize", "A5"}, {"NUpCount", "2"}, {"Binding", "Left"}, {"Staple", "2StaplesWide"}};
    // The remedies run from mild to severe. For A3, FeedDir goes from LongEdge to Auto and the
    // staples stay; with FeedDir in progress, the staples become None. For A5, Binding goes from
    // Left to Top and the staples stay; with Binding in progress, the staples become None. Layout
    // in progress does not block the binding remedy, but PageSize in progress does away with its
    // effect, since the suggestion then equals the edge already set.
    const std::vector<EnforcementCase> cases = {
        {"feed direction left to the device", a3, {{"FeedDir", "LongEdge", "Auto"}}, {"FeedDir"}},
        {"feed direction in progress: no remedy", a3, {{"Staple", "2StaplesWide", "None"}}, {"Staple"}, {"FeedDir"}},
        {"the other binding edge", a5, {{"Binding", "Left", "Top"}}, {"Binding"}},
        {"layout in progress: still the other binding edge", a5, {{"Binding", "Left", "Top"}}, {"Binding"}, {"Layout"}},
        {"binding in progress: no remedy", a5, {{"Staple", "2StaplesWide", "None"}}, {"Staple"}, {"Binding"}},
        // The binding that suits portrait A5 is the side edge it has.
        {"page size in progress: the suggested binding is the current one",
         a5,
         {{"Staple", "2StaplesWide", "None"}},
         {"Staple"},
         {"PageSize"}},
    };
    // A row whose remedy works lists no staple change, so it also checks that the pass stops there
    // and does not go on to the last resort.
    ExpectEnforcement(cases);
}

// One pass has to deal with both refusals: switching off the first feature must not end the pass
// before the second has been tested.
TEST(EnforcePaperRules, EveryRefusedFeatureIsSwitchedOffInTheTestOrder) {
    // The two expected lists name the fields in opposite orders. The changed names start with
    // PrintPosition, which is the order meant by the name of this test, while the diff starts with
    // Staple. Keep them apart when adding a row, because the order of the diff says nothing about
    // which feature was handled first.
    const std::vector<EnforcementCase> cases = {
        {"print position and staple on a postcard",
         {{"PageSize", "Postcard"}, {"PrintPosition", "Left"}, {"Staple", "1Staple"}},
         {{"Staple", "1Staple", "None"}, {"PrintPosition", "Left", "Middle"}},
         {"PrintPosition", "Staple"}},
    };
    ExpectEnforcement(cases);
}

// With the target on Auto the page size decides: SRA3 and TNA4W turn full bleed off, TNA4Tab2
// turns it on. With another target the sheet to print on counts, and the page size can still
// matter: TNA4W as target turns full bleed on for an A4 page but off for a TNA3W page. A4 on A3
// requires neither value, so both True and False stay.
TEST(SyncFullBleedWithPaper, SetsWhatPageSizeAndTargetRequireUnlessInProgress) {
    struct Case {
        const char* pageSize;
        const char* target;
        const char* fullBleed;
        Names inProgress;
        // The final value of the field, not a change. It may equal the starting value, and the
        // loop then expects an empty diff.
        const char* expected;
    };
    // The last row repeats the settings of the first with FullBleed in progress, and the value
    // stays True where the first row ends at False.
    const Case cases[] = {
        {"A4", "SRA3", "True", {}, "False"},     {"A4", "TNA4W", "False", {}, "True"},
        {"TNA3W", "TNA4W", "True", {}, "False"}, {"A4", "TNA4Tab1", "False", {}, "True"},
        {"SRA3", "Auto", "True", {}, "False"},   {"TNA4Tab2", "Auto", "False", {}, "True"},
        {"TNA4W", "Auto", "True", {}, "False"},  {"A4", "A3", "True", {}, "True"},
        {"A4", "A3", "False", {}, "False"},      {"A4", "SRA3", "True", {"FullBleed"}, "True"},
    };
    for (const Case& c : cases) {
        CoreData record =
            testing::RecordWith({{"PageSize", c.pageSize}, {"TargetPaperSize", c.target}, {"FullBleed", c.fullBleed}});
        const testing::Outcome outcome = testing::RunPass(record, rules::SyncFullBleedWithPaper, c.inProgress);
        // One side has to be a std::string, since comparing two char pointers would compare
        // addresses instead of the text.
        const bool changes = std::string(c.fullBleed) != c.expected;
        // Derived from the row so that the table needs no diffs. For A4 on SRA3, True against
        // False gives one item, FullBleed from True to False. For A4 on A3, True against True
        // gives an empty diff and no changed names, which checks that the pass does not report a
        // value it left as it was.
        const Diff expected = changes ? Diff{{"FullBleed", c.fullBleed, c.expected}} : Diff{};
        EXPECT_EQ(outcome.diff, expected) << c.pageSize << " / " << c.target;
        EXPECT_EQ(outcome.changed, changes ? Names{"FullBleed"} : Names{}) << c.pageSize << " / " << c.target;
    }
}

// Goes through a change of the target paper instead of calling the passes directly, and so checks
// that this change sets off both of them. The page size stays A4 throughout, so what is refused
// here is refused because of the new target.
TEST(SetTargetPaperSize, ReEnforcesThePaperRulesAndFullBleed) {
    CoreData record = testing::RecordWith({{"PageSize", "A4"}, {"Staple", "1Staple"}, {"FullBleed", "True"}});
    const testing::Outcome outcome = testing::Change(record, {"TargetPaperSize", "Postcard"});
    // A4 by itself gives no reason to drop the staple; the postcard as target does. FullBleed was
    // True and is missing from the diff, so it must still be True. The extra parentheses keep the
    // macro from splitting the braced list at its commas.
    EXPECT_EQ(outcome.diff, (Diff{{"TargetPaperSize", "Auto", "Postcard"}, {"Staple", "1Staple", "None"}}));
    EXPECT_EQ(outcome.changed, (Names{"TargetPaperSize", "Staple"}));

    // A second record, because the first one already has a postcard as its target and has lost its
    // staple. SRA3 as target switches full bleed off, as in the first row of the table above.
    CoreData sra3 = testing::RecordWith({{"PageSize", "A4"}, {"FullBleed", "True"}});
    const testing::Outcome bleed = testing::Change(sra3, {"TargetPaperSize", "SRA3"});
    EXPECT_EQ(bleed.diff, (Diff{{"TargetPaperSize", "Auto", "SRA3"}, {"FullBleed", "True", "False"}}));
    EXPECT_EQ(bleed.changed, (Names{"TargetPaperSize", "FullBleed"}));
}

// With SRA3 as page size, the sync would turn True back to False, as the table above shows for the
// Auto target. The field being set has to win, otherwise the setter would undo its own change and
// the diff would be empty.
TEST(SetFullBleed, KeepsTheValueBeingSetAgainstThePaper) {
    CoreData record = testing::RecordWith({{"PageSize", "SRA3"}, {"FullBleed", "False"}});
    const testing::Outcome outcome = testing::CallSetter(record, {"FullBleed", "True"});
    EXPECT_EQ(outcome.diff, (Diff{{"FullBleed", "False", "True"}}));
    // Only the field itself is reported, so setting it must not alter the page size or the target
    // to make them fit.
    EXPECT_EQ(outcome.changed, Names{"FullBleed"});
}

}  // namespace
}  // namespace settings
