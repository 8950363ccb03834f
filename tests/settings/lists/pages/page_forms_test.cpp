/*
 * Checks the byte form of page-to-form assignments and the command texts made from them. The first
 * tests encode and decode the fixed-size field directly, including cut and padded data. The later
 * ones store assignments in a record, have PageFormsToCommandTexts read them back, and compare the
 * list, the text lengths and the start of each text. SpreadPages makes page lists too long for one
 * text, which forces the splitting.
 */
#include "settings/lists/pages/page_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "settings/lists/pages/page_form_commands.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/record/core_data_fields.h"
#include "tests/settings/lists/page_range_test_util.h"

namespace settings {
namespace {

using test::Ranges;
using Forms = std::vector<PageFormAssignment>;

TEST(PageForms, ByteFormRoundTrips) {
    const Forms forms = {{12, Ranges({{1, 3}})}, {kNoForm, Ranges({{5, 5}, {7, 9}})}, {7, Ranges({})}};
    std::vector<std::uint8_t> buffer(kPageSpecificFormsSize, 0xEE);
    EXPECT_TRUE(EncodePageForms(forms, buffer.data()));
    // The field holds a two-byte count, then for each assignment a four-byte form id and its
    // pages. kNoForm is written as four 0xFF bytes, and an empty page list as a zero word.
    const std::vector<std::uint8_t> head = {0x00, 0x03, 0x00, 0x00, 0x00, 0x0C, 0x80, 0x01, 0x00, 0x03,
                                            0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x02, 0x40, 0x05, 0x00, 0x07,
                                            0x00, 0x09, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + head.size()), head);
    // The buffer began as 0xEE, so this proves that the encoder clears the unused rest.
    EXPECT_TRUE(std::all_of(buffer.begin() + head.size(), buffer.end(), [](std::uint8_t b) { return b == 0; }));

    Forms decoded;
    EXPECT_TRUE(DecodePageForms(buffer.data(), buffer.size(), decoded));
    EXPECT_EQ(decoded, forms);
}

TEST(PageForms, DecodingShortOrPaddedData) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        bool result;
        Forms forms;
    };
    std::vector<std::uint8_t> padded = {0x00, 0x02, 0x00, 0x00, 0x00, 0x0C, 0xC0, 0x04};
    padded.resize(kPageSpecificFormsSize, 0);
    // A cut form id still adds an assignment, with kNoForm and no pages; after a complete id with
    // missing pages, the id is kept. Both report failure. No bytes at all also fails, while a
    // count of zero succeeds.
    const Case cases[] = {
        // A count of two with data for one: the zeros read as form 0 without pages.
        {padded, true, {{12, Ranges({{4, 4}})}, {0, Ranges({})}}},
        {{0x00, 0x01, 0x00, 0x00, 0x0C}, false, {{kNoForm, Ranges({})}}},
        {{0x00, 0x01, 0x00, 0x00, 0x00, 0x0C}, false, {{12, Ranges({})}}},
        {{0x00, 0x00}, true, {}},
        {{}, false, {}},
    };
    for (const Case& c : cases) {
        Forms decoded;
        EXPECT_EQ(DecodePageForms(c.bytes.data(), c.bytes.size(), decoded), c.result);
        EXPECT_EQ(decoded, c.forms);
    }
}

TEST(PageForms, EncodeFailsWhenAnAssignmentIsLeftOut) {
    // Each assignment takes 6 bytes: the form id and a single page.
    Forms forms((kPageSpecificFormsSize - 2) / 6, PageFormAssignment{1, Ranges({{2, 2}})});
    ASSERT_EQ(2 + forms.size() * 6, kPageSpecificFormsSize);
    // A null buffer only measures, so the limit is that of the fixed field size and not of a
    // buffer.
    EXPECT_TRUE(EncodePageForms(forms, nullptr));
    forms.push_back(forms.back());
    EXPECT_FALSE(EncodePageForms(forms, nullptr));

    std::vector<std::uint8_t> zeros(kPageSpecificFormsSize, 0xEE);
    EXPECT_TRUE(EncodePageForms({}, zeros.data()));
    EXPECT_EQ(zeros, std::vector<std::uint8_t>(kPageSpecificFormsSize, 0));
}

