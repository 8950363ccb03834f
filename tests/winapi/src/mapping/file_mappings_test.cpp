/*
 * Exercises named shared memory from creation to disappearance, through mapping handles, the views
 * made from them and the objects Linux lists in /dev/shm. Each mapping test runs on the fixture's
 * temporary machine root, creates a mapping, then looks at it from another side: a forked child, a
 * second handle, another root or the object's file mode. A failing call is checked together with
 * the last error it leaves, so GetLastError has to come right after it. The last test is separate
 * and draws random bytes from the system generator.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/bcrypt.h"
#include "winapi/file_mapping.h"

namespace {

constexpr DWORD kSize = 194256;

// The shared-memory objects of this user's mappings of that (ASCII) name
// as the system lists them; other tests running at the same time use other
// names.
std::vector<std::filesystem::path> OwnSharedMemory(std::string_view name) {
    // Object names carry the mapping name in hexadecimal, high digit first, so "Taken" is looked
    // for as 54616b656e.
    std::string hex;
    for (const char c : name) {
        constexpr char kDigits[] = "0123456789abcdef";
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[c & 0xF];
    }
    std::vector<std::filesystem::path> found;
    // Matching both the user id in front and the whole encoded name behind leaves out other users'
    // objects and other mappings.
    const std::string prefix = "winapi-" + std::to_string(::getuid()) + "-";
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm")) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(prefix) && file.ends_with("-" + hex)) found.push_back(entry.path());
    }
    return found;
}

class FileMappings : public testing::Test {
protected:
    testing_support::TemporaryMachineRoot root_;
};

TEST_F(FileMappings, ANamedMappingIsSharedWithWhoOpensItByName) {
    const HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kSize, u"ABCDEFGHIJ");
    ASSERT_NE(mapping, nullptr);
    // Success here means the mapping is new; a name already in use also yields a handle, but with
    // ERROR_ALREADY_EXISTS.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    auto* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, kSize));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view[kSize - 1], 0) << "a new mapping is zero-filled";
    // The five letters and their terminator fill bytes 194250 to 194255, the very end of the
    // mapping, so the child must see its full size.
    std::strcpy(view + kSize - 6, "hello");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit status, since a failed expectation in its copy of the
    // test would not reach the parent. _exit ends it without returning into GoogleTest or flushing
    // output buffers copied by fork.
    if (child == 0) {
        const HANDLE opened = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, u"ABCDEFGHIJ");
        auto* seen =
            opened != nullptr ? static_cast<char*>(MapViewOfFile(opened, FILE_MAP_ALL_ACCESS, 0, 0, kSize)) : nullptr;
        if (seen == nullptr || std::strcmp(seen + kSize - 6, "hello") != 0) _exit(1);
        std::strcpy(seen, "answer");
        _exit(UnmapViewOfFile(seen) && CloseHandle(opened) ? 0 : 1);
    }
    int status = 0;
    // Waiting first orders the child's write before the parent's read of "answer". A child killed
    // by a signal also fails the next check.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_STREQ(view, "answer");

    const std::vector<std::filesystem::path> objects = OwnSharedMemory("ABCDEFGHIJ");
    ASSERT_EQ(objects.size(), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(objects[0].c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_TRUE(CloseHandle(mapping));
    EXPECT_STREQ(view, "answer") << "the view outlives the handle";
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, u"ABCDEFGHIJ"), nullptr) << "the name went with its maker";
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(OwnSharedMemory("ABCDEFGHIJ").empty());
    EXPECT_TRUE(UnmapViewOfFile(view));
    // The first call already removed the view, so its address no longer names one.
    EXPECT_FALSE(UnmapViewOfFile(view));
}

TEST_F(FileMappings, ANameInUseGivesTheExistingMappingAndSaysSo) {
    const HANDLE first = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, u"Taken");
    ASSERT_NE(first, nullptr);
    const HANDLE second = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, u"Taken");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // Closing the second handle leaves the name in place, although it came from the same create
    // call as the first.
    CloseHandle(second);
    EXPECT_NE(OpenFileMappingW(FILE_MAP_READ, FALSE, u"Taken"), nullptr) << "only its maker's handle takes the name";
    CloseHandle(first);
}

TEST_F(FileMappings, NamesBelongToTheirMachineRoot) {
    const HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, u"Rooted");
    ASSERT_NE(mapping, nullptr);
    {
        testing_support::TemporaryMachineRoot other;
        EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, u"Rooted"), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    }
    ::setenv("WINAPI_ROOT", root_.path().c_str(), 1);
    // The inner root has gone and WINAPI_ROOT names the fixture's root again, so the same name is
    // found once more.
    EXPECT_NE(OpenFileMappingW(FILE_MAP_READ, FALSE, u"Rooted"), nullptr);
    CloseHandle(mapping);
}

TEST_F(FileMappings, AMappingOthersMayReadIsNotOpened) {
    const HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, u"Exposed");
    ASSERT_NE(mapping, nullptr);
    const std::vector<std::filesystem::path> objects = OwnSharedMemory("Exposed");
    ASSERT_EQ(objects.size(), 1u);
    // Mode 0644 adds read permission for group and others to the 0600 the mapping is created with,
    // and that is enough for the open to be refused.
    ASSERT_EQ(::chmod(objects[0].c_str(), 0644), 0);
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, u"Exposed"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    CloseHandle(mapping);
}

TEST_F(FileMappings, RefusesWhatIsNoMappingOrNoView) {
    EXPECT_EQ(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 0, u"Empty"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // INVALID_HANDLE_VALUE asks for memory without a file; a null file handle is a different
    // request and gets a different error from the zero size above.
    EXPECT_EQ(CreateFileMappingW(nullptr, nullptr, PAGE_READWRITE, 0, 16, u"OfAFile"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
    const HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, nullptr);
    ASSERT_NE(mapping, nullptr);
    // One byte more than the 4096 the mapping holds.
    EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 4097), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // A count of 0 is accepted and in Win32 means up to the end of the mapping, so the failure
    // below comes from the null handle.
    EXPECT_NE(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0), nullptr);
    EXPECT_EQ(MapViewOfFile(nullptr, FILE_MAP_READ, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    CloseHandle(mapping);
}

TEST(SystemRandom, FillsBuffersWithFreshBytes) {
    BYTE first[32]{};
    BYTE second[32]{};
    ASSERT_EQ(BCryptGenRandom(nullptr, first, sizeof first, BCRYPT_USE_SYSTEM_PREFERRED_RNG), STATUS_SUCCESS);
    ASSERT_EQ(BCryptGenRandom(nullptr, second, sizeof second, BCRYPT_USE_SYSTEM_PREFERRED_RNG), STATUS_SUCCESS);
    // Two independent 32-byte draws agree with a chance of 1 in 2^256, so equal buffers mean the
    // generator did not run.
    EXPECT_NE(std::memcmp(first, second, sizeof first), 0);
    // With no algorithm handle, the flag is what selects the generator; without it the call is
    // refused.
    EXPECT_EQ(BCryptGenRandom(nullptr, first, sizeof first, 0), STATUS_INVALID_PARAMETER);
}

}  // namespace
