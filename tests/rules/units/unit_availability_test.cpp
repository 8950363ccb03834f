/*
 * Checks which option values the installed units rule out, by running the availability predicates
 * over tables of unit combinations. Most tables pair a set of units with one option value and the
 * expected answer, where true means that the value cannot be used; the paper trays are instead
 * checked number by number against the sets each paper-source kind provides. The last tests turn
 * to the cover tray choice, which answers in the opposite sense, and to reading the unit image and
 * counting stackers, on which the bin rows also depend.
 */
#include "rules/units/unit_availability.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/rules/rules_harness.h"

using rules::MakeOptionValue;
using rules::PICoverTrayChoiceAllowed;
using rules::TrayUnavailable;

namespace settings {
namespace {

using Unit = InstalledUnit;
using Units = std::vector<std::pair<InstalledUnit, std::uint8_t>>;

// Takes a vector because a row stores its units in one, which the harness's UnitsWith, made for
// initializer lists, cannot accept.
InstallableOptions With(const Units& units) {
    InstallableOptions options;
    for (const auto& [unit, value] : units) options.Set(unit, value);
    return options;
}

// One predicate call: the units to install, the option value in the numbering of that predicate,
// and the answer. Note the sense of the last member: false means that the value can be used.
struct Row {
    Units units;
    std::uint8_t value;
    bool unavailable;
};

// Runs a predicate over the rows, building fresh options for each so that no unit carries over to
// the next. EXPECT_EQ does not stop the test, so one run reports all failing rows. The message
// gives each unit by its number, for example byte9=5 for Stacker 5, since the row itself has no
// name.
void ExpectRows(bool (*predicate)(std::uint8_t, const InstallableOptions&), const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        std::string units;
        for (const auto& [unit, value] : row.units)
            units += " byte" + std::to_string(static_cast<int>(unit)) + "=" + std::to_string(value);
        EXPECT_EQ(predicate(row.value, With(row.units)), row.unavailable) << "value " << int{row.value} << units;
    }
}

// The InputSlot numbers of the trays that each paper-source kind provides.
TEST(TrayUnavailable, EachPaperSourceKindProvidesItsTrays) {
    const std::set<int> upTo5 = {0, 1, 2, 3, 4, 5}, upTo8 = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The index is the PaperSources value and the set holds the trays it provides. Kinds 1 and 2
    // provide the same trays, as do 3 and 4. Tray 12 comes only with kinds 6 and 7, and trays 9 to
    // 11 only with kind 5, so a higher kind does not always include the trays of a lower one.
    const std::vector<std::set<int>> provided = {
        {0, 1, 2},
        upTo5,
        upTo5,
        upTo8,
        upTo8,
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {0, 1, 2, 3, 4, 5, 12},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 12},
    };
    for (std::uint8_t kind = 0; kind < provided.size(); ++kind) {
        const InstallableOptions installed = With({{Unit::PaperSources, kind}});
        for (int tray = 0; tray <= 12; ++tray)
            EXPECT_EQ(TrayUnavailable(tray, installed), !provided[kind].contains(tray))
                << "kind " << int{kind} << " tray " << tray;
        // Numbers past the last tray are not refused, whatever the kind: the predicate rules out
        // only trays it knows to need a paper source.
        EXPECT_FALSE(TrayUnavailable(13, installed));
        EXPECT_FALSE(TrayUnavailable(255, installed));
    }
}

// The other two tray options are tested against TrayUnavailable rather than a second table, so
// only the shift in numbering is pinned here. Header page value n is tray n - 1, and tab value n
// is tray n + 1.
TEST(TrayUnavailable, HeaderPageAndTabTraysFollowTheSameRuleInTheirNumbering) {
    for (std::uint8_t kind = 0; kind <= 7; ++kind) {
        const InstallableOptions installed = With({{Unit::PaperSources, kind}});
        // Value 0 lies before the shifted range and stands for no tray number, so it must be
        // usable with every kind.
        EXPECT_FALSE(rules::HeaderPageTrayUnavailable(0, installed));
        for (int tray = 0; tray <= 13; ++tray)
            EXPECT_EQ(rules::HeaderPageTrayUnavailable(tray + 1, installed), TrayUnavailable(tray, installed));
        // With kind 5, tab 10 is tray 11 and can be used; with kind 7 it cannot.
        for (int tab = 0; tab <= 10; ++tab)
            EXPECT_EQ(rules::TabTrayUnavailable(tab, installed), TrayUnavailable(tab + 1, installed));
        // The shift ends at tab 10. Tab 11 would be tray 12, which kinds 0 to 5 lack, yet it is
        // expected to be usable with all kinds.
        EXPECT_FALSE(rules::TabTrayUnavailable(11, installed)) << "kind " << int{kind};
    }
}

