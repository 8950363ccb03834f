/*
 * Feeds tab-separated job lists to the parser and checks the records it returns, their order and
 * the lines it drops. Random mixtures of separators and typical fields then check that the parser
 * copes with input of no particular shape. The last test compares the text of the request paths.
 * The tests share no state, each building its own input.
 */
#include "device/archive/archive_list.h"

#include <gtest/gtest.h>

#include "device/archive/archive_paths.h"
#include "tests/device/support/random_bytes.h"

namespace {

using device::FormRecord;
using device::ParseArchiveList;

TEST(ArchiveList, ReadsTheFieldsOfEachLine) {
    std::vector<FormRecord> records = ParseArchiveList(u"17\tInvoice\t3\tA4\t600\r\n4\tMemo\t1\n");
    ASSERT_EQ(records.size(), 2u);
    // The records come sorted by id, so the second line is the first record. Its missing page size
    // stays empty and its missing resolution counts as high, while the 600 of the other line does
    // not.
    EXPECT_EQ(records[0], (FormRecord{4, u"Memo", u"", 1, 1}));
    EXPECT_EQ(records[1], (FormRecord{17, u"Invoice", u"A4", 0, 3}));
}

TEST(ArchiveList, SkipsLinesWhoseNumbersAreNotWhole) {
    // Only the last line has a whole id and page count. In the line of id 8 the fields move up, so
    // "2" becomes the name and "A3" the page count, which is no number. 4294967296 is one more
    // than 32 bits hold, 4294967295 the largest value that fits, and a plus sign is refused.
    std::vector<FormRecord> records = ParseArchiveList(
        u"12a\tBad id\t1\n"
        u"8\t\t2\tA3\n"  // the empty name moves the page count forward
        u"9\tShort\n"
        u"10\tHuge\t4294967296\n"
        u"11\tSigned\t+3\n"
        u"\r\n\r\n"
        u"4294967295\tLast\t1\tLetter\t1200\n");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].jobId, 4294967295u);
    EXPECT_EQ(records[0].highResolution, 1);
}

TEST(ArchiveList, SortsByIdAndKeepsTheOrderOfEqualIds) {
    std::vector<FormRecord> records = ParseArchiveList(u"5\tA\t1\n2\tB\t1\n9\tC\t1\n2\tD\t1\n");
    std::vector<std::u16string> names;
    for (const FormRecord& r : records) names.push_back(r.name);
    // B stands before D, both with id 2, because that is their order in the text.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"B", u"D", u"A", u"C"}));
}

TEST(ArchiveList, SurvivesRandomText) {
    device_test::RandomBytes random(4242);
    const std::vector<std::string_view> fragments = {"\t", "\r", "\n", "17", "600", "A4", "x", "4294967295", "0"};
    for (int i = 0; i < 5000; ++i) {
        std::string bytes = random.Mix(fragments, 50);
        std::u16string text(bytes.begin(), bytes.end());
        // Random text has no expected records, so the check is a bound: no field can be longer
        // than the text it was cut from.
        for (const FormRecord& record : ParseArchiveList(text)) {
            ASSERT_LE(record.name.size(), text.size());
            ASSERT_LE(record.pageSize.size(), text.size());
        }
    }
}

TEST(ArchivePaths, WriteTheNumbersInDecimal) {
    // The flag chooses the type letter, S for true and M for false, and the paths start without a
    // slash.
    EXPECT_EQ(device::ArchivePageImagePath(17, 2, true), "cgi-bin/get_bitmap.cgi?job=17&page=2&type=S");
    EXPECT_EQ(device::ArchivePageImagePath(4294967295u, 1, false),
              "cgi-bin/get_bitmap.cgi?job=4294967295&page=1&type=M");
    EXPECT_EQ(device::ArchiveDeletePath(5, "0A1B"), "cgi-bin/delete_archive_job.cgi?id=5&pwd=0A1B");
}

}  // namespace
