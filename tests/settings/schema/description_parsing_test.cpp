/*
 * Tests how the text description of a schema is read back, from the smallest step to the whole.
 * SplitText cuts the text into tokens and a token into its parts, FieldDescriptorParser turns one
 * token into a FieldDescriptor, and ParseSchemaDescription puts the header and the descriptors
 * together. DecodeSchemaDescription comes before these in use, since it recovers the text from its
 * Base64 form. The tables of cases mostly probe the border between input that is accepted and
 * input that is refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/schema/field_descriptor.h"
#include "settings/schema/schema_description_reader.h"
#include "settings/schema/split_text.h"
#include "settings/util/base64.h"

namespace settings {
namespace {

using Pieces = std::vector<std::string>;

// Two separators in a row give an empty piece, but a separator at the very end adds nothing. That
// is why a description may end in a space, while a doubled space inside it produces an empty
// token. The second argument is a set of characters, not a string to search for.
TEST(SplitText, EverySeparatorEndsAPieceAndAnEmptyRemainderIsNone) {
    const struct {
        const char* text;
        const char* separators;
        Pieces pieces;
    } cases[] = {
        {"a b", " ", {"a", "b"}},
        {"a  b", " ", {"a", "", "b"}},
        {" a", " ", {"", "a"}},
        {"a b ", " ", {"a", "b"}},
        {"", " ", {}},
        {" ", " ", {""}},
        {"pagesize:1:1:9:0:", ":", {"pagesize", "1", "1", "9", "0"}},
        {"a:b c", ": ", {"a", "b", "c"}},
        {"abc", ":", {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitText(c.text, c.separators), c.pieces) << '"' << c.text << '"';
}

FieldDescriptor Descriptor(const char* name, std::uint32_t size, std::uint32_t count, std::uint32_t offset,
                           bool isSigned, const char* kind, std::uint32_t scale = 0, Pieces values = {}) {
    // The members are filled in declaration order, where kind and scale come before isSigned,
    // unlike the parameters above.
    return FieldDescriptor{name, size, count, offset, kind, scale, isSigned, std::move(values)};
}

std::optional<FieldDescriptor> ParseOne(const std::string& token) {
    std::vector<FieldDescriptor> list;
    bool ok = true;
    FieldDescriptorParser(&list, &ok)(token);
    // The flag and the list must agree: a token either adds one descriptor or clears the flag,
    // never both or neither.
    EXPECT_EQ(ok, list.size() == 1) << token;
    if (!ok) return std::nullopt;
    return list.front();
}

TEST(FieldDescriptorParser, ReadsEachKindByItsOwnRule) {
    // The parts are name, element size, count, offset, sign flag and kind, and the kind decides
    // what may follow. R needs exactly one number above zero, A allows nothing, and S takes value
    // names and keeps empty ones. For Q or a lower-case s the rest is ignored. A nonzero sign
    // flag, even 2 or -1, means signed.
    const struct {
        const char* token;
        std::optional<FieldDescriptor> expected;
    } cases[] = {
        {"gutter:4:1:241:1:R:10000", Descriptor("gutter", 4, 1, 241, true, "R", 10000)},
        {"gutter:4:1:241:1:R", std::nullopt},
        {"gutter:4:1:241:1:R:10000:5", std::nullopt},
        {"gutter:4:1:241:1:R:0", std::nullopt},
        {"gutter:4:1:241:1:R:x", std::nullopt},
        {"pagesizename:1:128:19:1:A", Descriptor("pagesizename", 1, 128, 19, true, "A")},
        {"pagesizename:1:128:19:1:A:x", std::nullopt},
        {"jobform:4:1:22817:0:S", Descriptor("jobform", 4, 1, 22817, false, "S")},
        {"orientation:1:1:147:0:S:port::land",
         Descriptor("orientation", 1, 1, 147, false, "S", 0, {"port", "", "land"})},
        {":1:1:9:0:S", std::nullopt},
        {"pagesize:x:1:9:0:S", std::nullopt},
        {"pagesize:1:x:9:0:S", std::nullopt},
        {"pagesize:1:1:x:0:S", std::nullopt},
        {"pagesize:1:1:9:x:S", std::nullopt},
        {"pagesize:1:1:9:0::x", std::nullopt},
        {"pagesize:1:1:9:0:", std::nullopt},
        {"pagesize:1:1:9:2:S", Descriptor("pagesize", 1, 1, 9, true, "S")},
        {"pagesize:1:1:9:-1:S", Descriptor("pagesize", 1, 1, 9, true, "S")},
        {"x:1:1:1:0:Q:y:z", Descriptor("x", 1, 1, 1, false, "Q")},
        {"x:1:1:1:0:s:y", Descriptor("x", 1, 1, 1, false, "s")},
        // Numbers saturate instead of wrapping.
        {"x:99999999999:4294967296:4294967295:0:A", Descriptor("x", 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, false, "A")},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseOne(c.token), c.expected) << c.token;
}

TEST(FieldDescriptorParser, FlagEndsTrueOnlyWhenItWasTrueAndEveryTokenParsed) {
    std::vector<FieldDescriptor> list;
    // Starting from false shows that a good token is stored without setting the flag, so the
    // caller has to set it to true beforehand.
    bool ok = false;
    const FieldDescriptorParser parse(&list, &ok);
    parse("a:1:1:9:0:A");
    EXPECT_FALSE(ok);
    ASSERT_EQ(list.size(), 1u);

    ok = true;
    // R without its scale is refused and leaves no entry, yet the next token is still stored. The
    // flag stays false, so the list alone does not tell whether the input was good.
    parse("b:1:1:9:0:R");
    parse("c:1:1:10:0:A");
    EXPECT_FALSE(ok);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "a");
    EXPECT_EQ(list[1].name, "c");
}

TEST(FindFieldDescriptor, FindsTheFirstExactName) {
    const std::vector<FieldDescriptor> list = {
        Descriptor("zoom", 2, 1, 9, false, "R", 1), Descriptor("PageSize", 1, 1, 11, false, "S"),
        Descriptor("pagesize", 1, 1, 12, false, "S"), Descriptor("pagesize", 1, 1, 13, false, "S")};
    // The match is case-sensitive and covers the whole name. It skips PageSize at offset 11 and
    // stops at the first pagesize, offset 12.
    const auto found = FindFieldDescriptor(list.begin(), list.end(), "pagesize");
    ASSERT_NE(found, list.end());
    EXPECT_EQ(found->offset, 12u);
    EXPECT_EQ(FindFieldDescriptor(list.begin(), list.end(), "page"), list.end());
    // The range ends just before the first match, so the result is the end that was passed in, not
    // the end of the vector.
    EXPECT_EQ(FindFieldDescriptor(list.begin(), list.begin() + 2, "pagesize"), list.begin() + 2);
}

TEST(ParseSchemaDescription, AcceptsOnlyAWholeDescriptionOfFormatOne) {
    // The format must be exactly "1", since "01" fails although it has the same value. At least
    // one field is required, and a single bad or empty token rejects the whole description.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"1 7B19438E 40 zoom:2:1:9:0:R:1 ", true},
        {"1 7B19438E 40 zoom:2:1:9:0:R:1", true},
        {"01 7B19438E 40 zoom:2:1:9:0:R:1 ", false},
        {"2 7B19438E 40 zoom:2:1:9:0:R:1 ", false},
        {"1 7B19438E 40 ", false},
        {"1 7B19438E x zoom:2:1:9:0:R:1 ", false},
        {"1 7B19438E 40 zoom:2:1:9:0:R:1  orientation:1:1:11:0:S ", false},
        {"1 7B19438E 40 zoom:2:1:9:0:R:1 bad orientation:1:1:11:0:S ", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseSchemaDescription(c.text).has_value(), c.accepted) << c.text;

    const auto parsed = ParseSchemaDescription("1 4848DF7 65536 zoom:2:1:9:0:R:1 orientation:1:1:11:0:S:a:b ");
    ASSERT_TRUE(parsed.has_value());
    // The signature is read as hexadecimal and may lack leading zeros, whereas the record size
    // after it is decimal.
    EXPECT_EQ(parsed->signature, 0x04848DF7u);
    EXPECT_EQ(parsed->recordSize, 65536u);
    ASSERT_EQ(parsed->fields.size(), 2u);
    EXPECT_EQ(parsed->fields[1].valueNames, (Pieces{"a", "b"}));
    // Only the low 32 bits of a longer signature count.
    EXPECT_EQ(ParseSchemaDescription("1 1234567890 1 a:1:1:0:0:A ")->signature, 0x34567890u);
}

TEST(DecodeSchemaDescription, GivesTheTextUpToItsZeroByte) {
    EXPECT_EQ(DecodeSchemaDescription(Base64EncodeString("1 A 2 x:1:1:0:0:A ")), "1 A 2 x:1:1:0:0:A ");
    // The braces add no terminator, so sizeof is 5 and the zero in the middle is the only one in
    // the input.
    const char withInnerZero[] = {'a', 'b', '\0', 'c', 'd'};
    EXPECT_EQ(DecodeSchemaDescription(Base64Encode(withInnerZero, sizeof withInnerZero)), "ab");
    // Without a zero byte the decoded bytes still end: the buffer keeps one.
    EXPECT_EQ(DecodeSchemaDescription(Base64Encode("abc", 3)), "abc");
    EXPECT_EQ(DecodeSchemaDescription(""), "");
    // Text that is not Base64 gives an empty string, the same result as empty input.
    EXPECT_EQ(DecodeSchemaDescription("!!!!"), "");
}

}  // namespace
}  // namespace settings
