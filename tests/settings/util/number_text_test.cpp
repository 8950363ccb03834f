/*
 * Tests number formatting, bounded printf-style output and number parsing. The parsers read a
 * number at the start of the text, ignore what follows it, and move values out of range to the
 * nearest limit instead of failing. The wide parsers return a value with an ok flag; the narrow
 * ones return the flag and write to a target, which must keep its old value on failure.
 */
#include "settings/util/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace settings {
namespace {

TEST(NumberToText, FormatsTypeLimits) {
    struct Case {
        std::string actual;
        std::string_view expected;
    };
    const Case cases[] = {
        {UInt64ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {UInt64ToString(0), "0"},
        {UInt32ToString(std::numeric_limits<std::uint32_t>::max()), "4294967295"},
        {UInt16ToString(65535), "65535"},
        {UInt8ToString(0xFF), "255"},
        {Int32ToString(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {Int32ToString(std::numeric_limits<std::int32_t>::max()), "2147483647"},
        {Int32ToString(-25000), "-25000"},
        {Int8ToString(static_cast<std::int8_t>(0xFF)), "-1"},
        {Int8ToString(-128), "-128"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatString, SizesWithNullBufferAndCutsToFit) {
    // The result is the full length of "abc-42" without the terminator, so a buffer needs one byte
    // more than this.
    EXPECT_EQ(FormatString(nullptr, 0, "%s-%d", "abc", 42), 6);

    // Five bytes take "abc-" and the terminator. The result is still 6, so a value not below the
    // buffer size means that the text was cut.
    char buffer[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(FormatString(buffer, sizeof buffer, "%s-%d", "abc", 42), 6);
    EXPECT_STREQ(buffer, "abc-");

    // With a single byte there is room for the terminator only.
    char one[1] = {'x'};
    EXPECT_EQ(FormatString(one, 1, "%d", 7), 1);
    EXPECT_EQ(one[0], '\0');
}

TEST(StringFromCString, NullIsEmpty) {
    EXPECT_EQ(StringFromCString(nullptr), "");
    EXPECT_EQ(StringFromCString("a b"), "a b");
}

TEST(ParseWideNumbers, ReadsLeadingNumberAndSaturates) {
    constexpr auto kU64Max = std::numeric_limits<std::uint64_t>::max();
    constexpr auto kI64Min = std::numeric_limits<std::int64_t>::min();
    constexpr auto kI64Max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::string_view text;
        bool ok;
        std::uint64_t unsignedValue;
        std::int64_t signedValue;
    };
    // A minus sign wraps the unsigned result, so "-1" gives the maximum, and
    // "-9223372036854775808" gives 2^63. Signed parsing stops at its own limits, which is why
    // 18446744073709551615 fits one column and saturates in the other. A sign must be followed
    // directly by a digit, so "- 1" fails, and failures give the value 0.
    const Case cases[] = {
        {"  42x", true, 42, 42},
        {"\t\n+7", true, 7, 7},
        {"-1", true, kU64Max, -1},
        {"18446744073709551615", true, kU64Max, kI64Max},
        {"18446744073709551616", true, kU64Max, kI64Max},
        {"-9223372036854775808", true, 0x8000000000000000, kI64Min},
        {"-99999999999999999999", true, kU64Max, kI64Min},
        {"", false, 0, 0},
        {"-", false, 0, 0},
        {"x1", false, 0, 0},
        {"- 1", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto u = ParseUInt64(c.text);
        EXPECT_EQ(u.ok, c.ok) << c.text;
        EXPECT_EQ(u.value, c.unsignedValue) << c.text;
        const auto s = ParseInt64(c.text);
        EXPECT_EQ(s.ok, c.ok) << c.text;
        EXPECT_EQ(s.value, c.signedValue) << c.text;
    }
}

// Each parser over its cases; `untouched` marks a target that must keep its
// previous value.
template <class T>
struct NarrowCase {
    std::string_view text;
    bool ok;
    // Ignored when ok is false; the target is then compared with its previous value.
    T expected;
};

// T is deduced from all three arguments and must agree in each. That is why the callers pass typed
// values such as std::uint8_t{9}; a plain 9 would deduce int and not compile.
template <class T, std::size_t N>
void ExpectNarrowParses(bool (*parse)(std::string_view, T&), const NarrowCase<T> (&cases)[N], T untouched) {
    for (const NarrowCase<T>& c : cases) {
        T out = untouched;
        EXPECT_EQ(parse(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.expected : untouched) << c.text;
    }
}

TEST(ParseNarrowNumbers, SaturateAtTypeLimits) {
    // "-1" is accepted and ends at the upper limit, like "300", rather than being refused as
    // negative.
    const NarrowCase<std::uint8_t> u8[] = {
        {"300", true, 255}, {"-1", true, 255}, {"  42a", true, 42}, {"255", true, 255}, {"abc", false, 0},
    };
    ExpectNarrowParses(ParseUInt8, u8, std::uint8_t{9});

    const NarrowCase<std::uint16_t> u16[] = {{"65536", true, 65535}, {"65535", true, 65535}, {"", false, 0}};
    ExpectNarrowParses(ParseUInt16, u16, std::uint16_t{9});

    const NarrowCase<std::uint32_t> u32[] = {
        {"4294967296", true, 4294967295u},
        {"4294967295", true, 4294967295u},
        {"z", false, 0},
    };
    ExpectNarrowParses(ParseUInt32, u32, std::uint32_t{9});

    // The minimum is written as a difference because 2147483648 does not fit an int, so it cannot
    // be had by negating an int literal.
    const NarrowCase<std::int32_t> i32[] = {
        {"3000000000", true, 2147483647},
        {"-3000000000", true, -2147483647 - 1},
        {"-2147483648", true, -2147483647 - 1},
        {"-12", true, -12},
        {" ", false, 0},
    };
    ExpectNarrowParses(ParseInt32, i32, std::int32_t{9});
}

}  // namespace
}  // namespace settings
