// The fold: what each fold value switches off, forces, checks on the sheet
// and checks on the input tray's media, one fold value per test from the
// summary of the fold rules; then the cases where the order of the rules,
// the fields in progress and the installed units decide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::Diff;
using testing::ExpectCase;
using testing::ExpectCases;
using testing::FieldValue;
using testing::Names;
using testing::RuleCase;

// A job with every option on that some fold switches off, in values that
// some fold clears, and a crease side that fits its output order.
const std::vector<FieldValue> kEverythingOn = {
    {"PageSize", "A4"},
    {"Staple", "1Staple"},
    {"Punch", "GBCStreampunch"},
    {"Stitch", "2Positions"},
    {"Trim", "True"},
    {"RingBinding", "True"},
    {"FaceUp", "False"},
    {"NTo1", "True"},
    {"Collate", "Group"},
    {"OffsetCopies", "True"},
    {"OffsetPages", "True"},
    {"PIFrontCoverTray", "PFUTray1"},
    {"FrontCoverTray", "Tray2"},
    {"PIBackCoverTray", "PFUTray2"},
    {"BackCoverTray", "Tray3"},
    {"ChapterMode", "True"},
    {"OutputBin", "MultiFoldSub"},
    {"PerfectBindMode", "Blank"},
    {"Crease", "3Pieces"},
    {"CreaseSide", "Back"},
    {"Slit", "FirstOnly"},
    {"Rotate180", "True"},
    {"FoldDirection", "Inside"},
};

// One row of the summary of the fold rules: from the job with everything
// on (and the row's own start values), which options the fold switches off
// or forces (perfect binding going off takes its slit and crease with it, so
// only the Z-folds, which keep perfect binding, start with those); the
// target paper with which it answers a page size that its paper rules
// refuse; and a media of Tray1 that its media rules refuse, for which
// `fallback` gives way while the tray is being set, and the tray the job
// ends on when the tray is free.
struct FoldSummary {
    // Ends up in the test name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires. It differs from `fold` where two rows share a fold, as
    // with MultiLetterFoldCreased and MultiLetterFold.
    std::string name;
    std::string fold;
    // Loaded behind the shared start values to override them. A row that overrides a field of
    // kEverythingOn must also name that field in `after`: the first test checks both entries, and
    // without an expected value they would ask for two different results.
    std::vector<FieldValue> start;
    // Lists only what the fold changes or forces. A loaded field that is not named here is
    // expected to keep its start value, so leaving one out is a claim too.
    std::vector<FieldValue> after;
    const char* refusedPage;
    // "Auto" in the row of no fold means that the target paper is not touched.
    const char* target;
    std::vector<FieldValue> refusedMedia;
    // The field that gives way and the value it takes: the fold itself, or the crease alone in the
    // rows whose media is refused because of the crease.
    FieldValue fallback;
    const char* trayWhenFree;
};

// GoogleTest finds this overload by the argument's namespace and prints the row's name in
// failures, where it would otherwise dump the bytes of the struct.
void PrintTo(const FoldSummary& row, std::ostream* os) { *os << row.name; }

// Shared by the five sheet folds. OutputBin is missing because only the center fold sends it to
// Auto; under the other four the job must stay on MultiFoldSub. Collate is missing as well, so
// Group has to survive.
const std::vector<FieldValue> kSheetFoldOff = {
    {"Staple", "None"},
    {"Punch", "None"},
    {"Stitch", "None"},
    {"Trim", "False"},
    {"RingBinding", "False"},
    {"FaceUp", "True"},
    {"NTo1", "False"},
    {"OffsetCopies", "False"},
    {"OffsetPages", "False"},
    {"PIFrontCoverTray", "None"},
    {"FrontCoverTray", "None"},
    {"PIBackCoverTray", "None"},
    {"BackCoverTray", "None"},
    {"ChapterMode", "False"},
    {"PerfectBindMode", "None"},
    {"Crease", "Off"},
    {"Slit", "Off"},
    {"Rotate180", "False"},
};

