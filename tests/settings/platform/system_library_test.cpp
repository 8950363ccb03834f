/*
 * Checks that SystemLibrary loads a DLL by bare name from the system folder, then from the Windows
 * folder, and from nowhere else. One probe file is copied to the places under test, and the path
 * of the loaded module tells which copy was taken.
 */
#include "settings/platform/system_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/winapi/store_test_root.h"

namespace {

const std::filesystem::path kProbe = LOADER_PROBE_PATH;

std::u16string ModuleFileName(HMODULE module) {
    char16_t path[1024];
    // The returned length sizes the string, so a failed call, which returns 0, gives an empty one.
    return std::u16string(path, GetModuleFileNameW(module, path, 1024));
}

class SystemLibraryTest : public testing::Test {
protected:
    void place(const std::filesystem::path& file) {
        std::filesystem::copy_file(kProbe, file, std::filesystem::copy_options::overwrite_existing);
    }

    testing_support::TemporaryMachineRoot root;
};

TEST_F(SystemLibraryTest, PrefersTheSystemFolderThenTheWindowsFolder) {
    place(root.path() / "Windows/System32/both.dll");
    place(root.path() / "Windows/both.dll");
    place(root.path() / "Windows/windowsonly.dll");
    const settings::SystemLibrary both(u"both.dll");
    ASSERT_NE(both.Handle(), nullptr);
    EXPECT_EQ(std::filesystem::path(ModuleFileName(both.Handle())), root.path() / "Windows/System32/both.dll");
    const settings::SystemLibrary windowsOnly(u"windowsonly.dll");
    ASSERT_NE(windowsOnly.Handle(), nullptr);
    EXPECT_EQ(std::filesystem::path(ModuleFileName(windowsOnly.Handle())), root.path() / "Windows/windowsonly.dll");
}

TEST_F(SystemLibraryTest, NeverLooksTheNameUpElsewhere) {
    // Beside the program, where a bare LoadLibraryW would find it.
    const std::string name = "besideprogram-" + std::to_string(::getpid()) + ".dll";
    // Asks for the running program's real folder; the process id in the name keeps parallel runs
    // from sharing a file.
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    place(beside);
    const std::u16string wide = std::filesystem::path(name).u16string();
    {
        const settings::SystemLibrary library(wide.c_str());
        EXPECT_EQ(library.Handle(), nullptr);
        // The plain load succeeds, so the null handle above wasn't caused by a missing or broken
        // file. It comes second, so that the module isn't already loaded when SystemLibrary looks.
        HMODULE bare = LoadLibraryW(wide.c_str());
        EXPECT_NE(bare, nullptr);
        FreeLibrary(bare);
    }
    // This file lies outside the temporary root, so the test has to delete it.
    std::filesystem::remove(beside);
    const settings::SystemLibrary missing(u"missing.dll");
    EXPECT_EQ(missing.Handle(), nullptr);
}

}  // namespace
