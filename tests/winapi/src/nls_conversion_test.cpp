/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions, including the lengths
 * returned and the errors left. Well-formed pairs run through two helpers with explicit lengths,
 * then again with length -1, where the terminator is converted and counted. The remaining tests
 * cover short buffers, ill-formed input and bad arguments, which each return 0 with their own
 * error code. The last error is reset before the failing calls so that a value left by an earlier
 * one cannot satisfy a check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winapi/kernel.h"
#include "winapi/nls.h"

namespace {

// One text in both encodings, so each pair serves both directions. The edge entries sit where the
// encoded length changes: U+007F and U+0080 take one and two bytes, U+07FF and U+0800 two and
// three, U+FFFF and U+10000 three and four. U+D7FF and U+E000 enclose the surrogates.
struct TextPair {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// Explicit std::string lengths keep embedded NULs.
const std::vector<TextPair> kWellFormed = {
    {"ascii", "Paper A4", u"Paper A4"},
    {"two byte", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
    {"three byte", "\xE2\x82\xAC 5", u"\u20AC 5"},
    {"four byte pair", "\xF0\x9F\x96\xA8!", u"\U0001F5A8!"},
    {"range edges", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF",
     u"\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF"},
    {"outside the bmp edges", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0010FFFF"},
    {"embedded nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
};

// Converts in two passes: a call without a buffer returns the units needed, and the second fills a
// string of exactly that size. The input must not be empty, since a source length of 0 is an
// invalid argument.
std::u16string ToUtf16(const std::string& utf8) {
    const int srcLen = static_cast<int>(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), srcLen, nullptr, 0);
    std::u16string out(static_cast<std::size_t>(needed), u'?');
    const int written = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), srcLen, out.data(), needed);
    EXPECT_EQ(written, needed);
    return out;
}

// The reverse of ToUtf16, with the same two passes. The last two arguments stay null because a
// default character or a used-default flag is refused for UTF-8.
std::string ToUtf8(const std::u16string& utf16) {
    const int srcLen = static_cast<int>(utf16.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), srcLen, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(needed), '?');
    const int written = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), srcLen, out.data(), needed, nullptr, nullptr);
    EXPECT_EQ(written, needed);
    return out;
}

TEST(NlsConversion, ConvertsExplicitLengthsWithoutTerminator) {
    for (const TextPair& pair : kWellFormed) {
        SCOPED_TRACE(pair.name);
        // An explicit length adds no terminator: the five bytes of "\xE2\x82\xAC 5" become exactly
        // three units. The pair with an embedded NUL shows that conversion goes on past it.
        EXPECT_EQ(ToUtf16(pair.utf8), pair.utf16);
        EXPECT_EQ(ToUtf8(pair.utf16), pair.utf8);
    }
}

TEST(NlsConversion, MinusOneConvertsAndCountsTheTerminator) {
    for (const TextPair& pair : kWellFormed) {
        // Length -1 ends the source at its first NUL, so this pair would be cut after "a".
        if (pair.utf8.find('\0') != std::string::npos) continue;
        SCOPED_TRACE(pair.name);

        const int units = static_cast<int>(pair.utf16.size()) + 1;
        EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, pair.utf8.c_str(), -1, nullptr, 0), units);
        // One element more than the capacity passed to the call serves as a guard. "Paper A4"
        // needs 9 units with its terminator, so the buffer has 10 and the element at index 9 must
        // stay '?'.
        std::vector<WCHAR> wide(static_cast<std::size_t>(units) + 1, u'?');
        ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, pair.utf8.c_str(), -1, wide.data(), units), units);
        EXPECT_EQ(std::u16string(wide.data()), pair.utf16);
        EXPECT_EQ(wide[static_cast<std::size_t>(units)], u'?') << "wrote past the count";

        // Bytes and units differ outside ASCII: "\xC3\xA9t\xC3\xA9" is 5 bytes and 3 units, so 6
        // and 4 with the terminator.
        const int bytes = static_cast<int>(pair.utf8.size()) + 1;
        EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, pair.utf16.c_str(), -1, nullptr, 0, nullptr, nullptr), bytes);
        std::vector<char> narrow(static_cast<std::size_t>(bytes) + 1, '?');
        ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, pair.utf16.c_str(), -1, narrow.data(), bytes, nullptr, nullptr),
                  bytes);
        EXPECT_EQ(std::string(narrow.data()), pair.utf8);
        EXPECT_EQ(narrow[static_cast<std::size_t>(bytes)], '?') << "wrote past the count";
    }
}

