// Aligning the stored page entries with the document after a document
// setting or an installed unit changed; paper names and the stored form.
#include "rules/page_entries/page_entry_alignment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/page_entries/tab_entry_builders.h"
#include "tests/rules/rules_harness.h"

using rules::ReconcileAllEntries;

namespace settings::testing {
namespace {

using Unit = InstalledUnit;

// The units that give 2- and 4-hole punching and a stapler.
const InstallableOptions kFinisher = UnitsWith({{Unit::PunchUnit, 3}, {Unit::Stapler, 1}, {Unit::PostInserter, 1}});

// Builds an entry for a single page. A punch or staple of 0 leaves the finishing to the document,
// while other values are explicit for that page. Punch 1 is an explicit off, which is why it
// survives when the document's punch changes.
PageException Printed(std::uint8_t type, std::uint16_t page, std::uint8_t punch = 0, std::uint8_t staple = 0) {
    PageException entry = PageSettingEntry(type, Pages({{page, page}}));
    entry.punch = punch;
    entry.staple = staple;
    return entry;
}

// The page list is empty because the sheet comes before page one and has no page to follow. Code
// that drops entries without pages must therefore spare this type.
PageException BlankBeforeFirstPage() {
    PageException entry = PageSettingEntry(1, Pages({}));
    entry.tray = 13;
    entry.insertCount = 1;
    return entry;
}

// The expected list is given even when nothing is reported as changed, because the two are
// separate results. Under a whole-job fold the stored entry is not read at all, so the outcome is
// an empty list with changed false.
struct AlignmentCase {
    const char* title;
    std::vector<FieldValue> record;
    PageExceptionList stored;
    bool changed;
    PageExceptionList aligned;
};

class EntryAlignmentCases : public ::testing::TestWithParam<AlignmentCase> {};

// The entries are written into the record first and read back through the rules, so a case covers
// the stored form as well as the alignment.
TEST_P(EntryAlignmentCases, BringTheEntriesInLine) {
    const AlignmentCase& c = GetParam();
    CoreData record = RecordWith(c.record);
    StoreList(record, c.stored);
    const rules::PageEntryRules rules(record, kFinisher);
    // The list starts with an entry for page 99 that no case expects, so the test fails if the
    // call appends to its output or leaves it untouched when there is nothing to read.
    PageExceptionList entries = ListOf({Printed(3, 99)});
    // The null catalogue means that no paper names are known, so names are not checked in these
    // cases.
    EXPECT_EQ(ReconcileAllEntries(rules, nullptr, entries), c.changed);
    EXPECT_EQ(entries.entries, c.aligned.entries);
}

// Several cases store the same entry, page 2 with punch 4 and staple 5, and vary the document
// alone: it stays without a fold, is not read under LetterFold, and has both values reset to 0 by
// MultiLetterFold or a crease. With stitching, type 3 becomes 0 for a two-sided body, but both 3
// and 0 become 4 for a one-sided one. The booklet keeps punch 4 although the document has 2Holes,
// which would turn it into 2 in the first case.
INSTANTIATE_TEST_SUITE_P(
    Documents, EntryAlignmentCases,
    ::testing::Values(
        AlignmentCase{"an explicit punch follows the document's, one that is off stays",
                      {{"Punch", "2Holes"}},
                      ListOf({Printed(3, 2, 4), Printed(3, 3, 1)}),
                      true,
                      ListOf({Printed(3, 2, 2), Printed(3, 3, 1)})},
        AlignmentCase{"entries in line stay", {}, ListOf({Printed(3, 2, 4, 5)}), false, ListOf({Printed(3, 2, 4, 5)})},
        AlignmentCase{"a whole-job fold leaves no page settings to read",
                      {{"Fold", "LetterFold"}},
                      ListOf({Printed(3, 2, 4, 5)}),
                      false,
                      {}},
        AlignmentCase{"a multi-sheet fold resets explicit finishing",
                      {{"Fold", "MultiLetterFold"}},
                      ListOf({Printed(3, 2, 4, 5)}),
                      true,
                      ListOf({Printed(3, 2, 0, 0)})},
        AlignmentCase{"a crease resets explicit finishing",
                      {{"Crease", "1Piece"}},
                      ListOf({Printed(3, 2, 4, 5)}),
                      true,
                      ListOf({Printed(3, 2, 0, 0)})},
        AlignmentCase{"a front cover removes the blank sheet before the first page",
                      {{"FrontCoverTray", "Tray1"}},
                      ListOf({BlankBeforeFirstPage(), Printed(3, 2)}),
                      true,
                      ListOf({Printed(3, 2)})},
        AlignmentCase{"stitching prints one-sided pages as the body when it is two-sided",
                      {{"Stitch", "2Positions"}, {"Duplex", "True"}},
                      ListOf({Printed(3, 2)}),
                      true,
                      ListOf({Printed(0, 2)})},
        AlignmentCase{"and two-sided when the body is one-sided",
                      {{"Stitch", "2Positions"}, {"Duplex", "False"}},
                      ListOf({Printed(3, 2), Printed(0, 3)}),
                      true,
                      ListOf({Printed(4, 2), Printed(4, 3)})},
        AlignmentCase{"a booklet leaves printed pages alone",
                      {{"Layout", "Booklet"}, {"Punch", "2Holes"}},
                      ListOf({Printed(3, 2, 4)}),
                      false,
                      ListOf({Printed(3, 2, 4)})}),
    [](const ::testing::TestParamInfo<AlignmentCase>& info) { return "case" + std::to_string(info.index); });

// The same stored entry is aligned three times, and the catalogue is the one thing that varies. A
// missing catalogue must not be treated as an empty one, or names would be lost whenever the
// papers are unknown.
TEST(EntryPaperNames, OnlyAKnownCatalogueClearsNamesItDoesNotCarry) {
    CoreData record = RecordWith({});
    PageException named = Printed(3, 2);
    named.paperName = "Glossy";
    // A type other than 10 is needed here, so that the reset at the end of the test can be seen.
    named.mediaType = 2;
    StoreList(record, ListOf({named}));
    const rules::PageEntryRules rules(record, kFinisher);

    PageExceptionList entries;
    EXPECT_FALSE(ReconcileAllEntries(rules, nullptr, entries));
    EXPECT_EQ(entries.entries.front().paperName, "Glossy");

    const rules::PaperNameSet carrying = rules::PaperNamesOf(std::vector<CataloguePaper>{Paper("Glossy", 2, 0, 0, 0)});
    EXPECT_FALSE(ReconcileAllEntries(rules, &carrying, entries));
    EXPECT_EQ(entries.entries.front().paperName, "Glossy");

    // The arguments match the paper above except for the capital letter, so this also fixes that
    // names are compared with regard to case.
    const rules::PaperNameSet other = rules::PaperNamesOf(std::vector<CataloguePaper>{Paper("glossy", 2, 0, 0, 0)});
    EXPECT_TRUE(ReconcileAllEntries(rules, &other, entries));
    EXPECT_TRUE(entries.entries.front().paperName.empty());
    // Clearing the name also takes the media type from 2 to 10; an entry must not keep the type
    // that came with a paper it no longer names.
    EXPECT_EQ(entries.entries.front().mediaType, 10);
}

}  // namespace
}  // namespace settings::testing
