/*
 * Tests the string that holds one text as both UTF-8 and UTF-16, and the two conversion functions
 * on which a caller can also call directly. Each function has two forms: one reads up to the
 * terminator and counts it in the result, the other takes a source length and neither needs nor
 * adds a terminator. In both, a null buffer of size 0 asks for the size needed, and a refused call
 * gives 0.
 */
#include "settings/util/utf8_wide_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace settings {
namespace {

// "Größe €" and a character outside the basic plane.
constexpr const char* kUtf8 =
    "Gr\xC3\xB6\xC3\x9F"
    "e \xE2\x82\xAC\xF0\x9F\x98\x80";
constexpr const char16_t* kWide = u"Gr\u00F6\u00DFe \u20AC\U0001F600";

TEST(Utf8WideString, HoldsBothFormsFromEitherSide) {
    Utf8WideString fromUtf8;
    fromUtf8.AssignUtf8(kUtf8);
    ASSERT_NE(fromUtf8.Wide(), nullptr);
    // Wrapped in a u16string because EXPECT_EQ on two pointers would compare addresses, and
    // EXPECT_STREQ takes no char16_t text.
    EXPECT_EQ(std::u16string(fromUtf8.Wide()), kWide);
    EXPECT_STREQ(fromUtf8.Utf8(), kUtf8);

    Utf8WideString fromWide;
    fromWide.AssignWide(kWide);
    ASSERT_NE(fromWide.Utf8(), nullptr);
    EXPECT_STREQ(fromWide.Utf8(), kUtf8);
    EXPECT_EQ(std::u16string(fromWide.Wide()), kWide);

    Utf8WideString empty;
    empty.AssignUtf8("");
    // An empty text still has a buffer with its terminator, which tells it apart from the null
    // that a failed assignment leaves.
    ASSERT_NE(empty.Wide(), nullptr);
    EXPECT_EQ(empty.Wide()[0], u'\0');
}

TEST(Utf8WideString, NullOrUnconvertibleSourceLeavesItEmpty) {
    const auto expectEmptyAfter = [](auto assign) {
        Utf8WideString text;
        // Starts from a held text, so that an assignment that fails without dropping the old one
        // is caught.
        text.AssignUtf8("previous");
        assign(text);
        EXPECT_EQ(text.Utf8(), nullptr);
        EXPECT_EQ(text.Wide(), nullptr);
    };
    expectEmptyAfter([](Utf8WideString& t) { t.AssignUtf8(nullptr); });
    // C0 80 is an overlong form of NUL, which UTF-8 forbids.
    expectEmptyAfter([](Utf8WideString& t) { t.AssignUtf8("\xC0\x80"); });
    expectEmptyAfter([](Utf8WideString& t) { t.AssignWide(nullptr); });
    // 0xD800 opens a surrogate pair, but the b after it cannot close one.
    const char16_t loneSurrogate[] = {u'a', 0xD800, u'b', 0};
    expectEmptyAfter([&](Utf8WideString& t) { t.AssignWide(loneSurrogate); });
    expectEmptyAfter([](Utf8WideString& t) { t.Clear(); });
}

TEST(Utf8WideString, AssigningItsOwnTextKeepsIt) {
    Utf8WideString text;
    text.AssignUtf8(kUtf8);
    // The source is the object's own text, so an assignment that released it before converting
    // would read freed memory.
    text.AssignUtf8(text.Utf8());
    EXPECT_STREQ(text.Utf8(), kUtf8);
    text.AssignWide(text.Wide());
    EXPECT_EQ(std::u16string(text.Wide()), kWide);
}

TEST(Utf8WideString, MoveTransfersBothCopies) {
    Utf8WideString source;
    source.AssignUtf8(kUtf8);
    Utf8WideString moved(std::move(source));
    EXPECT_STREQ(moved.Utf8(), kUtf8);
    EXPECT_EQ(std::u16string(moved.Wide()), kWide);
}

TEST(Utf8ToWide, SizeQueryConversionAndRefusals) {
    // Two letters, one unit for the two-byte character and the terminator make 4.
    EXPECT_EQ(Utf8ToWide(nullptr, "ab\xC3\xA9", 0), 4);
    char16_t buffer[8] = {};
    EXPECT_EQ(Utf8ToWide(buffer, "ab\xC3\xA9", 8), 4);
    EXPECT_EQ(std::u16string(buffer), u"ab\u00E9");
    // The low 32 bits of 2^40 are zero, so a plain cast to int would turn this size into 0 and the
    // call into a refusal.
    EXPECT_EQ(Utf8ToWide(buffer, "ab", std::uint64_t{1} << 40), 3);  // counts as the largest int

    EXPECT_EQ(Utf8ToWide(nullptr, nullptr, 0), 0);
    EXPECT_EQ(Utf8ToWide(buffer, "ab", 0), 0);
    EXPECT_EQ(Utf8ToWide(nullptr, "ab", 8), 0);
    // Three letters and the terminator need 4 units, so 2 are too few.
    EXPECT_EQ(Utf8ToWide(buffer, "abc", 2), 0);
    EXPECT_EQ(Utf8ToWide(buffer, "\xFF", 8), 0);
}

TEST(WideToUtf8, SizeQueryConversionAndRefusals) {
    EXPECT_EQ(WideToUtf8(nullptr, u"a\u20AC", 0), 5);
    char buffer[8] = {};
    EXPECT_EQ(WideToUtf8(buffer, u"a\u20AC", 8), 5);
    EXPECT_STREQ(buffer, "a\xE2\x82\xAC");

    EXPECT_EQ(WideToUtf8(nullptr, nullptr, 0), 0);
    EXPECT_EQ(WideToUtf8(buffer, u"ab", 0), 0);
    EXPECT_EQ(WideToUtf8(nullptr, u"ab", 8), 0);
    // Four bytes would hold the text, 1 + 3, but not its terminator.
    EXPECT_EQ(WideToUtf8(buffer, u"a\u20AC", 4), 0);
}

TEST(Utf8ToWide, OverALengthConvertsNulsAndAddsNoTerminator) {
    // The explicit length keeps the NUL and what follows; without it the string would end after
    // the a.
    const std::string text("a\0\xC3\xA9", 4);
    EXPECT_EQ(Utf8ToWide(nullptr, text.data(), text.size(), 0), 3);
    char16_t buffer[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_EQ(Utf8ToWide(buffer, text.data(), text.size(), 4), 3);
    // The last x survives, which shows that nothing was written after the three units.
    EXPECT_EQ(std::u16string(buffer, 4), std::u16string(u"a\0\u00E9x", 4));

    EXPECT_EQ(Utf8ToWide(nullptr, text.data(), 0, 0), 0);
    EXPECT_EQ(Utf8ToWide(nullptr, nullptr, 1, 0), 0);
    // 2^31 is one more than the largest int. It has to be refused before the text is read, as only
    // 4 bytes are there.
    EXPECT_EQ(Utf8ToWide(nullptr, text.data(), std::size_t{1} << 31, 0), 0);
    EXPECT_EQ(Utf8ToWide(buffer, text.data(), text.size(), 2), 0);
    // A length of 1 cuts the two-byte character in half, although its second byte follows in
    // memory.
    EXPECT_EQ(Utf8ToWide(nullptr, "\xC3\xA9", 1, 0), 0);
}

TEST(WideToUtf8, OverALengthConvertsNulsAndAddsNoTerminator) {
    const std::u16string text(u"a\0\u20AC", 3);
    // One byte each for the a and the NUL and three for the euro sign, with no terminator counted.
    EXPECT_EQ(WideToUtf8(nullptr, text.data(), text.size(), 0), 5);
    char buffer[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(WideToUtf8(buffer, text.data(), text.size(), 6), 5);
    EXPECT_EQ(std::string(buffer, 6), std::string("a\0\xE2\x82\xACx", 6));

    EXPECT_EQ(WideToUtf8(nullptr, text.data(), 0, 0), 0);
    EXPECT_EQ(WideToUtf8(nullptr, nullptr, 1, 0), 0);
    EXPECT_EQ(WideToUtf8(nullptr, text.data(), std::size_t{1} << 31, 0), 0);
    EXPECT_EQ(WideToUtf8(buffer, text.data(), text.size(), 4), 0);
    EXPECT_EQ(WideToUtf8(nullptr, u"\U0001F600", 1, 0), 0);  // the first half of a pair alone
}

}  // namespace
}  // namespace settings