// Without the binder every value tried but 0 is refused, whatever it would need besides. With it,
// values up to 11 agree with the tray table above at one number higher: 2 is tray 3, refused
// without paper sources; 5 is tray 6, which kind 6 lacks; 11 is tray 12, which kind 6 has. Values
// 12 and 13 need the folder and are lost again once a PostInserter joins it, 14 and 16 need the
// large inserter, and 17 and 18 need the binder alone.
TEST(PerfectBindTrayUnavailable, NeedsTheBinderAndTheTraysInsertersOrLargeInserter) {
    const Units binder = {{Unit::Binder, 1}};
    const Units binderFolder = {{Unit::Binder, 1}, {Unit::MultiFolder, 1}};
    const Units binderFolderInserter = {{Unit::Binder, 1}, {Unit::MultiFolder, 1}, {Unit::PostInserter, 1}};
    ExpectRows(rules::PerfectBindTrayUnavailable,
               {
                   {{}, 0, false},
                   {{}, 1, true},
                   {{}, 11, true},
                   {{}, 12, true},
                   {{}, 17, true},
                   {{}, 18, true},
                   {binder, 0, false},
                   {binder, 1, false},
                   {binder, 17, false},
                   {binder, 18, false},
                   {binder, 2, true},
                   {binder, 11, true},  // Tray3 and the roll feeder need paper sources
                   {{{Unit::Binder, 1}, {Unit::PaperSources, 6}}, 11, false},
                   {{{Unit::Binder, 1}, {Unit::PaperSources, 6}}, 5, true},
                   {{{Unit::Binder, 1}, {Unit::PaperSources, 5}}, 10, false},
                   {binder, 12, true},
                   {binderFolder, 12, false},
                   {binderFolder, 13, false},
                   {binderFolderInserter, 12, true},
                   {{{Unit::Binder, 1}, {Unit::PostInserter, 1}}, 13, true},
                   {binder, 14, true},
                   {{{Unit::Binder, 1}, {Unit::LargePostInserter, 1}}, 14, false},
                   {{{Unit::Binder, 1}, {Unit::LargePostInserter, 1}}, 16, false},
               });
}

// Here the PostInserter provides the inserter trays instead of taking them away as in perfect
// binding. Values 1 and 2 come from the folder or the inserter, 3 and 5 from the large inserter
// only. Value 6 is the shared one: the folder provides it and so does the large inserter, although
// the latter refuses value 1.
TEST(PICoverTrayUnavailable, InserterTraysNeedTheFolderOrInserterAndTheLargeTraysTheLargeInserter) {
    ExpectRows(rules::PICoverTrayUnavailable, {
                                                  {{}, 0, false},
                                                  {{}, 1, true},
                                                  {{}, 2, true},
                                                  {{}, 3, true},
                                                  {{}, 6, true},
                                                  {{{Unit::MultiFolder, 2}}, 1, false},
                                                  {{{Unit::MultiFolder, 2}}, 3, true},
                                                  {{{Unit::MultiFolder, 2}}, 6, false},
                                                  {{{Unit::PostInserter, 1}}, 2, false},
                                                  {{{Unit::LargePostInserter, 1}}, 3, false},
                                                  {{{Unit::LargePostInserter, 1}}, 5, false},
                                                  {{{Unit::LargePostInserter, 1}}, 1, true},
                                                  {{{Unit::LargePostInserter, 1}}, 6, false},
                                              });
}

