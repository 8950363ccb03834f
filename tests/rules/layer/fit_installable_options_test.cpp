/*
 * Tests the fit that makes a set of installed units consistent again after one of its bytes
 * changed, and that resets options of the record which the new units lack. The caller stores the
 * byte first and then names the unit; the fit edits the units and the record in place and reports
 * what it altered. The row it chose last is kept between calls and decides where the next scan
 * starts and which row is adopted when none matches. Results therefore depend on earlier calls,
 * and the tests reset that row before a sequence.
 */
#include "rules/layer/fit_installable_options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

using rules::FitInstallableOptions;
using rules::LastChosenUnitConfiguration;
using rules::ResetLastChosenUnitConfiguration;

namespace settings {
namespace {

using testing::UnitsWith;
using Unit = InstalledUnit;
using UnitBytes = std::vector<std::pair<Unit, std::uint8_t>>;

// Units that are not named keep the byte that UnitsWith({}) gives them, so start and expected sets
// name only what differs from it.
InstallableOptions UnitsOf(const UnitBytes& units) {
    InstallableOptions installed = UnitsWith({});
    for (const auto& [unit, value] : units) installed.Set(unit, value);
    return installed;
}

// The caller stores the byte, then fits.
struct FitOutcome {
    InstallableOptions units;
    std::vector<Unit> changedUnits;
    CoreData record;
    bool result;
};

// Works on copies of the units and the record, so the same start can be fitted again. `result`
// holds what the fit returned.
FitOutcome StoreAndFit(const UnitBytes& start, Unit changed, std::uint8_t value,
                       const CoreData& record = DefaultCoreData()) {
    FitOutcome outcome{UnitsOf(start), {}, record, false};
    // Has to come before the fit, which is told only which unit changed and reads the new byte
    // from the units.
    outcome.units.Set(changed, value);
    rules::ChangedFieldList changes;
    outcome.result = FitInstallableOptions(outcome.record, outcome.units, changed, &changes, &outcome.changedUnits);
    return outcome;
}

// The last chosen row outlives a test. Resetting it before and after keeps an earlier test from
// shifting the scan here, and this one from shifting a later test.
class FitInstallableOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLastChosenUnitConfiguration(); }
    void TearDown() override { ResetLastChosenUnitConfiguration(); }
};

// `expected` is the whole set after the fit, including the byte the caller stored. `changedUnits`
// names only what the fit altered itself: storing creasing lists the stitcher, not creasing.
struct FitCase {
    const char* title;
    UnitBytes start;
    Unit changed;
    std::uint8_t value;
    UnitBytes expected;
    std::vector<Unit> changedUnits;
};

TEST_F(FitInstallableOptionsTest, UnitsThatNeedOtherUnitsFollowTheByteThatChanged) {
    // The byte that changed wins and the others give way. LargePostInserter 1 beside PaperSources
    // 5 is settled both ways: if the inserter was stored last, the paper sources drop to 1; if the
    // paper sources were stored last, the inserter goes.
    const std::vector<FitCase> cases = {
        {"creasing brings the stitcher of kind 2",
         {{Unit::SaddleStitcher, 1}},
         Unit::CreasingUnit,
         1,
         {{Unit::SaddleStitcher, 2}, {Unit::CreasingUnit, 1}},
         {Unit::SaddleStitcher}},
        {"a stitcher of kind 1 removes the trim unit",
         {{Unit::SaddleStitcher, 2}, {Unit::TrimUnit, 1}},
         Unit::SaddleStitcher,
         1,
         {{Unit::SaddleStitcher, 1}},
         {Unit::TrimUnit}},
        {"the envelope unit brings paper sources that give Tray4",
         {},
         Unit::EnvelopeUnit,
         1,
         {{Unit::EnvelopeUnit, 1}, {Unit::PaperSources, 1}},
         {Unit::PaperSources}},
        {"paper sources of kind 2 remove the envelope unit",
         {{Unit::EnvelopeUnit, 1}, {Unit::PaperSources, 1}},
         Unit::PaperSources,
         2,
         {{Unit::PaperSources, 2}},
         {Unit::EnvelopeUnit}},
        {"the large post inserter gives up paper sources of kind 5",
         {{Unit::PaperSources, 5}},
         Unit::LargePostInserter,
         1,
         {{Unit::LargePostInserter, 1}, {Unit::PaperSources, 1}},
         {Unit::PaperSources}},
        {"paper sources of kind 5 remove the large post inserter",
         {{Unit::LargePostInserter, 1}, {Unit::PaperSources, 1}},
         Unit::PaperSources,
         5,
         {{Unit::PaperSources, 5}},
         {Unit::LargePostInserter}},
        {"the saddle unit needs the stapler",
         {},
         Unit::SaddleUnit,
         1,
         {{Unit::SaddleUnit, 1}, {Unit::Stapler, 1}},
         {Unit::Stapler}},
        {"a kind the caller stored stays",
         {{Unit::Stapler, 1}},
         Unit::PunchUnit,
         4,
         {{Unit::Stapler, 1}, {Unit::PunchUnit, 4}},
         {}},
        {"a second-series stacker kind of the right count stays", {}, Unit::Stacker, 5, {{Unit::Stacker, 5}}, {}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.title);
        // The fixture resets only once for the whole test, so each case needs its own reset to
        // start its scan at the first row.
        ResetLastChosenUnitConfiguration();
        const FitOutcome outcome = StoreAndFit(c.start, c.changed, c.value);
        EXPECT_EQ(outcome.units, UnitsOf(c.expected));
        EXPECT_EQ(outcome.changedUnits, c.changedUnits);
    }
}

