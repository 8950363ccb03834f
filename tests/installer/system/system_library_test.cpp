/*
 * Checks where a system library is loaded from: the system folder first, then the Windows folder.
 * Each test builds its own machine root and places copies of one probe module in it under
 * different names, so the loaded module's path tells which folder was used. Loaded modules are
 * freed before the root is removed.
 */
#include "installer/system/system_library.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "winapi/machine_root.h"
#include "winapi/system_info.h"

namespace {

using installer::kLoadFromSystemFolders;
using installer::LoadSystemLibrary;

// A machine root at `folder` inside a new temporary folder.
class MachineRootAt {
public:
    // WINAPI_ROOT must be set before PrepareMachineRoot, which works on the root it names. The
    // variable belongs to the whole process, so only one such object may live at a time.
    explicit MachineRootAt(const std::string& folder) {
        // mkdtemp writes the final name over the six X characters, so the pattern has to be a
        // writable array.
        char pattern[] = "/tmp/tolvane-root-XXXXXX";
        temporary_ = ::mkdtemp(pattern);
        root_ = temporary_ / folder;
        ::setenv("WINAPI_ROOT", root_.c_str(), 1);
        EXPECT_TRUE(winapi::PrepareMachineRoot());
    }
    ~MachineRootAt() {
        ::unsetenv("WINAPI_ROOT");
        std::filesystem::remove_all(temporary_);
    }

    // Puts the probe module into the root's folder under `name`.
    void PlaceProbe(const std::string& folder, const std::string& name) const {
        std::filesystem::copy_file(LOADER_PROBE_PATH, root_ / folder / name);
    }

private:
    std::filesystem::path temporary_;
    std::filesystem::path root_;
};

TEST(LoadSystemLibrary, TakesTheSystemFolderFirstThenTheWindowsFolder) {
    const MachineRootAt root("machine");
    root.PlaceProbe("Windows/System32", "both.dll");
    root.PlaceProbe("Windows", "both.dll");
    root.PlaceProbe("Windows", "windowsonly.dll");
    // The handle starts as a value that is not null, so the check after the call shows that it was
    // really written.
    HMODULE module = reinterpret_cast<HMODULE>(1);
    ASSERT_EQ(LoadSystemLibrary(module, u"windowsonly.dll", kLoadFromSystemFolders), module);
    ASSERT_NE(module, nullptr);
    char16_t path[1024];
    GetModuleFileNameW(module, path, 1024);
    EXPECT_TRUE(std::u16string(path).ends_with(u"Windows/windowsonly.dll")) << std::filesystem::path(path);
    FreeLibrary(module);
    // The same name lies in both folders, and the system folder's copy must win.
    ASSERT_NE(LoadSystemLibrary(module, u"both.dll", kLoadFromSystemFolders), nullptr);
    GetModuleFileNameW(module, path, 1024);
    EXPECT_TRUE(std::u16string(path).ends_with(u"System32/both.dll")) << std::filesystem::path(path);
    FreeLibrary(module);
}

TEST(LoadSystemLibrary, FindsTheLibraryBelowASystemFolderOfMoreThan255Characters) {
    // Two folder names are used because a single one may not exceed 255 characters on common file
    // systems. The temporary folder's 24 characters, a slash and 120 + 1 + 120 make 266 even
    // before the system folder is added.
    const MachineRootAt root(std::string(120, 'a') + "/" + std::string(120, 'b'));
    char16_t folder[512];
    // Confirms that the path is long enough for the test to mean something.
    ASSERT_GE(GetSystemDirectoryW(folder, 512), 255u);
    root.PlaceProbe("Windows/System32", "deep.dll");
    HMODULE module = nullptr;
    ASSERT_NE(LoadSystemLibrary(module, u"deep.dll", kLoadFromSystemFolders), nullptr);
    FreeLibrary(module);
}

TEST(LoadSystemLibrary, GivesNullForANullOrMissingNameAndPassesOtherModesOn) {
    const MachineRootAt root("machine");
    HMODULE module = reinterpret_cast<HMODULE>(1);
    EXPECT_EQ(LoadSystemLibrary(module, nullptr, kLoadFromSystemFolders), nullptr);
    EXPECT_EQ(module, nullptr);
    // A well-known name gets no special treatment: this root holds no such file.
    EXPECT_EQ(LoadSystemLibrary(module, u"kernel32.dll", kLoadFromSystemFolders), nullptr);
    const std::u16string probe = std::filesystem::path(LOADER_PROBE_PATH).u16string();
    // Mode 0 accepts a full path, while the same path gives null when the system folders are asked
    // for.
    ASSERT_NE(LoadSystemLibrary(module, probe.c_str(), 0), nullptr);
    FreeLibrary(module);
    EXPECT_EQ(LoadSystemLibrary(module, probe.c_str(), kLoadFromSystemFolders), nullptr);
}

}  // namespace