// Appends without removing repeats, so a field can occur twice and the later entry is meant to
// win. Start lists rely on this order: overrides go in `more`, never in `values`.
std::vector<FieldValue> With(std::vector<FieldValue> values, const std::vector<FieldValue>& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// Refused by every fold in the table that starts without a crease, except None, which has no
// objection and leaves the job on Tray1.
const std::vector<FieldValue> kEnvelopeInTray1 = {{"MediaTypeTray1", "Envelope"}};
// The direction and output face start opposite to what a Z-fold forces, Outside and True against
// Inside and False, so the test sees them change rather than happen to match.
const std::vector<FieldValue> kZFoldStart = {
    {"FoldDirection", "Outside"}, {"FaceUp", "True"}, {"PerfectBindSlit", "True"}, {"PerfectBindCrease", "Spine"}};
// Staple and PerfectBindMode are left out on purpose: a Z-fold must keep the single staple and the
// perfect binding while it drops the binding's slit and crease. The covers and offsets stay too.
const std::vector<FieldValue> kZFoldOff = {
    {"Punch", "None"},
    {"Stitch", "None"},
    {"Trim", "False"},
    {"RingBinding", "False"},
    {"FaceUp", "False"},
    {"NTo1", "False"},
    {"OutputBin", "Auto"},
    {"Crease", "Off"},
    {"Slit", "Off"},
    {"PerfectBindSlit", "False"},
    {"PerfectBindCrease", "None"},
    {"Rotate180", "False"},
    {"FoldDirection", "Inside"},
};
// The part that both multi folds share. The letter fold adds stitch, trim, slit and the covers and
// turns the face up; the center fold leaves those options alone but turns the face down, ends
// N-to-1 and sets the direction outside.
const std::vector<FieldValue> kMultiFoldOff = {
    {"Staple", "None"},        {"Punch", "None"},        {"RingBinding", "False"}, {"Collate", "Sort"},
    {"OffsetCopies", "False"}, {"OffsetPages", "False"}, {"OutputBin", "Auto"},    {"PerfectBindMode", "None"},
    {"Crease", "Off"},         {"Rotate180", "False"},
};

// Each multi fold has two rows because its media fallback depends on the crease: with a crease,
// thin paper costs the job the crease and the fold stays; without one, an envelope costs it the
// fold. The Z-folds use ISOB5 as the refused page, since a stapled A5 makes them drop the staple
// instead of changing the target paper, as a case of SetFold below shows.
const FoldSummary kFoldSummary[] = {
    {"None",
     "None",
     {},
     {{"Stitch", "None"}, {"Trim", "False"}, {"OutputBin", "Auto"}},
     "A5",
     "Auto",
     kEnvelopeInTray1,
     {"Fold", "None"},
     "Tray1"},
    {"CenterFold",
     "CenterFold",
     {},
     With(kSheetFoldOff, {{"OutputBin", "Auto"}}),
     "A5",
     "A4",
     kEnvelopeInTray1,
     {"Fold", "None"},
     "Auto"},
    {"LetterFold", "LetterFold", {}, kSheetFoldOff, "A5", "A4", kEnvelopeInTray1, {"Fold", "None"}, "Auto"},
    {"ZigZag", "ZigZag", {}, kSheetFoldOff, "A5", "A4", kEnvelopeInTray1, {"Fold", "None"}, "Auto"},
    {"DoubleParallel", "DoubleParallel", {}, kSheetFoldOff, "A5", "A4", kEnvelopeInTray1, {"Fold", "None"}, "Auto"},
    {"GateFold", "GateFold", {}, kSheetFoldOff, "A5", "A4", kEnvelopeInTray1, {"Fold", "None"}, "Auto"},
    {"ZFold1", "ZFold1", kZFoldStart, kZFoldOff, "ISOB5", "A4", kEnvelopeInTray1, {"Fold", "None"}, "Auto"},
    {"ZFold2", "ZFold2", kZFoldStart, kZFoldOff, "ISOB5", "A4", kEnvelopeInTray1, {"Fold", "None"}, "Auto"},
    {"MultiLetterFoldCreased",
     "MultiLetterFold",
     {},
     With(kMultiFoldOff, {{"Stitch", "None"},
                          {"Trim", "False"},
                          {"FaceUp", "True"},
                          {"PIFrontCoverTray", "None"},
                          {"FrontCoverTray", "None"},
                          {"PIBackCoverTray", "None"},
                          {"BackCoverTray", "None"},
                          {"Slit", "Off"}}),
     "A5",
     "A4",
     {{"Crease", "2Pieces"}, {"MediaWeightTray1", "Thin"}},
     {"Crease", "Off"},
     "Auto"},
    {"MultiLetterFold",
     "MultiLetterFold",
     {{"Crease", "Off"}},
     With(kMultiFoldOff, {{"Stitch", "None"},
                          {"Trim", "False"},
                          {"FaceUp", "True"},
                          {"PIFrontCoverTray", "None"},
                          {"FrontCoverTray", "None"},
                          {"PIBackCoverTray", "None"},
                          {"BackCoverTray", "None"},
                          {"Slit", "Off"}}),
     "A5",
     "A4",
     kEnvelopeInTray1,
     {"Fold", "None"},
     "Auto"},
    {"MultiCenterFoldCreased",
     "MultiCenterFold",
     {{"FaceUp", "True"}},
     With(kMultiFoldOff, {{"FaceUp", "False"}, {"NTo1", "False"}, {"FoldDirection", "Outside"}}),
     "A5",
     "A4",
     {{"Crease", "1Piece"}, {"MediaWeightTray1", "Thin"}},
     {"Crease", "Off"},
     "Auto"},
    {"MultiCenterFold",
     "MultiCenterFold",
     {{"FaceUp", "True"}, {"Crease", "Off"}},
     With(kMultiFoldOff, {{"FaceUp", "False"}, {"NTo1", "False"}, {"FoldDirection", "Outside"}}),
     "A5",
     "A4",
     kEnvelopeInTray1,
     {"Fold", "None"},
     "Auto"},
};

// Holds no state; it exists so that each of the twelve rows runs through the three tests below.
class FoldSummaryTest : public ::testing::TestWithParam<FoldSummary> {};

std::string ValueOf(const CoreData& record, const std::string& field) {
    return testing::FieldText(record, testing::FieldNamed(field));
}

// Compares every loaded field after the fold is set, not only those the row names, so an
// unexpected side effect fails as well. For LetterFold, FaceUp must go from False to True while
// Collate must still be Group. Fields that are not in the start list go unchecked.
TEST_P(FoldSummaryTest, SwitchesOffAndForcesTheOptionsOfItsRow) {
    const FoldSummary& row = GetParam();
    const std::vector<FieldValue> start = With(kEverythingOn, row.start);
    CoreData record = testing::RecordWith(start);
    testing::Change(record, {"Fold", row.fold});

    // Checked on its own because no start list loads Fold. It also catches a fold that was refused
    // and fell back to None.
    EXPECT_EQ(ValueOf(record, "Fold"), row.fold);
    for (const FieldValue& loaded : start) {
        // The value is an optional, so each start and `after` entry must carry one; an empty one
        // must not be dereferenced.
        std::string expected = *loaded.value;
        // The loop runs to the end without a break, so the last entry for a field decides, in line
        // with how With() layers its lists.
        for (const FieldValue& changed : row.after)
            if (changed.field == loaded.field) expected = *changed.value;
        EXPECT_EQ(ValueOf(record, loaded.field), expected) << loaded.field;
    }
}

// The crease is loaded as Off so that the answer comes from the fold's own paper rules. Checking
// the fold afterwards shows that a refused sheet changes the target paper and does not cost the
// job its fold.
TEST_P(FoldSummaryTest, AnswersARefusedSheetWithATargetPaper) {
    const FoldSummary& row = GetParam();
    CoreData record = testing::RecordWith(With({{"PageSize", row.refusedPage}, {"Crease", "Off"}}, row.start));
    testing::Change(record, {"Fold", row.fold});
    EXPECT_EQ(ValueOf(record, "TargetPaperSize"), row.target);
    EXPECT_EQ(ValueOf(record, "Fold"), row.fold);
}

// Runs the same start twice. With InputSlot in progress the job cannot leave Tray1, so the
// fallback field has to give way: CenterFold on an envelope ends as None. With the tray free the
// job moves to the Auto tray instead and the fallback field must be untouched.
TEST_P(FoldSummaryTest, ARefusedMediaTakesTheFallbackWhileTheTrayIsBeingSetAndElseTheAutoTray) {
    const FoldSummary& row = GetParam();
    // With the saddle unit the multi folds without a crease refuse envelopes.
    const InstallableOptions units = testing::UnitsWith({{InstalledUnit::SaddleUnit, 1}});
    // The refused media comes last to override the plain paper: Tray1 ends as Envelope in most
    // rows, while the creased rows keep Plain and add the Thin weight and a crease.
    const std::vector<FieldValue> start = With(
        With({{"PageSize", "A4"}, {"InputSlot", "Tray1"}, {"MediaTypeTray1", "Plain"}}, row.start), row.refusedMedia);

    CoreData whileTraySet = testing::RecordWith(start);
    testing::Change(whileTraySet, {"Fold", row.fold}, &units, {"InputSlot"});
    EXPECT_EQ(ValueOf(whileTraySet, row.fallback.field), *row.fallback.value);
    EXPECT_EQ(ValueOf(whileTraySet, "InputSlot"), "Tray1");

    CoreData trayFree = testing::RecordWith(start);
    testing::Change(trayFree, {"Fold", row.fold}, &units);
    EXPECT_EQ(ValueOf(trayFree, "InputSlot"), row.trayWhenFree);
    // A record that has the fold loaded rather than set gives the value the fallback field would
    // have if nothing gave way: CenterFold for Fold, 2Pieces for the crease of a multi letter
    // fold.
    CoreData stored = testing::RecordWith(With(start, {{"Fold", row.fold}}));
    EXPECT_EQ(ValueOf(trayFree, row.fallback.field), ValueOf(stored, row.fallback.field));
}

// The lambda replaces GoogleTest's running index by the row's name, so a failing fold can be read
// from the test name and picked with a filter.
INSTANTIATE_TEST_SUITE_P(EachFold, FoldSummaryTest, ::testing::ValuesIn(kFoldSummary),
                         [](const ::testing::TestParamInfo<FoldSummary>& info) { return info.param.name; });

// Several cases come in pairs that differ in one thing. With FoldDirection in progress the
// direction stays Inside, yet the face still turns down, so the fold turns it by itself and not
// only through the direction. On A5 a stapled Z-fold gives up the staple first; only when Staple
// is in progress does the target paper go from Auto to A4. The crease cases show that each multi
// fold refuses the other's piece count: two pieces for the center fold, one for the letter fold.
TEST(SetFold, TheOrderOfTheRulesAndTheFieldsInProgressDecide) {
    const RuleCase cases[] = {
        {"a multi center fold turns the direction outside, which turns the output face down",
         {{"PageSize", "A4"}, {"FaceUp", "True"}},
         {"Fold", "MultiCenterFold"},
         {{"FaceUp", "True", "False"}, {"Fold", "None", "MultiCenterFold"}, {"FoldDirection", "Inside", "Outside"}},
         {"Fold", "FoldDirection", "FaceUp"}},
        {.title = "a direction being set stays inside; the face still turns down",
         .start = {{"PageSize", "A4"}, {"FaceUp", "True"}},
         .call = {"Fold", "MultiCenterFold"},
         .diff = {{"FaceUp", "True", "False"}, {"Fold", "None", "MultiCenterFold"}},
         .changed = {"Fold", "FaceUp"},
         .alsoInProgress = {"FoldDirection"}},
        {"a Z-fold keeps three holes and a single staple on a sheet that allows them",
         {{"PageSize", "A4"}, {"Punch", "3Holes"}, {"Staple", "1Staple"}},
         {"Fold", "ZFold1"},
         {{"Fold", "None", "ZFold1"}},
         {"Fold"}},
        {"a stapled Z-fold on a sheet it refuses loses the staple, which leaves the sheet, not the target paper",
         {{"PageSize", "A5"}, {"Staple", "1Staple"}},
         {"Fold", "ZFold1"},
         {{"Staple", "1Staple", "None"}, {"Fold", "None", "ZFold1"}},
         {"Fold", "Staple"}},
        {.title = "with the staple being set the target paper changes instead",
         .start = {{"PageSize", "A5"}, {"Staple", "1Staple"}},
         .call = {"Fold", "ZFold1"},
         .diff = {{"TargetPaperSize", "Auto", "A4"}, {"Fold", "None", "ZFold1"}},
         .changed = {"Fold", "TargetPaperSize"},
         .alsoInProgress = {"Staple"}},
        {"a multi center fold with two crease pieces ends with the crease off",
         {{"PageSize", "A4"}, {"Crease", "2Pieces"}},
         {"Fold", "MultiCenterFold"},
         {{"Fold", "None", "MultiCenterFold"}, {"FoldDirection", "Inside", "Outside"}, {"Crease", "2Pieces", "Off"}},
         {"Fold", "FoldDirection", "Crease"}},
        {"a multi letter fold with one crease piece ends with the crease off",
         {{"PageSize", "A4"}, {"Crease", "1Piece"}, {"FaceUp", "True"}},
         {"Fold", "MultiLetterFold"},
         {{"NTo1", "False", "True"}, {"Fold", "None", "MultiLetterFold"}, {"Crease", "1Piece", "Off"}},
         {"Fold", "NTo1", "Crease"}},
        {"no fold with the crease off creases from the back",
         {{"PageSize", "A4"}, {"Fold", "CenterFold"}, {"CreaseSide", "Front"}},
         {"Fold", "None"},
         {{"Fold", "CenterFold", "None"}, {"CreaseSide", "Front", "Back"}},
         {"Fold", "CreaseSide"}},
    };
    ExpectCases(cases);
}

// The sub tray stays only if the units are known and include neither a stacker nor a saddle
// stitcher. Unknown units count against it, so the first case, run without units, already expects
// Auto.
TEST(SetFold, TheBinderSubTrayTakesSheetFoldsOnlyWithoutStackerAndSaddleStitcher) {
    const RuleCase toAuto{
        "the binder's sub tray gives way",
        {{"PageSize", "A4"}, {"OutputBin", "BinderSub"}},
        {"Fold", "CenterFold"},
        {{"OutputBin", "BinderSub", "Auto"}, {"FaceUp", "False", "True"}, {"Fold", "None", "CenterFold"}},
        {"Fold", "FaceUp", "OutputBin"}};
    // The output face still turns up, as for any sheet fold; only the OutputBin entries drop out
    // of the difference and the list of changed fields.
    RuleCase stays = toAuto;
    stays.title = "the binder's sub tray stays";
    stays.diff = {{"FaceUp", "False", "True"}, {"Fold", "None", "CenterFold"}};
    stays.changed = {"Fold", "FaceUp"};

    ExpectCase(toAuto);
    const InstallableOptions stacker = testing::UnitsWith({{InstalledUnit::Stacker, 1}});
    ExpectCase(WithUnits(toAuto, stacker));
    const InstallableOptions saddleStitcher = testing::UnitsWith({{InstalledUnit::SaddleStitcher, 2}});
    ExpectCase(WithUnits(toAuto, saddleStitcher));
    // A binder alone is enough to make the units known without bringing either of the two excluded
    // units.
    const InstallableOptions neither = testing::UnitsWith({{InstalledUnit::Binder, 1}});
    ExpectCase(WithUnits(stays, neither));
}

TEST(SetFold, TheInserterTraysLoseMultiFoldCoversBesideASaddleStitcher) {
    // The direction starts Outside, which is what a multi center fold forces, so the direction
    // adds nothing to the difference and the covers stand alone in it.
    const RuleCase keeps{"without both units the inserter trays keep the covers",
                         {{"PageSize", "A4"},
                          {"FoldDirection", "Outside"},
                          {"PIFrontCoverTray", "PITray2"},
                          {"PIBackCoverTray", "PITray1"}},
                         {"Fold", "MultiCenterFold"},
                         {{"Fold", "None", "MultiCenterFold"}},
                         {"Fold"}};
    RuleCase loses = keeps;
    loses.title = "beside a saddle stitcher and the post inserter both covers go";
    loses.diff = {{"Fold", "None", "MultiCenterFold"},
                  {"PIFrontCoverTray", "PITray2", "None"},
                  {"PIBackCoverTray", "PITray1", "None"}};
    loses.changed = {"Fold", "PIFrontCoverTray", "PIBackCoverTray"};

    // Run without units and then with the inserter alone: both keep the covers. Unknown units thus
    // preserve the setting here, whereas for the binder's sub tray they clear it.
    ExpectCase(keeps);
    const InstallableOptions inserterOnly = testing::UnitsWith({{InstalledUnit::PostInserter, 1}});
    ExpectCase(WithUnits(keeps, inserterOnly));
    const InstallableOptions both =
        testing::UnitsWith({{InstalledUnit::SaddleStitcher, 1}, {InstalledUnit::PostInserter, 1}});
    ExpectCase(WithUnits(loses, both));
}

TEST(SetFold, ARefusedMediaOnAFreeTrayMovesTheJobToTheAutoTrayAndClearsWhatTheFoldRefusesThere) {
    // Duplex False and FaceUp True are loaded because envelopes in the input tray end two-sided
    // and face-down printing; starting there keeps those changes out of the difference. The fold
    // first refuses Tray1's envelope and moves the job to Auto, then meets an envelope and Thick7
    // there and clears both to NoSet, while White stays.
    const RuleCase base{"the Auto tray's envelope and heavy weight are cleared, its colour stays",
                        {{"PageSize", "A4"},
                         {"Duplex", "False"},
                         {"FaceUp", "True"},
                         {"InputSlot", "Tray1"},
                         {"MediaTypeTray1", "Envelope"},
                         {"MediaTypeAuto", "Envelope"},
                         {"MediaWeightAuto", "Thick7"},
                         {"MediaColorAuto", "White"}},
                        {"Fold", "CenterFold"},
                        {{"InputSlot", "Tray1", "Auto"},
                         {"Fold", "None", "CenterFold"},
                         {"MediaTypeAuto", "Envelope", "NoSet"},
                         {"MediaWeightAuto", "Thick7", "NoSet"}},
                        {"Fold", "InputSlot", "MediaTypeAuto", "MediaWeightAuto"}};
    ExpectCase(base);

    // The expected result is unchanged although MediaTypeAuto is in progress: clearing the Auto
    // tray's media is an exception to leaving such fields alone. A guard added to that step would
    // fail here.
    RuleCase typeInProgress = base;
    typeInProgress.title = "also while the Auto tray's media type is being set";
    typeInProgress.alsoInProgress = {"MediaTypeAuto"};
    ExpectCase(typeInProgress);
}

}  // namespace
}  // namespace settings