TEST_F(FitInstallableOptionsTest, TheScanStartsAfterThePreviousFitsRowUntilAnExactMatch) {
    // A folder beside a multi-hole punch is as close to "F" (row 1) as to
    // "SMF" (row 80): the earlier row in scan order wins.
    const UnitBytes folderAndPunch = {{Unit::MultiHolePunch, 1}};
    // The scan starts at row 1 and meets "F" first, so the punch is removed and the folder stays
    // alone.
    FitOutcome outcome = StoreAndFit(folderAndPunch, Unit::MultiFolder, 2);
    EXPECT_EQ(outcome.units, UnitsOf({{Unit::MultiFolder, 2}}));
    EXPECT_EQ(LastChosenUnitConfiguration(), 1u);

    // The same input again, but the scan now starts after row 1 and reaches row 80 before it comes
    // round to row 1. This time the punch stays and a stapler is added.
    outcome = StoreAndFit(folderAndPunch, Unit::MultiFolder, 2);
    EXPECT_EQ(outcome.units, UnitsOf({{Unit::Stapler, 1}, {Unit::MultiHolePunch, 1}, {Unit::MultiFolder, 2}}));
    EXPECT_EQ(LastChosenUnitConfiguration(), 80u);

    // The stapler alone is row 72 exactly: the next scan starts at row 1.
    outcome = StoreAndFit({}, Unit::Stapler, 1);
    EXPECT_EQ(outcome.units, UnitsOf({{Unit::Stapler, 1}}));
    // An exact match stores 0 and not its own row 72, so the tie below is settled for "F" again.
    EXPECT_EQ(LastChosenUnitConfiguration(), 0u);
    outcome = StoreAndFit(folderAndPunch, Unit::MultiFolder, 2);
    EXPECT_EQ(outcome.units, UnitsOf({{Unit::MultiFolder, 2}}));
}

TEST_F(FitInstallableOptionsTest, AByteOfNoColumnLeavesUnitsThatAreNoRowAsTheyAre) {
    // Leave "F" as the last row, then change the paper sources of units
    // that no row holds: the columns stay, the stale row is not adopted.
    StoreAndFit({{Unit::MultiHolePunch, 1}}, Unit::MultiFolder, 2);
    ASSERT_EQ(LastChosenUnitConfiguration(), 1u);
    const UnitBytes noRow = {
        {Unit::Stapler, 1}, {Unit::MultiFolder, 2}, {Unit::ThirdPartyFinisher, 1}, {Unit::RingBinder, 1}};
    // The expected set is the start plus the new paper sources byte: had the fit adopted row 1,
    // the stapler, the finisher and the ring binder would be gone.
    const FitOutcome outcome = StoreAndFit(noRow, Unit::PaperSources, 3);
    InstallableOptions expected = UnitsOf(noRow);
    expected.Set(Unit::PaperSources, 3);
    EXPECT_EQ(outcome.units, expected);
    EXPECT_EQ(outcome.changedUnits, std::vector<Unit>{});
    // The stale row is forgotten even though no row was adopted.
    EXPECT_EQ(LastChosenUnitConfiguration(), 0u);
}