// Stacker bins depend on the number of stackers, not on the raw kind: kind 4 counts as one, so
// S2Main is refused, while kind 5 counts as two and opens S2Sub and StackerAuto. FoldMain needs
// the folder with no other finisher after it, though Stacker 3 leaves it usable where Stacker 2
// does not. FoldSub is lost to a binder, but comes back when a SaddleStitcher or Stacker is added.
// ThirdParty needs the MultiHolePunch beside its own finisher.
TEST(OutputBinUnavailable, EachBinNeedsItsUnit) {
    // The order gives the bin numbers, 0 for Auto up to 15 for Beyond, so an entry must not be
    // moved. Beyond is one past the last bin: refused with nothing installed, but accepted once a
    // Stacker of kind 9 or a MultiHolePunch is set. The enumeration is unscoped so that its names
    // convert to a row's value without a cast.
    enum : std::uint8_t {
        Auto,
        StackerAuto,
        S1Main,
        S1Sub,
        S2Main,
        S2Sub,
        S3Main,
        S3Sub,
        FoldMain,
        FoldSub,
        SaddleSub,
        StaplerMain,
        StaplerSub,
        BinderSub,
        ThirdParty,
        Beyond
    };
    const Units folder = {{Unit::MultiFolder, 1}};
    ExpectRows(rules::OutputBinUnavailable,
               {
                   {{}, Auto, false},
                   {{}, StackerAuto, true},
                   {{}, S1Main, true},
                   {{}, FoldMain, true},
                   {{}, FoldSub, true},
                   {{}, SaddleSub, true},
                   {{}, StaplerMain, true},
                   {{}, BinderSub, true},
                   {{}, ThirdParty, true},
                   {{}, Beyond, true},
                   {{{Unit::Stacker, 1}}, S1Main, false},
                   {{{Unit::Stacker, 1}}, S1Sub, false},
                   {{{Unit::Stacker, 1}}, StackerAuto, true},
                   {{{Unit::Stacker, 4}}, S2Main, true},
                   {{{Unit::Stacker, 5}}, StackerAuto, false},
                   {{{Unit::Stacker, 5}}, S2Sub, false},
                   {{{Unit::Stacker, 5}}, S3Main, true},
                   {{{Unit::Stacker, 6}}, S3Sub, false},
                   {{{Unit::Stacker, 9}}, S1Main, true},
                   {{{Unit::Stacker, 9}}, Beyond, false},
                   {folder, FoldMain, false},
                   {folder, FoldSub, false},
                   {{{Unit::MultiFolder, 1}, {Unit::Stapler, 1}}, FoldMain, true},
                   {{{Unit::MultiFolder, 1}, {Unit::MultiHolePunch, 1}}, FoldMain, true},
                   {{{Unit::MultiFolder, 1}, {Unit::SaddleStitcher, 1}}, FoldMain, true},
                   {{{Unit::MultiFolder, 1}, {Unit::Stacker, 3}}, FoldMain, false},
                   {{{Unit::MultiFolder, 1}, {Unit::Stacker, 2}}, FoldMain, true},
                   {{{Unit::MultiFolder, 1}, {Unit::Binder, 1}}, FoldMain, true},
                   {{{Unit::MultiFolder, 1}, {Unit::Binder, 1}}, FoldSub, true},
                   {{{Unit::MultiFolder, 1}, {Unit::Binder, 1}, {Unit::SaddleStitcher, 1}}, FoldSub, false},
                   {{{Unit::MultiFolder, 1}, {Unit::Binder, 1}, {Unit::Stacker, 1}}, FoldSub, false},
                   {{{Unit::SaddleStitcher, 2}}, SaddleSub, false},
                   {{{Unit::Stapler, 1}}, StaplerMain, false},
                   {{{Unit::Stapler, 1}}, StaplerSub, false},
                   {{{Unit::Binder, 1}}, BinderSub, false},
                   {{{Unit::ThirdPartyFinisher, 1}}, ThirdParty, true},
                   {{{Unit::ThirdPartyFinisher, 1}, {Unit::MultiHolePunch, 1}}, ThirdParty, false},
                   {{{Unit::Stapler, 1}}, ThirdParty, true},
                   {{{Unit::MultiHolePunch, 1}}, Beyond, false},
               });
}

// A pattern can come from the punch unit or from the folder, and the two kinds must fit together.
// PunchUnit 2 gives Three alone or with folder 1, but not with folder 2. Folder 1 gives Two by
// itself, yet loses it beside PunchUnit 4, which itself gives Four with folder 2. Stream comes
// only from the MultiHolePunch. Beyond is refused when nothing is installed and accepted with
// either punch.
TEST(PunchUnavailable, EachHolePatternNeedsAPunchKitOrFolderOfItsKind) {
    enum : std::uint8_t { None, Two, Three, Four, Stream, Beyond };
    // Takes the punch unit's kind first and the folder's second; a 0 leaves that unit out, so
    // units(0, 2) is folder 2 alone.
    const auto units = [](std::uint8_t punchUnit, std::uint8_t folder) {
        return Units{{Unit::PunchUnit, punchUnit}, {Unit::MultiFolder, folder}};
    };
    ExpectRows(rules::PunchUnavailable, {
                                            {{}, None, false},
                                            {{}, Two, true},
                                            {{}, Stream, true},
                                            {{}, Beyond, true},
                                            {units(1, 0), Two, false},
                                            {units(1, 0), Three, true},
                                            {units(1, 0), Four, true},
                                            {units(2, 0), Three, false},
                                            {units(2, 1), Three, false},
                                            {units(2, 2), Three, true},
                                            {units(3, 0), Four, false},
                                            {units(3, 1), Four, true},
                                            {units(4, 2), Four, false},
                                            {units(4, 0), Two, true},
                                            {units(4, 1), Two, true},
                                            {units(0, 1), Two, false},
                                            {units(0, 1), Three, false},
                                            {units(0, 1), Four, true},
                                            {units(0, 2), Four, false},
                                            {units(0, 2), Three, true},
                                            {{{Unit::MultiHolePunch, 1}}, Stream, false},
                                            {{{Unit::MultiHolePunch, 1}}, Two, true},
                                            {units(1, 0), Beyond, false},
                                            {{{Unit::MultiHolePunch, 1}}, Beyond, false},
                                        });
}

