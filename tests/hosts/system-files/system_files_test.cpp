/*
 * Checks what is left in the INF folder when putting the system's files there runs out of space.
 * The test mounts a small file system on the folder, fills it with short earlier copies, lets the
 * operation fail and compares what remains with the old and the new contents. Where mounting is
 * not possible, the test is skipped.
 */
#include "hosts/system-files/system_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/small_file_system.h"
#include "tests/winapi/store_test_root.h"

namespace {

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Half the size of the largest of the system's files.
std::size_t TooSmallForTheLargestSystemFile() {
    std::uintmax_t largest = 0;
    for (const auto& source : std::filesystem::directory_iterator(SYSTEM_INF_FOLDER)) {
        largest = std::max(largest, source.file_size());
    }
    // If the largest file has 4,000,000 bytes, the limit is 2,000,000, so that file cannot fit
    // even with nothing else there.
    return static_cast<std::size_t>(largest / 2);
}

// The INF folder on a file system too small for the largest core module,
// with an earlier copy of each of the system's files in it.
TEST(SystemFiles, AFullDiskLeavesEveryFileWholeAsItWasOrAsItIsNow) {
    const testing_support::TemporaryMachineRoot root;
    const std::filesystem::path infFolder = root.path() / "Windows" / "INF";
    const test_support::SmallFileSystem small(infFolder, TooSmallForTheLargestSystemFile());
    if (!small.Mounted()) {
        GTEST_SKIP() << "needs to mount a small tmpfs (as root, or with CAP_SYS_ADMIN): " << small.Error();
    }
    // Must come after the mount, which would hide files written to the folder before it.
    for (const auto& source : std::filesystem::directory_iterator(SYSTEM_INF_FOLDER)) {
        std::ofstream(infFolder / source.path().filename(), std::ios::binary) << "earlier copy";
    }
    std::string error;
    EXPECT_FALSE(simulatedsystem::PutSystemFiles(error));
    EXPECT_NE(error.find("cannot be put into"), std::string::npos) << error;
    std::size_t files = 0;
    for (const auto& placed : std::filesystem::directory_iterator(infFolder)) {
        SCOPED_TRACE(placed.path().string());
        ++files;
        const std::filesystem::path source = std::filesystem::path(SYSTEM_INF_FOLDER) / placed.path().filename();
        // Also catches a temporary file left behind by the failed copy, as its name has no
        // counterpart among the sources.
        ASSERT_TRUE(std::filesystem::exists(source)) << "nothing but the system's files";
        const std::string bytes = FileBytes(placed.path());
        // A file cut short or emptied matches neither content.
        EXPECT_TRUE(bytes == "earlier copy" || bytes == FileBytes(source));
    }
    // The loop above sees just the files that are there; the count shows that none has vanished.
    EXPECT_EQ(files, static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(SYSTEM_INF_FOLDER),
                                                            std::filesystem::directory_iterator())));
}

}  // namespace
