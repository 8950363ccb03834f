/*
 * Runs the wildcard search and the current-folder call against a temporary folder filled afresh
 * for each test. A helper carries one search from the first match to the closed handle and returns
 * the names in the order they arrived, so order and spelling are checked together.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

namespace {

class FolderSearch : public testing::Test {
protected:
    void SetUp() override {
        // Each file holds its own name, so its size is the name's length: 5 bytes for "c.txt".
        for (const char* name : {"b.INF", "a.inf", "c.txt", "setup.inf.bak", "x.in"}) {
            std::ofstream(root.path() / name) << name;
        }
        std::filesystem::create_directory(root.path() / "folder.inf");
    }

    std::vector<std::u16string> Names(const std::u16string& pattern) {
        std::vector<std::u16string> names;
        WIN32_FIND_DATAW entry{};
        HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            names.emplace_back(entry.cFileName);
        } while (FindNextFileW(search, &entry));
        // Read before FindClose, which might replace the error that ended the loop.
        EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
        EXPECT_TRUE(FindClose(search));
        return names;
    }

    testing_support::TemporaryMachineRoot root;
};

TEST_F(FolderSearch, ListsTheMatchingNamesInNameOrderIgnoringCase) {
    const std::u16string folder = root.path().u16string();
    EXPECT_EQ(Names(folder + u"\\*.inf"), (std::vector<std::u16string>{u"a.inf", u"b.INF", u"folder.inf"}));
    // A forward slash separates as well, "?" takes exactly one character and "*" may take none, so
    // "x.in" matches.
    EXPECT_EQ(Names(folder + u"/?.in*"), (std::vector<std::u16string>{u"a.inf", u"b.INF", u"x.in"}));

    WIN32_FIND_DATAW entry{};
    ASSERT_NE(FindFirstFileW((folder + u"\\c.txt").c_str(), &entry), INVALID_HANDLE_VALUE);
    EXPECT_EQ(entry.nFileSizeLow, 5u);
    EXPECT_EQ(entry.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(FindFirstFileW((folder + u"\\*.dll").c_str(), &entry), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(FindFirstFileW((folder + u"\\absent\\*").c_str(), &entry), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FolderSearch, GivesTheCurrentFolderByTheLengthProtocol) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(root.path());
    // Read back from the system, which may spell the folder differently from root.path().
    const std::u16string expected = std::filesystem::current_path().u16string();
    char16_t small[2];
    // Too small a buffer returns the size needed with the terminator; success returns the length
    // without it.
    EXPECT_EQ(GetCurrentDirectoryW(2, small), expected.size() + 1);
    std::u16string buffer(expected.size() + 1, u'x');
    EXPECT_EQ(GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data()), expected.size());
    EXPECT_EQ(buffer.c_str(), expected);
    std::filesystem::current_path(previous);
}

}  // namespace