// Form `id` on `count` pages from `first` on, every second page, so that
// none merge.
PageFormAssignment SpreadPages(std::int32_t id, std::uint16_t first, int count) {
    PageFormAssignment assignment{id, {}};
    for (int i = 0; i < count; ++i) {
        // With a step of two, neighbours do not touch: 1000, 1002, 1004. Touching pages would
        // become one short range, and the expected lengths would be wrong.
        const auto page = static_cast<std::uint16_t>(first + 2 * i);
        assignment.pages.ranges.push_back({page, page});
    }
    return assignment;
}

CoreData RecordWithForms(const Forms& forms) {
    CoreData record;
    // Writes into the record's own bytes, the place from which PageFormsToCommandTexts reads.
    EXPECT_TRUE(EncodePageForms(forms, FieldBytes<field::PageSpecificForms>(record).data()));
    return record;
}

std::vector<std::size_t> Lengths(const std::vector<std::string>& texts) {
    std::vector<std::size_t> lengths;
    for (const std::string& text : texts) lengths.push_back(text.size());
    return lengths;
}

TEST(PageFormsToCommandTexts, JoinsAndSplitsAssignments) {
    struct Case {
        const char* name;
        Forms forms;
        bool result;
        std::vector<std::size_t> lengths;
        std::vector<std::string> starts;
    };
    // A text holds at most 255 characters. "12:1:" and 50 four-digit pages take 5 + 200 + 49 =
    // 254, and another page would need 259. After "4:1:7 " there is room for 49 pages (6 + 249 =
    // 255), so the next piece starts at 1000 + 2 * 49 = 1098. The kNoForm assignment gives no text
    // but stays in the list. A fourth text makes the result false, though its content is still
    // delivered.
    const Case cases[] = {
        {"one", {{12, Ranges({{1, 3}})}}, true, {8}, {"12:1:1-3"}},
        {"joined",
         {{12, Ranges({{1, 3}})}, {kNoForm, Ranges({{4, 4}})}, {4, Ranges({{7, 7}})}},
         true,
         {14},
         {"12:1:1-3 4:1:7"}},
        // 50 four-digit pages fill one text; the rest go into further texts.
        {"split", {SpreadPages(12, 1000, 120)}, true, {254, 254, 104}, {"12:1:1000,", "12:1:1100,", "12:1:1200,"}},
        {"split beside an earlier text",
         {{4, Ranges({{7, 7}})}, SpreadPages(12, 1000, 120)},
         true,
         {255, 249, 114},
         {"4:1:7 12:1:1000,", "12:1:1098,", "12:1:1196,"}},
        {"no room left", {SpreadPages(12, 1000, 50), {3, Ranges({{1, 1}})}}, true, {254, 5}, {"12:1:1000,", "3:1:1"}},
        {"four texts", {SpreadPages(12, 1000, 151)}, false, {254, 254, 254, 9}, {"12:1:", "12:1:", "12:1:", "12:1:"}},
    };
    for (const Case& c : cases) {
        // The old assignment to form 99 must disappear, which shows that the list is replaced and
        // not extended.
        Forms list = {{99, Ranges({{1, 1}})}};
        std::vector<std::string> texts;
        EXPECT_EQ(PageFormsToCommandTexts(RecordWithForms(c.forms), list, texts), c.result) << c.name;
        EXPECT_EQ(list, c.forms) << c.name;
        EXPECT_EQ(Lengths(texts), c.lengths) << c.name;
        // Both bounds are needed because a failed length check above does not stop the test.
        for (std::size_t i = 0; i < texts.size() && i < c.starts.size(); ++i) {
            EXPECT_EQ(texts[i].substr(0, c.starts[i].size()), c.starts[i]) << c.name << " " << i;
        }
    }
}

TEST(PageFormsToCommandTexts, PiecesTogetherGiveEveryPage) {
    // 151 pages need four texts, so the call returns false; the result is ignored here because
    // just the content matters.
    const PageFormAssignment assignment = SpreadPages(12, 1000, 151);
    Forms list;
    std::vector<std::string> texts;
    PageFormsToCommandTexts(RecordWithForms({assignment}), list, texts);
    std::string pages;
    for (const std::string& text : texts) {
        ASSERT_EQ(text.substr(0, 5), "12:1:");
        // The comma that joined two pages is lost at a split, so it is put back before comparing
        // with the unsplit list.
        if (!pages.empty()) pages += ',';
        pages += text.substr(5);
    }
    EXPECT_EQ(pages, FormatPageRanges(assignment.pages));
}

}  // namespace
}  // namespace settings