TEST(NlsConversion, AnsiCodePageIsUtf8) {
    WCHAR wide[2] = {};
    // Two bytes giving one unit shows UTF-8 decoding; a single-byte code page would give two.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xC3\xA9", 2, wide, 2), 1);
    EXPECT_EQ(wide[0], u'\u00E9');
    char narrow[3] = {};
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u20AC", 1, narrow, 3, nullptr, nullptr), 3);
    EXPECT_EQ(std::string(narrow, 3), "\xE2\x82\xAC");
}

TEST(NlsConversion, ShortBufferFailsAndWritesNothing) {
    SetLastError(ERROR_SUCCESS);
    WCHAR wide[3] = {u'?', u'?', u'?'};
    // "é€" needs 2 units, 3 with the terminator.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3\xA9\xE2\x82\xAC", -1, wide, 2), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // The first character alone would have fitted, so an untouched element shows that the size is
    // settled before anything is stored.
    EXPECT_EQ(wide[0], u'?');

    SetLastError(ERROR_SUCCESS);
    char narrow[4] = {'?', '?', '?', '?'};
    // A surrogate pair is 4 bytes; 3 do not hold it.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\U0001F5A8", 2, narrow, 3, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(narrow[0], '?');
}

TEST(NlsConversion, IllFormedUtf8FailsWhateverTheFlags) {
    // Each entry breaks one rule of UTF-8. The literal "\xC3" "A" is split because a hexadecimal
    // escape would otherwise take in the A, and the entry with a NUL gives its length so that the
    // NUL is kept.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"continuation as lead", "a\x80"},
        {"lead C0 (overlong)", "\xC0\xAF"},
        {"lead C1 (overlong)", "\xC1\xBF"},
        {"lead F5", "\xF5\x80\x80\x80"},
        {"lead FF", "\xFF"},
        {"overlong three byte", "\xE0\x9F\xBF"},
        {"overlong four byte", "\xF0\x8F\xBF\xBF"},
        {"encoded high surrogate", "\xED\xA0\x80"},
        {"encoded low surrogate", "\xED\xBF\xBF"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"bad continuation", "\xE2\x28\xA1"},
        {"bad last continuation", "\xF0\x9F\x96\x41"},
        {"continuation missing before ascii",
         "\xC3"
         "A"},
        {"sequence cut by the end", "ok\xE2\x82"},
        {"sequence cut by the terminator", std::string("\xC3\0", 2)},
    };
    for (const auto& c : cases) {
        // Without the flag Windows itself would put U+FFFD in place of the bad bytes; here both
        // settings must fail.
        for (const DWORD flags : {DWORD{0}, MB_ERR_INVALID_CHARS}) {
            SCOPED_TRACE(testing::Message() << c.name << ", flags " << flags);
            const int srcLen = static_cast<int>(c.bytes.size());
            WCHAR wide[8] = {};

            SetLastError(ERROR_SUCCESS);
            // The size query has to validate too, otherwise a caller would allocate for text that
            // cannot be converted.
            EXPECT_EQ(MultiByteToWideChar(CP_UTF8, flags, c.bytes.data(), srcLen, nullptr, 0), 0);
            EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);

            SetLastError(ERROR_SUCCESS);
            EXPECT_EQ(MultiByteToWideChar(CP_UTF8, flags, c.bytes.data(), srcLen, wide, 8), 0);
            EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
        }
    }
}

TEST(NlsConversion, ExplicitLengthThatCutsASequenceFails) {
    SetLastError(ERROR_SUCCESS);
    // The literal holds a complete two-byte character, but the length of 1 ends inside it, and the
    // byte after the end must not be used.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3\xA9", 1, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
}

