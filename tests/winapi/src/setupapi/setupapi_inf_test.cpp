/*
 * Tests how the SetupAPI calls read INF files: syntax, encodings, string substitution, limits and
 * error reports. Most tests open a fixture or a text written into a temporary root, find a line as
 * an INFCONTEXT and read its fields by number through the helpers. The fixture class keeps the
 * opened handles and the error line of its latest open, and closes the handles after the test. The
 * later tests feed text that expands greatly or is randomly damaged, and expect either a readable
 * file or a known error.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/setupapi.h"

namespace {

const std::filesystem::path kFixtures = INF_FIXTURE_FOLDER;

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads one field by the two-call pattern: a null buffer asks for the size, then a buffer of that
// size is filled. The size counts the terminator, so the last unit is cut off before the text is
// compared. Index 0 asks for the key, and the values start at 1.
std::u16string FieldText(const INFCONTEXT& context, DWORD index) {
    DWORD size = 0;
    EXPECT_TRUE(SetupGetStringFieldW(&context, index, nullptr, 0, &size));
    std::u16string text(size, u'\0');
    EXPECT_TRUE(SetupGetStringFieldW(&context, index, text.data(), size, nullptr));
    text.resize(size - 1);
    return text;
}

std::vector<std::u16string> Fields(const INFCONTEXT& context) {
    std::vector<std::u16string> fields;
    // Starts at 1 because field 0 is the key and is not part of the field count.
    for (DWORD i = 1; i <= SetupGetFieldCount(&context); ++i) fields.push_back(FieldText(context, i));
    return fields;
}

// Holds what the INF tests share. Handles opened through Open or OpenText are closed by TearDown,
// while a test that calls SetupOpenInfFileW directly has to close its own.
class SetupApiInf : public testing::Test {
protected:
    HINF Open(const std::filesystem::path& path, DWORD style = INF_STYLE_WIN4) {
        const std::u16string name = path.u16string();
        // A failed open leaves the number of the offending line in errorLine, which the tests read
        // straight after the call. The next open overwrites it.
        HINF inf = SetupOpenInfFileW(name.c_str(), nullptr, style, &errorLine);
        if (inf != INVALID_HANDLE_VALUE) opened.push_back(inf);
        return inf;
    }
    void TearDown() override {
        for (HINF inf : opened) SetupCloseInfFile(inf);
    }

    // Writes `text` as an INF of the temporary root and opens it.
    HINF OpenText(const std::string& text, DWORD style = INF_STYLE_WIN4) {
        const std::filesystem::path path = root.path() / "written.inf";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is opened for reading. Each call replaces the text written by the one
        // before.
        std::ofstream(path, std::ios::binary) << text;
        return Open(path, style);
    }

    // Destroyed after TearDown has run, so the handles are closed before the root goes away.
    testing_support::TemporaryMachineRoot root;
    std::vector<HINF> opened;
    UINT errorLine = 0;
};

TEST_F(SetupApiInf, ReadsKeysFieldsQuotesCommentsJoinedLinesAndStrings) {
    HINF inf = Open(kFixtures / "syntax.inf");
    ASSERT_NE(inf, INVALID_HANDLE_VALUE) << std::hex << GetLastError() << " line " << errorLine;
    struct Case {
        const char16_t* key;
        std::vector<std::u16string> fields;
    };
    const Case cases[] = {
        {u"plain", {u"a", u"b", u"c, with ; and = inside", u"", u"say \"hi\""}},
        {u"joined", {u"first", u"second"}},
        {u"percent", {u"100% sure", u"%Unknown%", u"%Maker%"}},
        {u"mixed", {u"xy zw"}},
        {u"EQUALS", {u"a=b", u"c"}},
    };
    for (const Case& row : cases) {
        INFCONTEXT context{};
        // The section is asked for as "fields" here and as "Fields" further down, and both find
        // it: names match without regard to case.
        ASSERT_TRUE(SetupFindFirstLineW(inf, u"fields", row.key, &context)) << std::u16string(row.key).size();
        EXPECT_EQ(Fields(context), row.fields);
    }

    INFCONTEXT line{};
    ASSERT_TRUE(SetupGetLineByIndexW(inf, u"Manufacturer", 0, &line));
    EXPECT_EQ(FieldText(line, 0), u"Acme Printing");
    EXPECT_EQ(Fields(line), (std::vector<std::u16string>{u"Maker", u"NTamd64"}));
    ASSERT_TRUE(SetupGetLineByIndexW(inf, u"Manufacturer", 1, &line));
    EXPECT_EQ(FieldText(line, 0), u"Quoted, Maker");

    ASSERT_TRUE(SetupGetLineByIndexW(inf, u"Fields", 4, &line));
    // A line without a key gives its first value for field 0 as well as for field 1.
    EXPECT_EQ(FieldText(line, 0), u"keyless");
    EXPECT_EQ(Fields(line), (std::vector<std::u16string>{u"keyless", u"line", u"here"}));

    // Sections of one name in another case are one section, in file order.
    EXPECT_EQ(SetupGetLineCountW(inf, u"MAKER.NTAMD64"), 4);
    ASSERT_TRUE(SetupGetLineByIndexW(inf, u"Maker.NTamd64", 3, &line));
    EXPECT_EQ(FieldText(line, 0), u"Late");
    ASSERT_TRUE(SetupFindFirstLineW(inf, u"Maker.NTamd64", u"Model One", &line));
    // The same context serves as input and output: the search goes on after the line it holds,
    // then stores the match there. Two lines carry this key, so the first call moves to the second
    // line and the next call fails.
    ASSERT_TRUE(SetupFindNextMatchLineW(&line, u"model one", &line));
    EXPECT_EQ(FieldText(line, 1), u"INSTALL_ONE_AGAIN");
    EXPECT_FALSE(SetupFindNextMatchLineW(&line, u"Model One", &line));
    EXPECT_EQ(GetLastError(), ERROR_LINE_NOT_FOUND);
}

TEST_F(SetupApiInf, GivesTextsByTheSizeQueryAndReportsWhatIsMissing) {
    HINF inf = Open(kFixtures / "syntax.inf");
    ASSERT_NE(inf, INVALID_HANDLE_VALUE);
    INFCONTEXT line{};
    ASSERT_TRUE(SetupFindFirstLineW(inf, u"Fields", u"plain", &line));

    DWORD size = 0;
    // The size counts a terminator for each string and one more for the list. From field 2 on that
    // is 2 for "b", 23 for the 22-character field, 1 for the empty field, 9 for the last field and
    // 1 to end the list: 36. The empty field stays in the middle, so the whole buffer is compared
    // by length and not read up to the first empty string.
    ASSERT_TRUE(SetupGetMultiSzFieldW(&line, 2, nullptr, 0, &size));
    std::u16string list(size, u'x');
    ASSERT_TRUE(SetupGetMultiSzFieldW(&line, 2, list.data(), size, &size));
    EXPECT_EQ(list, std::u16string(u"b\0c, with ; and = inside\0\0say \"hi\"\0\0", 36));
    // The line has five fields. Starting past them is no error and gives an empty list, which is
    // two terminators.
    ASSERT_TRUE(SetupGetMultiSzFieldW(&line, 9, list.data(), size, &size));
    EXPECT_EQ(size, 2u);

    // With a null context the line is found by section and key. The text comes back with its
    // fields joined by commas and without the key: 12 characters and the terminator make 13.
    ASSERT_TRUE(SetupGetLineTextW(nullptr, inf, u"Fields", u"joined", nullptr, 0, &size));
    std::u16string text(size, u'\0');
    ASSERT_TRUE(SetupGetLineTextW(nullptr, inf, u"Fields", u"joined", text.data(), size, nullptr));
    EXPECT_EQ(text, std::u16string(u"first,second\0", 13));

    char16_t small[3];
    // The context still stands on "plain", whose third field has 22 characters. The call fails but
    // reports the needed size with the terminator, 23.
    EXPECT_FALSE(SetupGetStringFieldW(&line, 3, small, 3, &size));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(size, 23u);
    // Unlike the list call above, a single field past the last one is an error.
    EXPECT_FALSE(SetupGetStringFieldW(&line, 6, small, 3, &size));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    // A missing section counts as -1, which keeps it apart from a section that is there but empty.
    EXPECT_EQ(SetupGetLineCountW(inf, u"Absent"), -1);
    EXPECT_EQ(GetLastError(), ERROR_SECTION_NOT_FOUND);
    EXPECT_FALSE(SetupGetLineByIndexW(inf, u"Manufacturer", 2, &line));
    EXPECT_EQ(GetLastError(), ERROR_LINE_NOT_FOUND);
    EXPECT_FALSE(SetupFindFirstLineW(inf, u"Fields", u"absent", &line));
    EXPECT_EQ(GetLastError(), ERROR_LINE_NOT_FOUND);
    EXPECT_FALSE(SetupFindFirstLineW(reinterpret_cast<HINF>(0x1234), u"Fields", nullptr, &line));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    INT number = 0;
    // The values cover a number beyond 16 bits, a hexadecimal one (0x1F is 31) and a negative one.
    // The last, 12a, must be refused as a whole and not read as 12.
    HINF numbers = OpenText("[Version]\nSignature=$Chicago$\n[N]\nn = 66003, 0x1F, -2, 12a\n");
    ASSERT_NE(numbers, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetupFindFirstLineW(numbers, u"N", u"n", &line));
    const std::pair<DWORD, INT> values[] = {{1, 66003}, {2, 31}, {3, -2}};
    for (const auto& [field, value] : values) {
        EXPECT_TRUE(SetupGetIntField(&line, field, &number));
        EXPECT_EQ(number, value);
    }
    EXPECT_FALSE(SetupGetIntField(&line, 4, &number));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
}

TEST_F(SetupApiInf, ReadsUtf16AndUtf8FilesByTheirMarks) {
    const std::string utf8 = Contents(kFixtures / "syntax.inf");
    std::string utf16 = "\xFF\xFE";
    // Adding a zero byte after each byte gives little-endian UTF-16, in agreement with the mark FF
    // FE. This holds only while the fixture is plain ASCII.
    for (const char c : utf8) {
        utf16 += c;
        utf16 += '\0';
    }
    for (const std::string& text : {utf16, "\xEF\xBB\xBF" + utf8}) {
        HINF inf = OpenText(text);
        ASSERT_NE(inf, INVALID_HANDLE_VALUE) << std::hex << GetLastError();
        INFCONTEXT line{};
        ASSERT_TRUE(SetupGetLineByIndexW(inf, u"Manufacturer", 0, &line));
        EXPECT_EQ(FieldText(line, 0), u"Acme Printing");
    }
    // Byte C3 opens a two-byte UTF-8 sequence, but 28 cannot continue one. The file has no mark,
    // so this also shows that unmarked text is checked as UTF-8.
    EXPECT_EQ(OpenText("[Version]\nSignature=$Chicago$\n[A]\nk=\xC3\x28\n"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
}

TEST_F(SetupApiInf, RefusesBadTextWithTheErrorAndItsLine) {
    struct Case {
        std::string text;
        DWORD error;
        UINT line;
    };
    const Case cases[] = {
        {"key = 1\n[Version]\n", ERROR_EXPECTED_SECTION_NAME, 1},
        {"[Version]\nSignature=$Chicago$\n[Open\n", ERROR_BAD_SECTION_NAME_LINE, 3},
        {"[Version] trailing\n", ERROR_BAD_SECTION_NAME_LINE, 1},
        {"[Version]\n[" + std::string(256, 'n') + "]\n", ERROR_SECTION_NAME_TOO_LONG, 2},
        {"[Version]\nSignature=$Chicago$\n\n; note\nkey = \"open\n", ERROR_GENERAL_SYNTAX, 5},
        {"[Version]\nSignature=\"$Windows 3.1$\"\n", ERROR_WRONG_INF_STYLE, 0},
        {"[Strings]\nx=1\n", ERROR_WRONG_INF_STYLE, 0},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(OpenText(row.text), INVALID_HANDLE_VALUE) << row.text;
        EXPECT_EQ(GetLastError(), row.error) << row.text;
        EXPECT_EQ(errorLine, row.line) << row.text;
    }
    // The same text was refused in the last row: the old style does not ask for a signature.
    EXPECT_NE(OpenText("[Strings]\nx=1\n", INF_STYLE_OLDNT), INVALID_HANDLE_VALUE);
    EXPECT_EQ(Open(root.path() / "absent.inf"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

std::string Repeated(std::string_view text, std::size_t count) {
    std::string repeated;
    repeated.reserve(text.size() * count);
    for (std::size_t i = 0; i < count; ++i) repeated += text;
    return repeated;
}

constexpr char kWin4Version[] = "[Version]\nSignature=\"$Windows NT$\"\n";

// A substituted value is not searched again, so %Outer% yields the text %Inner%%Inner% and not
// "deepdeep". Names match in any case, %% stands for one percent sign, and the [Strings] section
// may come after the lines that use it.
TEST_F(SetupApiInf, SubstitutesEachNameOnceWithItsValueAsWritten) {
    HINF inf = OpenText(std::string(kWin4Version) +
                        "[Lines]\nline = %Outer%, x%Inner%y, %outer%%%\n"
                        "[Strings]\nOuter = \"%Inner%%Inner%\"\nInner = deep\n");
    ASSERT_NE(inf, INVALID_HANDLE_VALUE) << std::hex << GetLastError();
    INFCONTEXT context{};
    ASSERT_TRUE(SetupFindFirstLineW(inf, u"Lines", u"line", &context));
    EXPECT_EQ(Fields(context), (std::vector<std::u16string>{u"%Inner%%Inner%", u"xdeepy", u"%Inner%%Inner%%"}));
}

// Substitutions may make a line as long as the bound, or as long as it is
// written, and no longer.
TEST_F(SetupApiInf, RefusesALineWhoseSubstitutionsPassTheBound) {
    // The key counts towards the bound and the equals sign does not. A value of 65535 with "k"
    // makes exactly 65536 and opens, and one more is refused. Four times 16383 makes 65533 with
    // the key and opens, while four times 16384 makes 65537 and fails. The last case is over
    // 90,000 characters as written but shrinks to 30,001, so it opens.
    constexpr std::size_t kBound = 65536;
    const struct {
        std::size_t valueLength;
        std::size_t references;
        bool opens;
    } cases[] = {
        {kBound - 1, 1, true},  // "k" and the value
        {kBound, 1, false},     {kBound / 4 - 1, 4, true},
        {kBound / 4, 4, false}, {1, 30000, true},  // shorter than written
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.valueLength << " x " << c.references);
        const std::string text = std::string(kWin4Version) + "[Lines]\nk=" + Repeated("%v%", c.references) +
                                 "\n[Strings]\nv=" + std::string(c.valueLength, 'x') + "\n";
        HINF inf = OpenText(text);
        EXPECT_EQ(inf != INVALID_HANDLE_VALUE, c.opens);
        if (c.opens) {
            INFCONTEXT context{};
            ASSERT_TRUE(SetupFindFirstLineW(inf, u"Lines", u"k", &context));
            DWORD size = 0;
            EXPECT_TRUE(SetupGetStringFieldW(&context, 1, nullptr, 0, &size));
            // The reported size is the expanded value and its terminator.
            EXPECT_EQ(size, c.valueLength * c.references + 1);
        } else {
            EXPECT_EQ(GetLastError(), ERROR_GENERAL_SYNTAX);
            EXPECT_EQ(errorLine, 4u);
        }
    }
}

// Each line stays under the bound for a single line, so the refusal must come from the total over
// the file. About 19,000 characters of text would grow to some 19 million.
TEST_F(SetupApiInf, RefusesAFileWhoseSubstitutionsPassAFewTimesItsLength) {
    const std::string line = "k=" + Repeated("%v%", 16) + "\n";  // 64,000 characters each
    const std::string text =
        std::string(kWin4Version) + "[Strings]\nv=" + std::string(4000, 'x') + "\n[Lines]\n" + Repeated(line, 300);
    EXPECT_EQ(OpenText(text), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_GENERAL_SYNTAX);
    EXPECT_GT(errorLine, 5u);
    EXPECT_LT(errorLine, 5u + 300u);
}

// A 16 KiB INF whose one line names an 8,000-character value 2,700 times
// would make 21.6 million characters: it is refused in a child process
// that may take 32 MiB more memory and 20 s of processor time.
TEST_F(SetupApiInf, RefusesAnAmplifyingInfWithinBoundedTimeAndMemory) {
    const std::string text = std::string(kWin4Version) + "[Lines]\nk=" + Repeated("%v%", 2700) +
                             "\n[Strings]\nv=" + std::string(8000, 'x') + "\n";
    // Keeps the input small, about 16,160 bytes, so that a large use of memory can come only from
    // the expansion. In UTF-16 the full text would take 43.2 million bytes, more than the 32 MiB
    // allowed below.
    ASSERT_LE(text.size(), 16384u);
    const std::filesystem::path path = root.path() / "amplifying.inf";
    std::ofstream(path, std::ios::binary) << text;
    // Runs in the child process that EXPECT_EXIT starts, so the lowered limits do not touch the
    // test program itself.
    const auto openWithinBounds = [&path] {
        const rlimit processor{20, 20};
        ::setrlimit(RLIMIT_CPU, &processor);
#ifndef __SANITIZE_ADDRESS__
        // The first number in statm is the size of the address space in pages. RLIMIT_AS limits
        // that whole space, so the allowance is added to what the process already uses.
        // AddressSanitizer reserves a huge range of addresses, so this part is left out of its
        // builds.
        std::ifstream statm("/proc/self/statm");
        std::uint64_t pages = 0;
        statm >> pages;
        const auto limit =
            static_cast<rlim_t>(pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) + (32u << 20));
        const rlimit memory{limit, limit};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        UINT line = 0;
        HINF inf = SetupOpenInfFileW(path.u16string().c_str(), nullptr, INF_STYLE_WIN4, &line);
        const bool refused = inf == INVALID_HANDLE_VALUE && GetLastError() == ERROR_GENERAL_SYNTAX && line == 4;
        std::_Exit(refused ? 0 : 1);
    };
    EXPECT_EXIT(openWithinBounds(), testing::ExitedWithCode(0), "");
}

// Mutated copies of the fixture either open, with every line and field of
// its sections readable, or fail with a reading error.
TEST_F(SetupApiInf, ReadsOrRefusesMutatedText) {
    const std::string original = Contents(kFixtures / "syntax.inf");
    // The literal is split before "a" because a would otherwise be read as another hexadecimal
    // digit of \xFE.
    constexpr char kAlphabet[] =
        "[]=,;\"%\\ \t\r\n\0\xFF\xFE"
        "a";
    // The explicit length keeps the zero byte inside the alphabet and drops only the terminator at
    // the end.
    const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
    const DWORD readingErrors[] = {ERROR_EXPECTED_SECTION_NAME, ERROR_BAD_SECTION_NAME_LINE, ERROR_GENERAL_SYNTAX,
                                   ERROR_WRONG_INF_STYLE, ERROR_NO_UNICODE_TRANSLATION};
    // A fixed seed gives the same 300 texts on each run, so a failure can be repeated.
    std::mt19937 random(40);
    for (int round = 0; round < 300; ++round) {
        std::string text = original;
        for (int edit = 0; edit < 8; ++edit) {
            // The position may equal the length, which means an insertion at the end. Replacing
            // needs an existing character, hence the second check below.
            const std::size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            if (random() % 2 == 0 && at < text.size()) {
                text[at] = c;
            } else {
                text.insert(at, 1, c);
            }
        }
        HINF inf = OpenText(text);
        if (inf == INVALID_HANDLE_VALUE) {
            EXPECT_NE(std::find(std::begin(readingErrors), std::end(readingErrors), GetLastError()),
                      std::end(readingErrors))
                << std::hex << GetLastError();
            continue;
        }
        for (const char16_t* section : {u"Version", u"Manufacturer", u"Maker.NTamd64", u"Fields", u"Strings"}) {
            // A damaged section header may leave the section missing. The count is then -1 and the
            // loop below does not run.
            const LONG count = SetupGetLineCountW(inf, section);
            for (LONG i = 0; i < count; ++i) {
                INFCONTEXT line{};
                ASSERT_TRUE(SetupGetLineByIndexW(inf, section, static_cast<DWORD>(i), &line));
                // The texts are not compared. FieldText itself expects both of its calls to
                // succeed for the key and for all fields.
                for (DWORD field = 0; field <= SetupGetFieldCount(&line); ++field) FieldText(line, field);
            }
        }
    }
}

TEST_F(SetupApiInf, FindsABareNameInTheWindowsInfFolder) {
    const std::filesystem::path folder = root.path() / "Windows" / "INF";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(kFixtures / "syntax.inf", folder / "core.inf");
    // The name has no folder, so the file is found through the temporary root's Windows\INF
    // folder. The null last argument shows that the error line is optional.
    HINF inf = SetupOpenInfFileW(u"core.inf", nullptr, INF_STYLE_WIN4, nullptr);
    ASSERT_NE(inf, INVALID_HANDLE_VALUE);
    EXPECT_EQ(SetupGetLineCountW(inf, u"Manufacturer"), 2);
    SetupCloseInfFile(inf);
}

}  // namespace