TEST_F(FitInstallableOptionsTest, AByteOfNoColumnStillAdoptsTheRowTheUnitsAre) {
    // Creasing alone is the stitcher group of row "T"; adopting it brings the
    // stitcher of kind 2.
    const FitOutcome outcome = StoreAndFit({{Unit::CreasingUnit, 1}}, Unit::PaperSources, 1);
    // The stitcher is added although the caller only touched the paper sources, whose own byte
    // stays at 1.
    EXPECT_EQ(outcome.units, UnitsOf({{Unit::CreasingUnit, 1}, {Unit::SaddleStitcher, 2}, {Unit::PaperSources, 1}}));
}

TEST_F(FitInstallableOptionsTest, TheOptionsTheNewUnitsLackAreResetAndTray4TakesEnvelopes) {
    const CoreData start = testing::RecordWith({{"Slit", "All"}, {"Trim", "True"}});
    const FitOutcome outcome =
        StoreAndFit({{Unit::SaddleStitcher, 2}, {Unit::TrimUnit, 1}}, Unit::SaddleStitcher, 1, start);
    EXPECT_FALSE(outcome.result);
    // Storing stitcher kind 1 removes the trim unit, and Slit = All goes back to Off with it. Trim
    // stays True, since a stitcher of kind 1 is enough for it.
    EXPECT_EQ(Get<field::Slit>(outcome.record), values::Slit::kOff);
    EXPECT_EQ(Get<field::Trim>(outcome.record), values::Trim::kTrue);

    // The envelope unit also brings PaperSources 1, which gives Tray4, and the fit then sets the
    // media type of that tray.
    const FitOutcome envelopes = StoreAndFit({}, Unit::EnvelopeUnit, 1);
    EXPECT_TRUE(envelopes.result);
    EXPECT_EQ(Get<field::MediaTypeTray4>(envelopes.record), values::MediaTypeTray4::kEnvelope);
}

TEST_F(FitInstallableOptionsTest, AFitThatFailsPartwayPutsTheUnitsTheRecordAndTheListsBack) {
    const CoreData start = testing::RecordWith({{"Slit", "All"}});
    CoreData record = start;
    // The state after the caller has stored stitcher kind 1 beside a trim unit. The fit has to
    // remove the trim unit and reset Slit, so it has work to undo when it fails.
    InstallableOptions installed = UnitsOf({{Unit::SaddleStitcher, 1}, {Unit::TrimUnit, 1}});
    const InstallableOptions unitsAtEntry = installed;
    // The single place is taken by Fold, so the first change that the fit records throws.
    rules::ChangedFieldList changes(1);
    changes.Append(rules::FieldRef::Of<field::Fold>(record));
    std::vector<Unit> changedUnits;
    EXPECT_THROW(FitInstallableOptions(record, installed, Unit::SaddleStitcher, &changes, &changedUnits),
                 std::length_error);
    // Back means back to the state at entry: the byte the caller stored before the call stays, and
    // so does the trim unit.
    EXPECT_EQ(installed, unitsAtEntry);
    EXPECT_EQ(record, start);
    EXPECT_EQ(changes.Size(), 1u);
    EXPECT_TRUE(changedUnits.empty());
}

// The unit bytes as a device answers them, fitted byte by byte on a scratch
// record as the device query does.
InstallableOptions ReplayDeviceAnswer(const UnitBytes& answer) {
    // The whole answer is stored before the first fit, so each fit already sees the bytes that
    // come later in the loop.
    InstallableOptions installed = UnitsOf(answer);
    CoreData scratch = DefaultCoreData();
    // Starts at 1, so byte 0 is never passed as the changed unit. Option resets land in the
    // scratch record, which is dropped on return.
    for (std::size_t byte = 1; byte < kInstallableOptionsSize; ++byte)
        FitInstallableOptions(scratch, installed, static_cast<Unit>(byte), nullptr);
    return installed;
}