TEST(NlsConversion, LoneSurrogatesFailWhateverTheFlags) {
    // A high surrogate counts only when a low one follows directly: D83D DDA8 is U+1F5A8, while
    // the same units reversed are two errors. In "high before high" the last two units form a
    // valid pair, yet the first one makes the whole call fail.
    const struct {
        const char* name;
        std::u16string units;
    } cases[] = {
        {"high at the end", u"a\xD83D"},
        {"high before ascii",
         u"\xD83D"
         "a"},
        {"high before high", u"\xD83D\xD83D\xDDA8"},
        {"high before the terminator", std::u16string(u"\xD83D\0", 2)},
        {"low alone", u"\xDDA8"},
        {"pair reversed", u"\xDDA8\xD83D"},
    };
    for (const auto& c : cases) {
        // As with UTF-8 input, leaving the flag out does not bring a replacement character.
        for (const DWORD flags : {DWORD{0}, WC_ERR_INVALID_CHARS}) {
            SCOPED_TRACE(testing::Message() << c.name << ", flags " << flags);
            const int srcLen = static_cast<int>(c.units.size());
            char narrow[16] = {};

            SetLastError(ERROR_SUCCESS);
            EXPECT_EQ(WideCharToMultiByte(CP_UTF8, flags, c.units.data(), srcLen, nullptr, 0, nullptr, nullptr), 0);
            EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);

            SetLastError(ERROR_SUCCESS);
            EXPECT_EQ(WideCharToMultiByte(CP_UTF8, flags, c.units.data(), srcLen, narrow, 16, nullptr, nullptr), 0);
            EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
        }
    }
}

TEST(NlsConversion, BadArgumentsFailWithInvalidParameter) {
    WCHAR wide[4] = {};
    char narrow[4] = {};
    BOOL usedDefault = FALSE;
    // Each case spoils one argument of a call that would otherwise be valid, so the error can be
    // traced to it. Lambdas without captures convert to the one function pointer type, which lets
    // both directions share the table; each uses just the buffers it needs.
    const struct {
        const char* name;
        int (*call)(WCHAR* wide, char* narrow, BOOL* usedDefault);
    } cases[] = {
        {"null source", [](WCHAR* w, char*, BOOL*) { return MultiByteToWideChar(CP_UTF8, 0, nullptr, -1, w, 4); }},
        {"zero length", [](WCHAR* w, char*, BOOL*) { return MultiByteToWideChar(CP_UTF8, 0, "a", 0, w, 4); }},
        {"length below -1", [](WCHAR* w, char*, BOOL*) { return MultiByteToWideChar(CP_UTF8, 0, "a", -2, w, 4); }},
        {"negative capacity", [](WCHAR* w, char*, BOOL*) { return MultiByteToWideChar(CP_UTF8, 0, "a", -1, w, -1); }},
        {"capacity without buffer",
         [](WCHAR*, char*, BOOL*) { return MultiByteToWideChar(CP_UTF8, 0, "a", -1, nullptr, 4); }},
        {"other code page", [](WCHAR* w, char*, BOOL*) { return MultiByteToWideChar(1252, 0, "a", -1, w, 4); }},
        {"wide null source",
         [](WCHAR*, char* n, BOOL*) { return WideCharToMultiByte(CP_UTF8, 0, nullptr, -1, n, 4, nullptr, nullptr); }},
        {"wide zero length",
         [](WCHAR*, char* n, BOOL*) { return WideCharToMultiByte(CP_UTF8, 0, u"a", 0, n, 4, nullptr, nullptr); }},
        {"wide capacity without buffer",
         [](WCHAR*, char*, BOOL*) { return WideCharToMultiByte(CP_UTF8, 0, u"a", -1, nullptr, 4, nullptr, nullptr); }},
        {"wide other code page",
         [](WCHAR*, char* n, BOOL*) { return WideCharToMultiByte(1252, 0, u"a", -1, n, 4, nullptr, nullptr); }},
        {"default char given",
         [](WCHAR*, char* n, BOOL*) { return WideCharToMultiByte(CP_UTF8, 0, u"a", -1, n, 4, "?", nullptr); }},
        {"used default given",
         [](WCHAR*, char* n, BOOL* used) { return WideCharToMultiByte(CP_UTF8, 0, u"a", -1, n, 4, nullptr, used); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(c.call(wide, narrow, &usedDefault), 0);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
}

}  // namespace
