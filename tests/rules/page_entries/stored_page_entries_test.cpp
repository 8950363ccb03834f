// The stored form of the page-specific list.
#include "rules/page_entries/stored_page_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/lists/page_exception_bytes.h"
#include "settings/record/core_data_fields.h"
#include "tests/rules/page_entries/tab_entry_builders.h"

namespace settings::testing {
namespace {

TEST(StoredPageEntries, AListThatDoesNotFitStoresItsLongestLeadingPart) {
    PageExceptionList list;
    for (std::uint16_t page = 1; page <= 30; ++page)
        list.entries.push_back(TabEntry(page, 0, 0, 0, std::string(1000, 'x')));
    std::size_t stored = 0;
    const std::vector<std::uint8_t> bytes = EncodeFittingPageExceptions(list, &stored);
    ASSERT_EQ(bytes.size(), field::PageSpecificTrays::kSize);
    EXPECT_GT(stored, 15u);
    EXPECT_LT(stored, 30u);
    PageExceptionList decoded;
    EXPECT_TRUE(DecodePageExceptions(bytes.data(), bytes.size(), decoded, false, false));
    ASSERT_EQ(decoded.entries.size(), stored);
    EXPECT_EQ(decoded.entries.back().pages,
              Pages({{static_cast<std::uint16_t>(stored), static_cast<std::uint16_t>(stored)}}));

    list.entries.resize(stored);
    std::size_t all = 0;
    EXPECT_EQ(EncodeFittingPageExceptions(list, &all), bytes);
    EXPECT_EQ(all, stored);
}

}  // namespace
}  // namespace settings::testing