// A fit whose changed byte matches no row adopts the last chosen row; a
// folder or punch unit that it installs is of the locale's kind.
void ExpectFitsInTheLocale(std::uint8_t folderKind, std::uint8_t punchKind) {
    ResetLastChosenUnitConfiguration();
    // The answer is "SIP2" but for creasing, which needs the stitcher of
    // kind 2 that the answer lacks; the kinds the device gave stay.
    const InstallableOptions fitted = ReplayDeviceAnswer({{Unit::Stapler, 1},
                                                          {Unit::PunchUnit, 3},
                                                          {Unit::PaperSources, 7},
                                                          {Unit::PostInserter, 1},
                                                          {Unit::Stacker, 5},
                                                          {Unit::LargePostInserter, 1},
                                                          {Unit::EnvelopeUnit, 1},
                                                          {Unit::CreasingUnit, 1}});
    // The answer comes back without creasing, and no stitcher is added to keep it.
    EXPECT_EQ(fitted, UnitsOf({{Unit::Stapler, 1},
                               {Unit::PunchUnit, 3},
                               {Unit::PaperSources, 7},
                               {Unit::PostInserter, 1},
                               {Unit::Stacker, 5},
                               {Unit::LargePostInserter, 1},
                               {Unit::EnvelopeUnit, 1}}));
    // The folder keeps kind 2 in both locales, because it came with the answer; folderKind applies
    // only to a folder that a fit installs.
    const InstallableOptions asAFolder = ReplayDeviceAnswer({{Unit::MultiFolder, 2}, {Unit::Stapler, 1}});
    EXPECT_EQ(asAFolder, UnitsOf({{Unit::MultiFolder, 2}, {Unit::Stapler, 1}}));

    // "F" taken from the folder with a multi-hole punch; then a stapler byte
    // that no row has adopts it.
    ResetLastChosenUnitConfiguration();
    StoreAndFit({{Unit::MultiHolePunch, 1}}, Unit::MultiFolder, 1);
    ASSERT_EQ(LastChosenUnitConfiguration(), 1u);
    // No row has stapler byte 7, so the fit takes row 1 again: the stapler goes and a folder of
    // the locale's kind is installed.
    EXPECT_EQ(StoreAndFit({}, Unit::Stapler, 7).units, UnitsOf({{Unit::MultiFolder, folderKind}}));

    // "SP" taken from a stapler and punch unit beside the external finisher.
    ResetLastChosenUnitConfiguration();
    StoreAndFit({{Unit::Stapler, 1}, {Unit::ThirdPartyFinisher, 1}}, Unit::PunchUnit, 1);
    ASSERT_EQ(LastChosenUnitConfiguration(), 73u);
    // Row 73 is adopted the same way: the stapler byte 7 becomes 1 and a punch unit of the
    // locale's kind is added.
    EXPECT_EQ(StoreAndFit({}, Unit::Stapler, 7).units, UnitsOf({{Unit::Stapler, 1}, {Unit::PunchUnit, punchKind}}));
    // The callers are plain tests without the fixture, so the shared row has to be cleared here.
    ResetLastChosenUnitConfiguration();
}

// The DISABLED_ prefix makes GoogleTest skip this unless disabled tests are asked for. The
// assertion ends the test at once in a metric locale, where the kinds below would not hold.
TEST(DISABLED_InchLocaleUnitFit, FoldersOfKind1AndPunchUnitsOfKind2) {
    ASSERT_TRUE(LocaleUsesInches());
    ExpectFitsInTheLocale(1, 2);
}

// The counterpart for metric locales: a folder installed by a fit is of kind 2 and a punch unit of
// kind 3.
TEST(DISABLED_MetricLocaleUnitFit, FoldersOfKind2AndPunchUnitsOfKind3) {
    ASSERT_FALSE(LocaleUsesInches());
    ExpectFitsInTheLocale(2, 3);
}

}  // namespace
}  // namespace settings
