/*
 * Checks the reading of single values from INI files: matching, trimming, buffer limits, encodings
 * and paths. Each test writes its files as exact bytes into a fresh temporary folder and reads
 * them back through one helper, which returns both the stored text and the reported count. Where
 * no value is found the fallback text comes back, so the tests use a fallback that differs from
 * the file's contents.
 */
#include "winapi/profile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "winapi/kernel.h"

namespace {

class PrivateProfile : public testing::Test {
protected:
    PrivateProfile() {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // not a literal.
        char pattern[] = "/tmp/winapi-profile-XXXXXX";
        folder_ = ::mkdtemp(pattern);
    }
    ~PrivateProfile() override {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::u16string Write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps line ends and encoding marks as given. The temporary stream closes at
        // the end of the statement, so the contents are on file before the path is returned.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return (folder_ / name).u16string();
    }

    struct Answer {
        std::u16string text;
        DWORD count;
    };
    static Answer Read(const std::u16string& file, const char16_t* section, const char16_t* key,
                       const char16_t* fallback = u"fallback", DWORD size = 64) {
        // Filled with '#' so that missing termination shows up in the text, which is taken up to
        // the first NUL. The count is kept apart and can be compared with it.
        std::u16string buffer(size, u'#');
        const DWORD count = GetPrivateProfileStringW(section, key, fallback, buffer.data(), size, file.c_str());
        return {buffer.c_str(), count};
    }