// The rows test the edges of each group: 1 and 7 need the folder, 8 and 9 a saddle unit, and
// neither unit opens the other's folds. Fold 10 is the exception, since the folder or the
// SaddleUnit is enough for it.
TEST(FoldUnavailable, SingleSheetFoldsNeedTheFolderAndMultiSheetFoldsASaddleUnit) {
    ExpectRows(rules::FoldUnavailable, {
                                           {{}, 0, false},
                                           {{}, 1, true},
                                           {{}, 7, true},
                                           {{}, 8, true},
                                           {{}, 9, true},
                                           {{}, 10, true},
                                           {{{Unit::MultiFolder, 1}}, 1, false},
                                           {{{Unit::MultiFolder, 2}}, 7, false},
                                           {{{Unit::MultiFolder, 1}}, 8, true},
                                           {{{Unit::MultiFolder, 1}}, 10, false},
                                           {{{Unit::SaddleStitcher, 1}}, 8, false},
                                           {{{Unit::SaddleStitcher, 1}}, 9, false},
                                           {{{Unit::SaddleStitcher, 1}}, 1, true},
                                           {{{Unit::SaddleUnit, 1}}, 9, false},
                                           {{{Unit::SaddleUnit, 1}}, 10, false},
                                       });
}

// True means allowed here, the reverse of the predicates above. A null units pointer skips the
// unit check, so value 1 passes; options with nothing installed are a real answer and refuse it.
// An unset value is refused even when there are no units to ask.
TEST(PICoverTrayChoiceAllowed, RefusesAnUnsetValueAndAsksTheUnitsOnlyWhenGiven) {
    const InstallableOptions none;
    const InstallableOptions folder = With({{Unit::MultiFolder, 1}});
    EXPECT_FALSE(PICoverTrayChoiceAllowed(rules::OptionValue<std::uint8_t>{}, nullptr));
    EXPECT_TRUE(PICoverTrayChoiceAllowed(MakeOptionValue<std::uint8_t>(1), nullptr));
    EXPECT_FALSE(PICoverTrayChoiceAllowed(MakeOptionValue<std::uint8_t>(1), &none));
    EXPECT_TRUE(PICoverTrayChoiceAllowed(MakeOptionValue<std::uint8_t>(1), &folder));
}

TEST(InstallableOptions, ReadsOnlyAnEighteenByteImageAndCountsStackersOfBothSeries) {
    // Only byte 9 is set, so reading 5 back under Stacker also pins that unit's place in the
    // image.
    std::vector<std::uint8_t> image(18);
    image[9] = 5;
    const std::optional<InstallableOptions> read = InstallableOptions::FromBytes(image);
    // Must stop the test on failure, because the lines below dereference the optional.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read)[Unit::Stacker], 5);
    EXPECT_EQ(read->StackerCount(), 2);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), read->Bytes().begin()));
    EXPECT_FALSE(InstallableOptions::FromBytes(std::vector<std::uint8_t>(17)).has_value());
    EXPECT_FALSE(InstallableOptions::FromBytes(std::vector<std::uint8_t>(19)).has_value());

    // The index is the Stacker kind. Kinds 1 to 3 count one to three stackers and kinds 4 to 6 do
    // so again, so kind 5 gives 2; kinds 7 and 8 count none.
    const std::uint8_t counts[] = {0, 1, 2, 3, 1, 2, 3, 0, 0};
    for (std::uint8_t kind = 0; kind < std::size(counts); ++kind)
        EXPECT_EQ(With({{Unit::Stacker, kind}}).StackerCount(), counts[kind]) << int{kind};
}

}  // namespace
}  // namespace settings
