/*
 * Checks how the first bytes of a file tell its encoding and how its contents then become UTF-16
 * text. Each row's raw bytes go into a new file in a temporary folder, and the function under test
 * gets only the path.
 */
#include "installer/inf/text_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using installer::TextEncoding;

class TextFile : public testing::Test {
protected:
    TextFile() {
        char pattern[] = "/tmp/tolvane-text-XXXXXX";
        folder_ = ::mkdtemp(pattern);
    }
    ~TextFile() override { std::filesystem::remove_all(folder_); }

    std::u16string Write(const std::string& bytes) {
        // The counter gives each row its own file, so no row reads what an earlier one wrote.
        const std::filesystem::path path = folder_ / ("file" + std::to_string(++count_));
        std::ofstream(path, std::ios::binary) << bytes;
        return path.u16string();
    }

    std::filesystem::path folder_;
    int count_ = 0;
};

TEST_F(TextFile, TellsTheEncodingByTheByteOrderMark) {
    struct Case {
        std::string bytes;
        TextEncoding encoding;
    };
    // Rows with zero bytes give their length, as the string would otherwise end at the first zero.
    // Some literals are split because a hex escape would take a following letter a as one more
    // digit. FF FE 00 00 also begins with the UTF-16 mark, so the longer UTF-32 mark has to win.
    const Case cases[] = {
        {"", TextEncoding::Unreadable},
        {"a", TextEncoding::Unreadable},
        {"ab", TextEncoding::NoMark},
        {"\xEF\xBB\xBF"
         "a",
         TextEncoding::Utf8Mark},
        {std::string("\xFF\xFE\0\0", 4), TextEncoding::Utf32Le},
        {std::string("\xFF\xFE"
                     "a\0",
                     4),
         TextEncoding::Utf16Le},
        // The bytes after a short file count as zero.
        {"\xFF\xFE", TextEncoding::Utf32Le},
        {std::string("\0\0\xFE\xFF", 4), TextEncoding::Utf32Be},
        {std::string("\xFE\xFF\0a", 4), TextEncoding::Utf16Be},
        {std::string("\0\0\0a", 4), TextEncoding::NoMark},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(installer::DetectTextEncoding(Write(row.bytes)), row.encoding) << testing::PrintToString(row.bytes);
    }
    EXPECT_EQ(installer::DetectTextEncoding(folder_.u16string() + u"/absent"), TextEncoding::Unreadable);
    EXPECT_EQ(installer::DetectTextEncoding(folder_.u16string()), TextEncoding::Unreadable);
}

TEST_F(TextFile, DecodesEachEncodingUpToTheFirstZeroCharacter) {
    struct Case {
        std::string bytes;
        std::u16string text;
    };
    // C3 opens a two-byte UTF-8 sequence that 28 cannot continue, and the whole text becomes
    // empty, not just that character. The UTF-32 value 1F601 keeps only its low 16 bits, F601. In
    // UTF-16 the bytes "ab" make 6261, and an odd last byte is completed with zero.
    const Case cases[] = {
        {"plain \xC3\xA9t\xC3\xA9", u"plain été"},
        {"\xEF\xBB\xBF"
         "marked",
         u"marked"},
        {std::string("cut\0after", 9), u"cut"},
        {"bad \xC3\x28", u""},
        {std::string("\xFF\xFE"
                     "a\0\xE9\0",
                     6),
         u"aé"},
        {std::string("\xFE\xFF\0a\0\xE9", 6), u"aé"},
        {std::string("\xFF\xFE\0\0"
                     "a\0\0\0\x01\xF6\x01\0",
                     12),
         u"a\xF601"},
        {std::string("\0\0\xFE\xFF\0\0\0a\0\x01\xF6\x01", 12), u"a\xF601"},
        {std::string("\xFF\xFE"
                     "ab",
                     4),
         u"\x6261"},
        {std::string("\xFF\xFE"
                     "abc",
                     5),
         u"\x6261"
         u"c"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(installer::ReadTextFileWide(Write(row.bytes)), row.text) << testing::PrintToString(row.bytes);
    }
    // A single byte counts as unreadable, so its text is empty even though it is plain ASCII.
    EXPECT_EQ(installer::ReadTextFileWide(Write("x")), u"");
}

}  // namespace