    std::filesystem::path folder_;
};

TEST_F(PrivateProfile, ReadsTheFirstMatchingKeyOfTheFirstMatchingSection) {
    // The section is found despite blanks around and inside its brackets, and the first Title wins
    // over the later one in other letter case. HalfQuoted ends in a lone carriage return, which
    // also ends a line. The second [tolvane2] section is not searched, so Later gives the
    // fallback.
    const std::u16string file = Write("texts.lng",
                                      "; a comment line\r\n"
                                      "[Other]\r\nTitle=other\r\n"
                                      "  [ Tolvane2 ]  \r\n"
                                      "  Title  =  Welcome aboard  \r\n"
                                      "title=second\r\n"
                                      "Quoted=\"  kept inside  \"\r\n"
                                      "Single='x'\n"
                                      "HalfQuoted=\"open\r"
                                      "Empty=\r\n"
                                      "NoEquals\r\n"
                                      "[tolvane2]\r\nLater=never\r\n");
    // A matching pair of quotes is removed and the blanks inside stay, while a single opening
    // quote is kept as text. "Empty=" is a found key with an empty value, but a line without an
    // equals sign is no key at all.
    const struct {
        const char16_t* section;
        const char16_t* key;
        const char16_t* expected;
    } cases[] = {
        {u"Tolvane2", u"Title", u"Welcome aboard"},
        {u"TOLVANE2", u"TITLE", u"Welcome aboard"},
        {u"Tolvane2", u"Quoted", u"  kept inside  "},
        {u"Tolvane2", u"Single", u"x"},
        {u"Tolvane2", u"HalfQuoted", u"\"open"},
        {u"Tolvane2", u"Empty", u""},
        {u"Tolvane2", u"NoEquals", u"fallback"},
        {u"Tolvane2", u"Later", u"fallback"},
        {u"Other", u"Title", u"other"},
        {u"Missing", u"Title", u"fallback"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        const Answer answer = Read(file, c.section, c.key);
        EXPECT_EQ(answer.text, c.expected);
        EXPECT_EQ(answer.count, answer.text.size());
    }
}

TEST_F(PrivateProfile, CutsTheTextToTheBufferAndCountsWhatItStored) {
    const std::u16string file = Write("cut.ini", "[S]\nKey=0123456789\n");
    // Ten characters and the terminator fill 11 exactly, so nothing is cut.
    EXPECT_EQ(Read(file, u"S", u"Key", nullptr, 11).count, 10u);
    // A size of 5 leaves room for four characters and the terminator; the count tells what was
    // stored, not the full length of 10.
    const Answer cut = Read(file, u"S", u"Key", nullptr, 5);
    EXPECT_EQ(cut.text, u"0123");
    EXPECT_EQ(cut.count, 4u);
    // The fallback obeys the same limit: three characters of "abcdef" and the terminator.
    const Answer cutDefault = Read(file, u"S", u"Missing", u"abcdef   ", 4);
    EXPECT_EQ(cutDefault.text, u"abc");
    EXPECT_EQ(cutDefault.count, 3u);
    // Trailing blanks and tabs are dropped from the fallback too, and a null fallback counts as
    // empty.
    EXPECT_EQ(Read(file, u"S", u"Missing", u"abc   \t").text, u"abc");
    EXPECT_EQ(Read(file, u"S", u"Missing", nullptr).count, 0u);
}

TEST_F(PrivateProfile, ReadsUtf16AndUtf8MarkedFilesAndSkipsLinesThatDoNotDecode) {
    // FF FE is the byte order mark for little-endian UTF-16, so each unit follows with its low
    // byte first: U+00E9 becomes E9 00.
    std::string utf16 = "\xFF\xFE";
    for (const char16_t unit : std::u16string(u"[S]\r\nKey=\u00e9t\u00e9\r\n")) {
        utf16.push_back(static_cast<char>(unit & 0xFF));
        utf16.push_back(static_cast<char>(unit >> 8));
    }
    EXPECT_EQ(Read(Write("wide.ini", utf16), u"S", u"Key").text, u"\u00e9t\u00e9");
    // The three-byte mark has to be skipped, or the first line would not begin with the section's
    // bracket.
    EXPECT_EQ(Read(Write("marked.ini", "\xEF\xBB\xBF[S]\nKey=caf\xC3\xA9\n"), u"S", u"Key").text, u"caf\u00e9");
    // The undecodable line behaves as if it were absent, and the line after it is still read.
    const std::u16string broken = Write("broken.ini", "[S]\nBad=\xFF\xFE\xFD\nGood=yes\n");
    EXPECT_EQ(Read(broken, u"S", u"Bad").text, u"fallback");
    EXPECT_EQ(Read(broken, u"S", u"Good").text, u"yes");
}

TEST_F(PrivateProfile, FindsRelativeAndBackslashPathsAndReportsAMissingFile) {
    Write("here.ini", "[S]\nKey=found\n");
    // The working directory belongs to the whole process, so it is restored before the fixture
    // removes the folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    EXPECT_EQ(Read(u"here.ini", u"S", u"Key").text, u"found");
    std::filesystem::current_path(before);
    EXPECT_EQ(Read(folder_.u16string() + u"\\here.ini", u"S", u"Key").text, u"found");

    SetLastError(ERROR_SUCCESS);
    // A missing file still delivers the fallback; the last error is what tells it from a missing
    // key.
    EXPECT_EQ(Read((folder_ / "absent.ini").u16string(), u"S", u"Key").text, u"fallback");
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(PrivateProfile, RefusesToListSectionsOrKeys) {
    const std::u16string file = Write("list.ini", "[S]\nKey=1\n");
    char16_t buffer[16] = {u'#'};
    // In Win32 a null section or key asks for a list of names; here it returns 0 and stores
    // nothing, not even the default.
    EXPECT_EQ(GetPrivateProfileStringW(nullptr, u"Key", u"d", buffer, 16, file.c_str()), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(GetPrivateProfileStringW(u"S", nullptr, u"d", buffer, 16, file.c_str()), 0u);
    EXPECT_EQ(GetPrivateProfileStringW(u"S", u"Key", u"d", buffer, 16, nullptr), 0u);
    EXPECT_EQ(GetPrivateProfileStringW(u"S", u"Key", u"d", buffer, 0, file.c_str()), 0u);
    // One check after all four calls: none of them wrote to the buffer, not even a terminator.
    EXPECT_EQ(buffer[0], u'#');
}

}  // namespace
