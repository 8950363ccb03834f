/*
 * Checks that CommandLineToArgvW splits a command line by the Windows quoting rules and that
 * GetCommandLineW returns a text which splits back into the arguments the process was started
 * with. Split turns the returned array into strings and frees it, and the tests compare its result
 * with a table, with the executable's path or with the contents of /proc.
 */
#include "winapi/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "winapi/crypt.h"
#include "winapi/kernel.h"

namespace {

// A refused command line gives an empty vector. Otherwise the array must have a null pointer after
// its last argument, and one LocalFree releases the array together with its strings.
std::vector<std::u16string> Split(const char16_t* commandLine) {
    int count = -1;
    LPWSTR* arguments = CommandLineToArgvW(commandLine, &count);
    std::vector<std::u16string> split;
    if (arguments == nullptr) return split;
    for (int i = 0; i < count; ++i) split.emplace_back(arguments[i]);
    EXPECT_EQ(arguments[count], nullptr);
    LocalFree(arguments);
    return split;
}

TEST(CommandLineToArgv, SplitsByTheWindowsRules) {
    using Arguments = std::vector<std::u16string>;
    // The first argument follows its own rules: a backslash does not escape a quote there, and a
    // leading blank makes the program name empty. In later arguments backslashes count only before
    // a quote: three of them give one backslash and a literal quote, four give two backslashes and
    // a quote that opens or closes a quoted part.
    const struct {
        const char16_t* commandLine;
        Arguments expected;
    } cases[] = {
        {u"prog", {u"prog"}},
        {u"C:\\Tools\\Tolvane.exe x.inf", {u"C:\\Tools\\Tolvane.exe", u"x.inf"}},
        {u"\"C:\\Program Files\\Tolvane.exe\"  \"D:\\My Drivers\\a.inf\"",
         {u"C:\\Program Files\\Tolvane.exe", u"D:\\My Drivers\\a.inf"}},
        {u"\"C:\\dir\\\" next", {u"C:\\dir\\", u"next"}},
        {u"pro\"g\" x", {u"pro\"g\"", u"x"}},
        {u" leading", {u"", u"leading"}},
        {u"prog \"abc\" d e", {u"prog", u"abc", u"d", u"e"}},
        {u"prog a\\\\\\b d\"e f\"g h", {u"prog", u"a\\\\\\b", u"de fg", u"h"}},
        {u"prog a\\\\\\\"b c d", {u"prog", u"a\\\"b", u"c", u"d"}},
        {u"prog a\\\\\\\\\"b c\" d e", {u"prog", u"a\\\\b c", u"d", u"e"}},
        {u"prog a\"b\"\" c d", {u"prog", u"ab\" c d"}},
        {u"prog \"\" \t end\\", {u"prog", u"", u"end\\"}},
        {u"prog \"open", {u"prog", u"open"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        EXPECT_EQ(Split(c.commandLine), c.expected);
    }
}

TEST(CommandLineToArgv, GivesTheProgramPathForAnEmptyTextAndRefusesNull) {
    const std::vector<std::u16string> split = Split(u"");
    ASSERT_EQ(split.size(), 1u);
    // An empty text does not give an empty list but one argument, the path of the running
    // executable.
    EXPECT_EQ(split[0], std::filesystem::read_symlink("/proc/self/exe").u16string());
    int count = 0;
    EXPECT_EQ(CommandLineToArgvW(nullptr, &count), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(CommandLineToArgvW(u"x", nullptr), nullptr);
}

// Also run as its own CTest entry whose arguments hold blanks, quotes and
// backslashes.
TEST(GetCommandLine, SplitsBackIntoTheProcessArguments) {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::u16string> expected;
    // Each argument in this file ends with a zero byte, so an empty argument shows as two zeros in
    // a row and is kept. Bytes are widened one by one, which matches the UTF-16 text only for
    // ASCII arguments.
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        const std::string argument = bytes.substr(start, end - start);
        expected.emplace_back(argument.begin(), argument.end());
        start = end + 1;
    }
    EXPECT_EQ(Split(GetCommandLineW()), expected);
}

TEST(GetCommandLine, ReturnsTheTextSetInItsPlace) {
    // The text is shared by the whole process, so a copy is kept here and put back at the end for
    // other tests.
    const std::u16string before = GetCommandLineW();
    winapi::SetCommandLineW(u"\"C:\\Program Files\\Tolvane.exe\" a.inf");
    EXPECT_EQ(std::u16string(GetCommandLineW()), u"\"C:\\Program Files\\Tolvane.exe\" a.inf");
    winapi::SetCommandLineW(before.c_str());
}

}  // namespace
