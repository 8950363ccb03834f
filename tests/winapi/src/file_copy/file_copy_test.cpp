/*
 * Checks the naming of temporary files and the copying of files and symbolic links, on real files
 * below a temporary machine root. Results are verified through std::filesystem and by comparing
 * contents, so the calls under test do not vouch for themselves.
 */
#include "winapi/file_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"

namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FileCopy : public testing::Test {
protected:
    testing_support::TemporaryMachineRoot root;
};

TEST_F(FileCopy, TempNamesAreTakenByAnEmptyFileUnlessTheNumberIsGiven) {
    const std::u16string folder = root.path().u16string();
    char16_t first[MAX_PATH];
    char16_t second[MAX_PATH];
    // The number 0 lets the call choose a number and create the file, which takes the name: the
    // second call has to find another. Only three characters of the prefix are used, so "dUiX"
    // becomes "dUi".
    const UINT a = GetTempFileNameW(folder.c_str(), u"dUiX", 0, first);
    const UINT b = GetTempFileNameW(folder.c_str(), u"dUiX", 0, second);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(std::u16string(first), std::u16string(second));
    const std::filesystem::path made(std::u16string{first});
    EXPECT_TRUE(std::filesystem::is_regular_file(made));
    EXPECT_EQ(std::filesystem::file_size(made), 0u);
    EXPECT_EQ(made.filename().u16string().substr(0, 3), u"dUi");
    EXPECT_EQ(made.extension(), ".TMP");

    char16_t named[MAX_PATH];
    // A number given by the caller is returned unchanged and written in hexadecimal, which makes
    // "ab2A.TMP". No file is created, so nothing reserves the name.
    EXPECT_EQ(GetTempFileNameW(folder.c_str(), u"ab", 0x2A, named), 0x2Au);
    EXPECT_EQ(std::filesystem::path(std::u16string{named}).filename(), "ab2A.TMP");
    EXPECT_FALSE(std::filesystem::exists(std::u16string{named}));

    EXPECT_EQ(GetTempFileNameW((folder + u"/missing").c_str(), u"x", 0, named), 0u);
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
}

TEST_F(FileCopy, CopiesContentsAndModeAndKeepsLinksWhenAsked) {
    const std::filesystem::path source = root.path() / "module.dll";
    // The literal is split because the hexadecimal escape would otherwise take the E as another
    // digit. The length is 1 + 10 = 11.
    std::ofstream(source, std::ios::binary) << std::string(
        "\x7f"
        "ELF module",
        11);
    // Gives the owner all rights and others none, a mode that a newly created file would not
    // normally have, so the check below shows that it was copied.
    std::filesystem::permissions(source, std::filesystem::perms::owner_all);
    const std::filesystem::path link = root.path() / "link.dll";
    std::filesystem::create_symlink(source, link);

    const std::filesystem::path copy = root.path() / "copy.dll";
    // Without flags the link is followed and the copy is a regular file with the contents and mode
    // of the target.
    ASSERT_TRUE(CopyFileExW(link.u16string().c_str(), copy.u16string().c_str(), nullptr, nullptr, nullptr, 0));
    EXPECT_FALSE(std::filesystem::is_symlink(copy));
    EXPECT_EQ(Contents(copy), Contents(source));
    EXPECT_EQ(std::filesystem::status(copy).permissions(), std::filesystem::perms::owner_all);

    const std::filesystem::path linkCopy = root.path() / "link-copy.dll";
    ASSERT_TRUE(CopyFileExW(link.u16string().c_str(), linkCopy.u16string().c_str(), nullptr, nullptr, nullptr,
                            COPY_FILE_COPY_SYMLINK));
    EXPECT_TRUE(std::filesystem::is_symlink(linkCopy));

    // The target exists from the first copy. Both this refusal and the missing source below must
    // leave it as it was, which the final comparison confirms.
    EXPECT_FALSE(CopyFileExW(source.u16string().c_str(), copy.u16string().c_str(), nullptr, nullptr, nullptr,
                             COPY_FILE_FAIL_IF_EXISTS));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_FALSE(CopyFileExW((root.path() / "none.dll").u16string().c_str(), copy.u16string().c_str(), nullptr, nullptr,
                             nullptr, 0));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Contents(copy), Contents(source));
}

}  // namespace
