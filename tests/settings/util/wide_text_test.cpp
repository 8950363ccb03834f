/*
 * Tests two families of conversions between UTF-8 and UTF-16 strings, and the appending of single
 * code points. The Text functions stop at the first NUL and give an empty string for an ill-formed
 * text; the Whole functions convert embedded NULs too and give nullopt, so that a failure differs
 * from an empty text.
 */
#include "settings/util/wide_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace settings {
namespace {

using namespace std::string_literals;

// "Größe €" and a character outside the basic plane.
constexpr const char* kUtf8 =
    "Gr\xC3\xB6\xC3\x9F"
    "e \xE2\x82\xAC\xF0\x9F\x98\x80";
constexpr const char16_t* kWide = u"Gr\u00F6\u00DFe \u20AC\U0001F600";

TEST(WideToUtf8Text, ConvertsUpToTheFirstNulAndGivesNothingForAnIllFormedText) {
    EXPECT_EQ(WideToUtf8Text(kWide), kUtf8);
    EXPECT_EQ(WideToUtf8Text(u"ab\0cd"s), "ab");
    EXPECT_EQ(WideToUtf8Text(u""), "");
    // The literal is split so that the b is not read as one more hex digit of the escape.
    EXPECT_EQ(WideToUtf8Text(u"a\xD800"
                             u"b"),
              "");
    EXPECT_EQ(WideToUtf8Text(u"a\xD800\0b"s), "");
    // The lone surrogate lies behind the NUL and is not looked at, unlike the one before it above.
    EXPECT_EQ(WideToUtf8Text(u"a\0\xD800"s), "a");
}

TEST(Utf8ToWideText, ConvertsUpToTheFirstNulAndGivesNothingForAnIllFormedText) {
    EXPECT_EQ(Utf8ToWideText(kUtf8), kWide);
    EXPECT_EQ(Utf8ToWideText("ab\0cd"s), u"ab");
    EXPECT_EQ(Utf8ToWideText(""), u"");
    EXPECT_EQ(Utf8ToWideText("a\xED\xA0\x80"), u"");  // an encoded surrogate
    EXPECT_EQ(Utf8ToWideText("a\0\xFF"s), u"a");
}

TEST(WideToUtf8Whole, ConvertsEveryUnitAndGivesNothingForAnIllFormedText) {
    EXPECT_EQ(WideToUtf8Whole(kWide), kUtf8);
    EXPECT_EQ(WideToUtf8Whole(u"ab\0cd\0"s), "ab\0cd\0"s);
    EXPECT_EQ(WideToUtf8Whole(u""), "");
    // Text that WideToUtf8Text would accept up to its NUL is refused here for what follows.
    EXPECT_EQ(WideToUtf8Whole(u"a\0\xD800"s), std::nullopt);
    EXPECT_EQ(WideToUtf8Whole(u"\xDC00"), std::nullopt);
}

TEST(Utf8ToWideWhole, ConvertsEveryUnitAndGivesNothingForAnIllFormedText) {
    EXPECT_EQ(Utf8ToWideWhole(kUtf8), kWide);
    EXPECT_EQ(Utf8ToWideWhole("ab\0cd\0"s), u"ab\0cd\0"s);
    EXPECT_EQ(Utf8ToWideWhole(""), u"");
    EXPECT_EQ(Utf8ToWideWhole("a\0\xFF"s), std::nullopt);
    EXPECT_EQ(Utf8ToWideWhole("\xC3"), std::nullopt);  // a sequence cut short
}

TEST(AppendUtf16, AddsOneUnitInTheBasicPlaneAndASurrogatePairAboveIt) {
    std::u16string text = u"a";
    for (const char32_t codePoint : {U'\u00E9', U'\uFFFF', U'\U00010000', U'\U0001F600', U'\U0010FFFF'}) {
        AppendUtf16(text, codePoint);
    }
    EXPECT_EQ(text, u"a\u00E9\uFFFF\U00010000\U0001F600\U0010FFFF");
    // The first a, two single units and three pairs: 1 + 2 + 6.
    EXPECT_EQ(text.size(), 9u);
}

}  // namespace
}  // namespace settings
