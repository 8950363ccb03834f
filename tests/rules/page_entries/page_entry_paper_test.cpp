// The paper name of an entry and the media it takes from the catalogue.
#include "rules/page_entries/page_entry_paper.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/rules/page_entries/tab_entry_builders.h"

namespace settings::testing {
namespace {

TEST(EntryPaperNames, SetPaperNameTakesTheMediaOfThatPaperAndNoneOutsideTheTables) {
    // The type 257 and the weight -1 of Odd do not fit a table, so 10 and 11 come out in their
    // place. A plain cast to a byte would turn 257 into 1, which the expected 10 rules out.
    const std::vector<CataloguePaper> papers{Paper("Plain", 1, 3, 2, 1), Paper("Odd", 256 + 1, -1, 7, 2)};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> media;
    };
    // Odd and the two names without a paper expect the same four bytes. The name itself is stored
    // even when no paper carries it.
    for (const Case& c : {Case{"Plain", {1, 3, 2, 1}}, Case{"Odd", {10, 11, 7, 2}}, Case{"Unknown", {10, 11, 7, 2}},
                          Case{"", {10, 11, 7, 2}}}) {
        PageSetting entry;
        rules::SetPaperName(entry, c.name, papers);
        EXPECT_EQ(entry.paperName, c.name);
        EXPECT_EQ(
            (std::vector<std::uint8_t>{entry.mediaType, entry.mediaWeight, entry.mediaColor, entry.mediaPrepunched}),
            c.media)
            << c.name;
    }
    PageSetting entry;
    rules::SetPaperName(entry, "Plain", papers);
    rules::ClearPaperName(entry);
    EXPECT_TRUE(entry.paperName.empty());
    EXPECT_EQ(entry.mediaType, 10);
}

}  // namespace
}  // namespace settings::testing
