// The entry rules of the page-settings page: the values the units and the
// document leave an entry, and how a change of one value moves the others.
#include "rules/page_entries/page_entry_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/page_entries/tab_entry_builders.h"
#include "tests/rules/rules_harness.h"

using rules::EntryAttribute;
using rules::EntryValues;
using rules::PageEntryRules;
namespace media_feature = rules::media_feature;

namespace settings::testing {
namespace {

using Unit = InstalledUnit;

// The defaults give tray 0, which the cases below call Auto, no sheets and no pages. Punch, staple
// and finish keep what a new entry holds, so callers that need them set them afterwards.
PageException Entry(std::uint8_t type, std::uint8_t tray = 0, std::uint16_t sheets = 0, PageRangeList pages = {}) {
    PageException entry = PageSettingEntry(type, std::move(pages));
    entry.tray = tray;
    entry.insertCount = sheets;
    return entry;
}

// One set of units and document fields with the answers expected from the rules. The two hidden
// lists hold the values an entry may not take, so a smaller list means more choices.
struct AvailabilityCase {
    const char* title;
    InstallableOptions units;
    std::vector<FieldValue> record;
    bool punch;
    bool staple;
    bool insertSheets;
    std::uint8_t inserterTray;
    EntryValues hiddenInserterTrays;
    EntryValues hiddenStaples;
};

class EntryAvailability : public ::testing::TestWithParam<AvailabilityCase> {};

// Asks several questions of one rules object built from the record and the units, so the answers
// of a case have to agree with each other.
TEST_P(EntryAvailability, FollowsTheUnits) {
    const AvailabilityCase& c = GetParam();
    const CoreData record = RecordWith(c.record);
    const PageEntryRules rules(record, c.units);
    EXPECT_EQ(rules.IsPunchAvailable(), c.punch);
    EXPECT_EQ(rules.IsStapleAvailable(), c.staple);
    EXPECT_EQ(rules.CanInsertSheets(), c.insertSheets);
    EntryValues hidden;
    // The list of hidden trays is optional. The call is made with and without it, and the default
    // tray has to be the same both times.
    EXPECT_EQ(rules.DefaultInserterTray(&hidden), c.inserterTray);
    EXPECT_EQ(rules.DefaultInserterTray(), c.inserterTray);
    EXPECT_EQ(hidden, c.hiddenInserterTrays);
    EntryValues staples;
    rules.ListHiddenStapleValues(staples);
    EXPECT_EQ(staples, c.hiddenStaples);
}

// Without an inserter the default tray is 0 and the trays 13 to 17 are hidden. The post inserter
// gives 13 and hides 15 to 17, and the large one gives 15 and hides 13 and 14. A missing stapler
// hides the whole list of staple values, also in the case with a punch unit. With a stapler and
// top binding just the value 4 is hidden, which is why the reconciliation cases below turn a 4
// into a 2.
INSTANTIATE_TEST_SUITE_P(
    Units, EntryAvailability,
    ::testing::Values(
        AvailabilityCase{"no units", {}, {}, false, false, false, 0, {13, 14, 15, 16, 17}, {4, 2, 3, 6, 5, 7, 2, 3}},
        AvailabilityCase{"a post inserter and a stapler, top binding",
                         UnitsWith({{Unit::PostInserter, 1}, {Unit::Stapler, 1}}),
                         {{"Binding", "Top"}},
                         false,
                         true,
                         true,
                         13,
                         {15, 16, 17},
                         {4}},
        AvailabilityCase{"a large post inserter and a punch unit",
                         UnitsWith({{Unit::LargePostInserter, 1}, {Unit::PunchUnit, 1}}),
                         {},
                         true,
                         false,
                         true,
                         15,
                         {13, 14},
                         {4, 2, 3, 6, 5, 7, 2, 3}}),
    [](const ::testing::TestParamInfo<AvailabilityCase>& info) { return "case" + std::to_string(info.index); });

TEST(EntryAvailability, HiddenPunchesAndTraysFollowTheUnits) {
    const CoreData record = RecordWith({});
    EntryValues punches;
    // Punch unit 2 hides the punches 4 and 5 but leaves 3, the value a hidden 4 falls back to in
    // the reconciliation cases.
    PageEntryRules(record, UnitsWith({{Unit::PunchUnit, 2}})).ListHiddenPunchValues(punches);
    EXPECT_EQ(punches, (EntryValues{4, 5}));
    EntryValues trays;
    // With paper source 0 the trays 3 to 12 are hidden, so 1 and 2 are the paper trays left.
    // PickTrayForFeature is tested below with just these two.
    PageEntryRules(record, UnitsWith({{Unit::PaperSources, 0}})).ListHiddenInputTrays(trays);
    EXPECT_EQ(trays, (EntryValues{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Mode 0 comes from a document without envelopes and without special units. When the document
// feeds envelopes, an inserter gives 1 and no inserter gives 2. The envelope unit gives 2 even
// though the record asks for no envelope.
TEST(EntryAvailability, EnvelopesLeaveOnlyInsertionsOrNothing) {
    // Both fields are needed: the input slot picks Tray2, and the media type of that tray makes
    // the document one on envelopes.
    CoreData envelopes = RecordWith({{"InputSlot", "Tray2"}, {"MediaTypeTray2", "Envelope"}});
    EXPECT_EQ(PageEntryRules(envelopes, UnitsWith({{Unit::PostInserter, 1}})).SheetInsertionMode(), 1);
    EXPECT_EQ(PageEntryRules(envelopes, {}).SheetInsertionMode(), 2);
    EXPECT_EQ(PageEntryRules(RecordWith({}), {}).SheetInsertionMode(), 0);
    EXPECT_EQ(PageEntryRules(RecordWith({}), UnitsWith({{Unit::EnvelopeUnit, 1}})).SheetInsertionMode(), 2);
}

TEST(EntryAvailability, TrayMediaOfAnEntry) {
    // Trays 3 and 4 get different media so that the result shows which tray was read. An entry on
    // tray 3 gives Envelope without the envelope unit and Bond with it.
    const CoreData record = RecordWith({{"MediaTypeTray3", "Envelope"}, {"MediaTypeTray4", "Bond"}});
    const PageEntryRules rules(record, UnitsWith({{Unit::PaperSources, 7}}));
    EXPECT_EQ(rules.GetEntryTrayMedia(Entry(3, 3)).mediaType, values::MediaTypeAuto::kEnvelope);
    // Tray 13 belongs to the inserter. The media that come back are the default ones, not those of
    // a paper tray.
    EXPECT_EQ(rules.GetEntryTrayMedia(Entry(2, 13)), TrayMedia{});
    // With envelopes fed by the envelope unit every tray reads tray 4.
    const PageEntryRules envelopeUnit(record, UnitsWith({{Unit::PaperSources, 7}, {Unit::EnvelopeUnit, 1}}));
    EXPECT_EQ(envelopeUnit.GetEntryTrayMedia(Entry(3, 3)).mediaType, values::MediaTypeAuto::kBond);
}

TEST(EntryAvailability, PickTrayForFeatureSkipsRefusedMedia) {
    const CoreData record = RecordWith({{"MediaTypeTray1", "Envelope"}});
    const PageEntryRules rules(record, UnitsWith({{Unit::PostInserter, 1}}));
    // Tray 1 holds envelopes, which refuse the staple, so the search goes on to tray 2.
    EXPECT_EQ(rules.PickTrayForFeature(media_feature::kStapleAny, false, false), 2);
    // With the last argument true the inserter tray 13 is the answer, although tray 2 would take
    // the staple.
    EXPECT_EQ(rules.PickTrayForFeature(media_feature::kStapleAny, false, true), 13);
    const CoreData allEnvelopes = RecordWith({{"MediaTypeTray1", "Envelope"}, {"MediaTypeTray2", "Envelope"}});
    // Paper source 0 leaves trays 1 and 2, and both hold envelopes here, so no paper tray can take
    // the staple. The answer is then 0, or 13 when the second argument is true.
    const PageEntryRules twoTrays(allEnvelopes, UnitsWith({{Unit::PostInserter, 1}, {Unit::PaperSources, 0}}));
    EXPECT_EQ(twoTrays.PickTrayForFeature(media_feature::kStapleAny, false, false), 0);
    EXPECT_EQ(twoTrays.PickTrayForFeature(media_feature::kStapleAny, true, false), 13);
}

// The members a reconciliation reads and writes, as one comparable row.
struct EntryValuesRow {
    // A row has to state type, tray and sheets, and the members after them default to zero. The
    // row {1, 13, 1} therefore also expects no punch, staple, finish, pages or paper name.
    std::uint8_t type;
    std::uint8_t tray;
    std::uint16_t sheets;
    std::uint8_t punch = 0;
    std::uint8_t staple = 0;
    std::uint8_t finish = 0;
    // Records just whether there are pages. A rule that changed the range 3-5 into another one
    // would not show in this row.
    bool hasPages = false;
    bool hasPaperName = false;

    // Compares every member, so a case also fails when a rule moves a value its title does not
    // mention.
    friend bool operator==(const EntryValuesRow&, const EntryValuesRow&) = default;
};

// GoogleTest finds this function by argument lookup and uses it to print a row when a comparison
// fails. The byte members are widened to int because a stream would write them as characters.
void PrintTo(const EntryValuesRow& r, std::ostream* os) {
    *os << "type " << int{r.type} << " tray " << int{r.tray} << " sheets " << r.sheets << " punch " << int{r.punch}
        << " staple " << int{r.staple} << " finish " << int{r.finish} << (r.hasPages ? " pages" : "")
        << (r.hasPaperName ? " paper" : "");
}

// Builds the entry a row describes. The paper name is written directly and not through
// SetPaperName, so the media bytes keep their defaults, and the row's finish goes into setEnd.
PageException EntryFrom(const EntryValuesRow& r) {
    PageException entry = Entry(r.type, r.tray, r.sheets, r.hasPages ? Pages({{3, 5}}) : Pages({}));
    entry.punch = r.punch;
    entry.staple = r.staple;
    entry.setEnd = r.finish;
    if (r.hasPaperName) entry.paperName = "Plain";
    return entry;
}

// The way back from EntryFrom: pages and paper name shrink to flags, and setEnd becomes finish. A
// member added to the row has to be added in both functions, at the same position here because the
// values are listed in order.
EntryValuesRow RowOf(const PageException& e) {
    return {e.kind, e.tray, e.insertCount, e.punch, e.staple, e.setEnd, !e.pages.Empty(), !e.paperName.empty()};
}

// The attribute names the value that was just edited. That value is kept where the units allow it,
// and the others move to fit, so the same row before can lead to different rows after. A blank
// sheet {1, 13, 1} with pages loses the pages under All, but becomes type 2 and keeps them under
// Pages.
struct ReconcileCase {
    const char* title;
    InstallableOptions units;
    std::vector<FieldValue> record;
    EntryValuesRow before;
    EntryAttribute attribute;
    EntryValuesRow after;
};

class EntryReconciliation : public ::testing::TestWithParam<ReconcileCase> {};

TEST_P(EntryReconciliation, MovesTheOtherValues) {
    const ReconcileCase& c = GetParam();
    const CoreData record = RecordWith(c.record);
    const PageEntryRules rules(record, c.units);
    PageException entry = EntryFrom(c.before);
    // The return value has to tell whether the entry changed. A case with equal rows, such as the
    // last one, expects false, so a rule that reports a change without making one fails too.
    EXPECT_EQ(rules.ReconcileEntry(entry, c.attribute), !(c.before == c.after));
    EXPECT_EQ(RowOf(entry), c.after);
}

const InstallableOptions kInserter = UnitsWith({{Unit::PostInserter, 1}});
const InstallableOptions kStapler = UnitsWith({{Unit::Stapler, 1}});
// Both a stapler and the multi punch are installed, so neither the staple 6 nor the punch 5 is
// dropped for want of a unit. What the cases then show is the conflict between the two values.
const InstallableOptions kStapleAndMultiPunch =
    UnitsWith({{Unit::Stapler, 1}, {Unit::MultiHolePunch, 1}, {Unit::PunchUnit, 3}});

// Type and sheets move together: a type 2 entry with no sheets becomes type 0, and a type 3 entry
// given tray 13 becomes type 2 with one sheet. One change can lead to another. A paper name on {2,
// 13, 1} sets the tray to 0, and an insertion on tray 0 becomes a printed page {0, 0, 0}. Staple 6
// on envelope tray 1 shows the role of the attribute: edited as Staple it stays and the tray
// becomes 2, edited as Tray the tray stays and the staple becomes 1, which is off.
INSTANTIATE_TEST_SUITE_P(
    Edits, EntryReconciliation,
    ::testing::Values(
        ReconcileCase{"a new blank sheet before the first page goes to the inserter",
                      kInserter,
                      {},
                      {1, 0, 0},
                      EntryAttribute::All,
                      {1, 13, 1}},
        ReconcileCase{"without an inserter it comes from tray 1", {}, {}, {1, 0, 0}, EntryAttribute::All, {1, 1, 1}},
        ReconcileCase{"a blank sheet before the first page loses its pages",
                      kInserter,
                      {},
                      {1, 13, 1, 0, 0, 0, true},
                      EntryAttribute::All,
                      {1, 13, 1}},
        ReconcileCase{"giving it pages makes it a sheet after a page",
                      kInserter,
                      {},
                      {1, 13, 1, 0, 0, 0, true},
                      EntryAttribute::Pages,
                      {2, 13, 1, 0, 0, 0, true}},
        ReconcileCase{"no sheets make an insertion a printed page",
                      kInserter,
                      {},
                      {2, 13, 0, 0, 0, 0, true},
                      EntryAttribute::Sheets,
                      {0, 0, 0, 0, 0, 0, true}},
        ReconcileCase{"no sheets make a blank sheet before the first page a printed page",
                      kInserter,
                      {},
                      {1, 13, 0},
                      EntryAttribute::Sheets,
                      {0, 0, 0}},
        ReconcileCase{"an inserter tray makes a printed page an insertion",
                      kInserter,
                      {},
                      {3, 13, 0, 0, 0, 0, true},
                      EntryAttribute::Tray,
                      {2, 13, 1, 0, 0, 0, true}},
        ReconcileCase{"Auto makes an insertion a printed page",
                      kInserter,
                      {},
                      {2, 0, 1, 0, 0, 0, true},
                      EntryAttribute::Tray,
                      {0, 0, 0, 0, 0, 0, true}},
        ReconcileCase{"an inserter tray drops the paper name",
                      kInserter,
                      {},
                      {2, 13, 1, 0, 0, 0, true, true},
                      EntryAttribute::Tray,
                      {2, 13, 1, 0, 0, 0, true, false}},
        ReconcileCase{"a paper name moves an insertion to Auto and so to a printed page",
                      kInserter,
                      {},
                      {2, 13, 1, 0, 0, 0, true, true},
                      EntryAttribute::PaperName,
                      {0, 0, 0, 0, 0, 0, true, true}},
        ReconcileCase{"a hidden tray goes to Auto",
                      UnitsWith({{Unit::PaperSources, 0}}),
                      {},
                      {3, 5, 0},
                      EntryAttribute::Tray,
                      {3, 0, 0}},
        ReconcileCase{"several sheets come from the inserter",
                      kInserter,
                      {},
                      {2, 2, 3, 0, 0, 0, true},
                      EntryAttribute::Sheets,
                      {2, 13, 3, 0, 0, 0, true}},
        ReconcileCase{"several sheets without a unit for them become one",
                      {},
                      {},
                      {2, 2, 3, 0, 0, 0, true},
                      EntryAttribute::Sheets,
                      {2, 2, 1, 0, 0, 0, true}},
        ReconcileCase{"a hidden 4-hole punch becomes 3-hole",
                      UnitsWith({{Unit::PunchUnit, 2}}),
                      {},
                      {3, 0, 0, 4},
                      EntryAttribute::Punch,
                      {3, 0, 0, 3}},
        ReconcileCase{"with 3-hole hidden too it follows the document",
                      UnitsWith({{Unit::PunchUnit, 1}}),
                      {},
                      {3, 0, 0, 4},
                      EntryAttribute::Punch,
                      {3, 0, 0, 0}},
        ReconcileCase{"top binding turns a corner staple to the left corner",
                      kStapler,
                      {{"Binding", "Top"}},
                      {3, 0, 0, 0, 4},
                      EntryAttribute::Staple,
                      {3, 0, 0, 0, 2}},
        ReconcileCase{"without a stapler an explicit staple follows the document",
                      {},
                      {},
                      {3, 0, 0, 0, 6},
                      EntryAttribute::Staple,
                      {3, 0, 0, 0, 0}},
        ReconcileCase{"a multi punch drops the staple and finish stapling",
                      kStapleAndMultiPunch,
                      {},
                      {3, 0, 0, 5, 6, 1},
                      EntryAttribute::Punch,
                      {3, 0, 0, 5, 0, 0}},
        ReconcileCase{"a staple turns the multi punch off while the document punches",
                      kStapleAndMultiPunch,
                      {{"Punch", "2Holes"}},
                      {3, 0, 0, 5, 6},
                      EntryAttribute::Staple,
                      {3, 0, 0, 1, 6}},
        ReconcileCase{"a staple sets the multi punch as the document when it does not punch",
                      kStapleAndMultiPunch,
                      {},
                      {3, 0, 0, 5, 6},
                      EntryAttribute::Staple,
                      {3, 0, 0, 0, 6}},
        ReconcileCase{"a staple the tray's media refuses moves the entry to a tray that takes it",
                      kStapler,
                      {{"MediaTypeTray1", "Envelope"}},
                      {3, 1, 0, 0, 6},
                      EntryAttribute::Staple,
                      {3, 2, 0, 0, 6}},
        ReconcileCase{"a tray whose media refuse the staple turns it off",
                      kStapler,
                      {{"MediaTypeTray1", "Envelope"}},
                      {3, 1, 0, 0, 6},
                      EntryAttribute::Tray,
                      {3, 1, 0, 0, 1}},
        ReconcileCase{"finish stapling goes off without a stapler",
                      {},
                      {},
                      {3, 0, 0, 0, 0, 1},
                      EntryAttribute::FinishStapling,
                      {3, 0, 0, 0, 0, 0}},
        ReconcileCase{"finish stapling sets a staple that is off as the document",
                      kStapler,
                      {{"Staple", "2StaplesWide"}},
                      {3, 0, 0, 0, 1, 1},
                      EntryAttribute::FinishStapling,
                      {3, 0, 0, 0, 0, 1}},
        ReconcileCase{"an envelope tray takes no pages and sends a printed page to the inserter",
                      kInserter,
                      {{"MediaTypeTray3", "Envelope"}},
                      {3, 3, 0, 0, 0, 0, true},
                      EntryAttribute::All,
                      {2, 13, 1}},
        ReconcileCase{"a sound entry stays", kStapler, {}, {4, 2, 0, 0, 6}, EntryAttribute::All, {4, 2, 0, 0, 6}}),
    [](const ::testing::TestParamInfo<ReconcileCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace settings::testing
