/*
 * Checks file handles, creation dispositions, folders, attributes and short names against real
 * files below a temporary machine root. Paths for the calls are built by at(), while the expected
 * state is prepared and inspected mostly through std::filesystem and streams. Many checks read
 * GetLastError directly after a call, so no other call may be put between the two.
 */
#include "winapi/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"

namespace {

class Files : public testing::Test {
protected:
    // Gives the full path in UTF-16. Backslashes in the relative part are passed on as they are,
    // so it is the call under test that must understand them.
    std::u16string at(const char* relative) const { return (root.path() / relative).u16string(); }

    testing_support::TemporaryMachineRoot root;
};

TEST_F(Files, WritesReadsAndMeasuresAFile) {
    const std::u16string path = at("data.bin");
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, "hello", 5, &written, nullptr));
    EXPECT_EQ(written, 5u);
    char buffer[8] = {};
    DWORD read = 7;
    // The handle was opened for writing only, so reading is refused although the file itself could
    // be read.
    EXPECT_FALSE(ReadFile(file, buffer, 5, &read, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_FALSE(CloseHandle(file));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size{};
    ASSERT_TRUE(GetFileSizeEx(file, &size));
    EXPECT_EQ(size.QuadPart, 5);
    // Asking for 8 bytes of a 5-byte file succeeds with the shorter count, so the text must be
    // taken by that count.
    ASSERT_TRUE(ReadFile(file, buffer, 8, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), "hello");
    // At the end of the file the read still returns TRUE; only the count of 0 tells that nothing
    // is left.
    ASSERT_TRUE(ReadFile(file, buffer, 8, &read, nullptr));
    EXPECT_EQ(read, 0u) << "the end of the file reads as nothing";
    CloseHandle(file);
}

TEST_F(Files, CreationDispositionsReportWhatWasThere) {
    const std::u16string path = at("existing.txt");
    std::ofstream(root.path() / "existing.txt") << "old";
    // The last error means something after success too: ERROR_ALREADY_EXISTS tells that the file
    // was there before, and ERROR_SUCCESS that it was created. A missing file and a missing folder
    // on the way to it give different errors, and a folder cannot be opened as a file.
    const struct {
        DWORD disposition;
        const char* file;
        DWORD error;  // after success: the last error; after failure: the failure's
        bool opens;
    } cases[] = {
        {CREATE_NEW, "existing.txt", ERROR_FILE_EXISTS, false},
        {CREATE_ALWAYS, "existing.txt", ERROR_ALREADY_EXISTS, true},
        {OPEN_ALWAYS, "existing.txt", ERROR_ALREADY_EXISTS, true},
        {OPEN_ALWAYS, "fresh.txt", ERROR_SUCCESS, true},
        {OPEN_EXISTING, "missing.txt", ERROR_FILE_NOT_FOUND, false},
        {OPEN_EXISTING, "no-folder/missing.txt", ERROR_PATH_NOT_FOUND, false},
        {OPEN_EXISTING, "Windows", ERROR_ACCESS_DENIED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " disposition " << c.disposition);
        HANDLE file =
            CreateFileW(at(c.file).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, c.disposition, 0, nullptr);
        EXPECT_EQ(GetLastError(), c.error);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    // The file began with the 3 bytes of "old", and nothing is written through any of the handles.
    EXPECT_EQ(std::filesystem::file_size(root.path() / "existing.txt"), 0u) << "CREATE_ALWAYS truncates";
}

TEST_F(Files, ADeleteOnCloseFileGoesWithItsHandle) {
    // The path is given with a backslash and looked up below with a slash, so the test also covers
    // the translation of separators.
    const std::u16string path = at("Temp\\probe.tmp");
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_FLAG_DELETE_ON_CLOSE | FILE_ATTRIBUTE_TEMPORARY, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(std::filesystem::exists(root.path() / "Temp/probe.tmp"));
    CloseHandle(file);
    EXPECT_FALSE(std::filesystem::exists(root.path() / "Temp/probe.tmp"));
}

TEST_F(Files, FoldersAttributesAndDeletion) {
    EXPECT_TRUE(CreateDirectoryW(at("made").c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryW(at("made").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // A missing parent is not created along the way; it gives another error than a folder that
    // already exists.
    EXPECT_FALSE(CreateDirectoryW(at("none/made").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(GetFileAttributesW(at("made").c_str()), FILE_ATTRIBUTE_DIRECTORY);

    std::ofstream(root.path() / "made/file") << "x";
    EXPECT_EQ(GetFileAttributesW(at("made/file").c_str()), FILE_ATTRIBUTE_NORMAL);
    ::chmod((root.path() / "made/file").c_str(), 0444);
    // The read-only attribute follows from the file's mode, which now has no write permission.
    EXPECT_EQ(GetFileAttributesW(at("made/file").c_str()), FILE_ATTRIBUTE_READONLY);
    // The folder still contains the file, so it can go only after the deletion below. That order
    // is what lets the last RemoveDirectoryW succeed.
    EXPECT_FALSE(RemoveDirectoryW(at("made").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    EXPECT_FALSE(DeleteFileW(at("made").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // Deletion works although the file is marked read-only.
    EXPECT_TRUE(DeleteFileW(at("made\\file").c_str()));
    EXPECT_FALSE(DeleteFileW(at("made/file").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetFileAttributesW(at("made/file").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(RemoveDirectoryW(at("made").c_str()));
}

TEST_F(Files, ExpandsShortNamesToTheLongOnes) {
    std::filesystem::create_directories(root.path() / "Program Files/Driver Modules");
    for (const char* name : {"LongModuleName_ui.dll", "LongModuleName_ps.dll", "short.dll"}) {
        std::ofstream(root.path() / "Program Files/Driver Modules" / name) << "x";
    }
    const std::u16string longPath = at("Program Files/Driver Modules/LongModuleName_ui.dll");
    char16_t shortPath[512];
    const DWORD shortLength = GetShortPathNameW(longPath.c_str(), shortPath, 512);
    ASSERT_GT(shortLength, 0u);
    // Each long part becomes its first six letters in capitals, a tilde and a number. The two
    // module names share those six letters, so the number depends on the sorting of the files in
    // the folder.
    EXPECT_TRUE(std::u16string(shortPath, shortLength).ends_with(u"/PROGRA~1/DRIVER~1/LONGMO~2.DLL"))
        << "the _ps file sorts first and is ~1";

    char16_t buffer[512];
    // The extra unit copies the terminator as well. The same buffer is then both input and output,
    // so the expansion must not overwrite a name it has yet to read.
    std::char_traits<char16_t>::copy(buffer, shortPath, shortLength + 1);
    const DWORD longLength = GetLongPathNameW(buffer, buffer, 512);
    EXPECT_EQ(std::u16string(buffer, longLength), longPath);

    // When the buffer is too small, the result counts the terminator; on success it is the length
    // without it. A result larger than the buffer is therefore the sign to try again with more
    // room.
    EXPECT_EQ(GetLongPathNameW(shortPath, buffer, 10), longPath.size() + 1) << "the size needed";
    // Here the folder resolves and only the last part is unknown. In the next call the folder
    // itself is unknown, which gives ERROR_PATH_NOT_FOUND instead.
    EXPECT_EQ(GetLongPathNameW(at("PROGRA~1/NOSUCH~1.DLL").c_str(), buffer, 512), 0u);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetLongPathNameW(at("PROGRA~9/short.dll").c_str(), buffer, 512), 0u);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

}  // namespace
