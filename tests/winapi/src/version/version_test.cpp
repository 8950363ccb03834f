/*
 * Reads the version block of the running test program and checks the failures for other files and
 * damaged data. The calls build on each other: the size query tells how large a buffer to
 * allocate, GetFileVersionInfoW fills it, and VerQueryValueW returns a pointer into that buffer,
 * which must therefore outlive the pointer.
 */
#include "winapi/version.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "winapi/kernel.h"

namespace {

// The program's version block (tests/winapi/program_resources.cpp) is of
// file version 2.3.4.5.
const std::u16string kProgram = std::filesystem::read_symlink("/proc/self/exe").u16string();

TEST(FileVersion, ReadsTheFixedInfoOfTheRunningProgram) {
    // Starts at a nonzero value so that the 0 expected below proves the call wrote it.
    DWORD handle = 7;
    const DWORD size = GetFileVersionInfoSizeW(kProgram.c_str(), &handle);
    // A 6-byte header, 32 bytes for the terminated key VS_VERSION_INFO, 2 of padding and 52 of
    // fixed info make 92.
    ASSERT_EQ(size, 92u);
    EXPECT_EQ(handle, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(kProgram.c_str(), 0, size, block.data()));
    LPVOID fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), u"\\", &fixed, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    EXPECT_EQ(info->dwSignature, VS_FFI_SIGNATURE);
    // Each half packs two numbers, the higher one in the upper word: 2.3 here and 4.5 below.
    EXPECT_EQ(info->dwFileVersionMS, 0x00020003u);
    EXPECT_EQ(info->dwFileVersionLS, 0x00040005u);
    // The 92 bytes are used up by the fixed info, so there are no strings to find.
    EXPECT_FALSE(VerQueryValueW(block.data(), u"\\StringFileInfo\\040904B0\\FileVersion", &fixed, &length));
    EXPECT_FALSE(GetFileVersionInfoW(kProgram.c_str(), 0, size - 1, block.data()));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(FileVersion, HasNothingForOtherOrMissingFilesOrABrokenBlock) {
    EXPECT_EQ(GetFileVersionInfoSizeW(u"/bin/sh", nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);
    EXPECT_EQ(GetFileVersionInfoSizeW(u"/no/such/Tolvane.exe", nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // The lengths claim a full block with fixed info, but the signature stays zero.
    std::vector<BYTE> broken(92, 0);
    broken[0] = 92;
    broken[2] = sizeof(VS_FIXEDFILEINFO);
    LPVOID fixed = nullptr;
    UINT length = 0;
    EXPECT_FALSE(VerQueryValueW(broken.data(), u"\\", &fixed, &length));
}

}  // namespace
