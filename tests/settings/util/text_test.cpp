#include "settings/util/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace settings {
namespace {

using namespace std::string_literals;

TEST(IsValidUtf8, LeadAndContinuationBytes) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"A", true},
        {"\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x90\x80\x80", true},  // above U+10FFFF, allowed by its lead byte
        {"\xED\xA0\x80", true},      // an encoded surrogate, likewise
        {"\xC0\x80", false},
        {"\xC1\xBF", false},
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"\x80", false},
        {"A\xBF", false},
        {"\xE2\x82", false},
        {"\xC3\x28", false},
        {"\xF0\x9F\x98", false},
        {nullptr, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << (c.text ? c.text : "null");
}

// The whole array after a copy into a `size`-byte array prefilled with 0x55,
// plus one guard byte that must stay untouched.
template <class Copy>
std::string CopyResult(Copy copy, const char* source, std::size_t size) {
    std::string array(size + 1, '\x55');
    copy(array.data(), source, size);
    EXPECT_EQ(array[size], '\x55') << "wrote past the array";
    array.resize(size);
    return array;
}

TEST(CopyUtf8Bounded, CutsOnlyBetweenCharactersAndMasksInvalidText) {
    struct Case {
        const char* source;
        std::size_t size;
        std::string expected;
    };
    const Case cases[] = {
        {"A\xC3\xA9", 3, "A\0\0"s},
        {"A\xC3\xA9", 4, "A\xC3\xA9\0"s},
        {"\xF0\x9F\x98\x80", 4, "\0\0\0\0"s},
        {"\xF0\x9F\x98\x80Z", 5, "\xF0\x9F\x98\x80\0"s},
        {"A\xFF"
         "B",
         8, "A?B\0\0\0\0\0"s},
        {"\xC3\xA9x\xFF", 3, "??\0"s},  // ill-formed as a whole, so copied bytewise
        {"abc", 1, "\0"s},
        {nullptr, 3, "\0\0\0"s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CopyResult(CopyUtf8Bounded, c.source, c.size), c.expected) << c.size;
    }
}

TEST(CopyUtf8Bounded, NeverSplitsACharacterAtAnySize) {
    const char* source =
        "a\xC3\xA9\xE2\x82\xAC"
        "b\xF0\x9F\x98\x80\xC3\xA9";
    for (std::size_t size = 1; size <= std::strlen(source) + 2; ++size) {
        const std::string array = CopyResult(CopyUtf8Bounded, source, size);
        const std::string copied = array.c_str();
        EXPECT_TRUE(IsValidUtf8(copied.c_str())) << size;
        EXPECT_EQ(std::string(source).substr(0, copied.size()), copied) << size;
        EXPECT_EQ(array, copied + std::string(size - copied.size(), '\0')) << size;
    }
}

TEST(CopyBoundedString, CutsAtLastByteAndZeroFills) {
    struct Case {
        const char* source;
        std::size_t size;
        std::string expected;
    };
    const Case cases[] = {
        {"abcdef", 4, "abc\0"s},
        {"ab", 5, "ab\0\0\0"s},
        {"\xC3\xA9\xC3\xA9", 4, "\xC3\xA9\xC3\0"s},  // bytewise: may cut a character
        {nullptr, 3, "\0\0\0"s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CopyResult(CopyBoundedString, c.source, c.size), c.expected) << c.size;
    }
}

// A source that starts within the array's size of it on either side, right
// after it included, clears it; one further away is copied.
TEST(CopyBoundedString, ASourceWithinTheArraysSizeOfItClearsTheArray) {
    struct Case {
        std::size_t sourceOffset;  // of the source within one 16-byte block, the array at 5
        std::string expected;      // the block's 15 characters afterwards, "." for a zero byte
    };
    const Case cases[] = {
        {5, "0123456789ABCDE"},   // the same address: unchanged
        {7, "01234....9ABCDE"},   // inside the array
        {3, "01234....9ABCDE"},   // its text runs into the array
        {9, "01234....9ABCDE"},   // right after it
        {1, "01234....9ABCDE"},   // ending right before it
        {10, "01234ABC.9ABCDE"},  // one byte further after it
        {0, "01234012.9ABCDE"},   // one byte further before it
    };
    for (const Case& c : cases) {
        char block[16] = "0123456789ABCDE";
        CopyBoundedString(block + 5, block + c.sourceOffset, 4);
        std::string shown(block, 15);
        std::replace(shown.begin(), shown.end(), '\0', '.');
        EXPECT_EQ(shown, c.expected) << c.sourceOffset;
    }
}

TEST(CopyBoundedString, ANullArrayIsLeftAloneAndANullSourceClears) {
    CopyBoundedString(nullptr, "abc", 4);
    CopyBoundedString(nullptr, nullptr, 4);
    char array[4] = {'x', 'y', 'z', 'w'};
    CopyBoundedString(array, nullptr, 4);
    EXPECT_EQ(std::string(array, 4), "\0\0\0\0"s);
}

TEST(CopyStringToBuffer, CopiesTerminatorOnlyWhenItFits) {
    struct Case {
        std::size_t size;
        bool ok;
        std::string expected;  // the 7-byte buffer afterwards
    };
    const Case cases[] = {
        {3, true, "hel\x55\x55\x55\x55"s},
        {5, true, "hello\x55\x55"s},
        {6, true, "hello\0\x55"s},
        {7, true, "hello\0\x55"s},
        {0, false, "\x55\x55\x55\x55\x55\x55\x55"s},
    };
    for (const Case& c : cases) {
        std::string buffer(7, '\x55');
        EXPECT_EQ(CopyStringToBuffer("hello", buffer.data(), c.size), c.ok) << c.size;
        EXPECT_EQ(buffer, c.expected) << c.size;
    }
}

TEST(ShortTextDiffers, ComparesUpToTheTerminatorWithinNineBytes) {
    const char eight[9] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', '\0'};
    const char eightAgain[9] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', '\0'};
    const char nine[9] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};
    const char nineAgain[9] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};
    const char other[9] = {'A', 'B', 'X', '\0'};
    EXPECT_FALSE(ShortTextDiffers(eight, eightAgain));
    EXPECT_TRUE(ShortTextDiffers(nine, nineAgain));
    EXPECT_TRUE(ShortTextDiffers(eight, other));
    EXPECT_TRUE(ShortTextDiffers(eight, eight));
    EXPECT_TRUE(ShortTextDiffers(nullptr, eight));
}

TEST(NormalizeName, KeepsNameCharactersLowerCased) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"Page-Size 2", "pagesize2"}, {"Tab1_Font", "tab1_font"}, {"-- .!", ""}, {"\xC3\x89X", "x"}, {nullptr, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeName(c.name), c.expected);
}

TEST(TrimWhitespace, RemovesBothEndsKeepsInnerSpaces) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {" \tinner  text\r\n", "inner  text"}, {" \t\n\v\f\r", ""}, {"", ""}, {"x", "x"}, {"\x01x\x01", "\x01x\x01"},
    };
    for (Case c : cases) {
        std::string& result = TrimWhitespace(c.text);
        EXPECT_EQ(&result, &c.text);
        EXPECT_EQ(c.text, c.expected);
    }
}

}  // namespace
}  // namespace settings
