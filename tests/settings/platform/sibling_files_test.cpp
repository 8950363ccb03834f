/*
 * Checks how SiblingFilePath turns a loaded module's path into the path of a related file in the
 * same folder. The fixture copies one probe library under various names into a temporary root,
 * loads it from there, and passes the module handle to the function with a kind number and a
 * buffer size. Only the module is put on disk, so a returned path doesn't mean that the sibling
 * exists.
 */
#include "settings/platform/sibling_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/winapi/store_test_root.h"

namespace {

const std::filesystem::path kProbe = LOADER_PROBE_PATH;

class SiblingFiles : public testing::Test {
protected:
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the modules are unloaded
        // while their files' root still exists.
        for (HMODULE module : loaded) FreeLibrary(module);
    }

    // The probe module installed under `relative` in the root and loaded by
    // `loadAs` (the same path unless given).
    HMODULE install(const std::string& relative, const std::string& loadAs = "") {
        const std::filesystem::path file = root.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(kProbe, file, std::filesystem::copy_options::overwrite_existing);
        // Both names are relative to the root; loadAs changes the spelling given to the loader,
        // not where the file is put.
        const std::u16string path = (root.path() / (loadAs.empty() ? relative : loadAs)).u16string();
        HMODULE module = LoadLibraryW(path.c_str());
        EXPECT_NE(module, nullptr) << relative;
        loaded.push_back(module);
        return module;
    }

    std::u16string sibling(HMODULE module, std::uint32_t kind, std::uint32_t capacity = 1024) {
        // Filled with '?' rather than zeros, so the terminating NUL has to come from the function
        // under test.
        std::u16string buffer(capacity, u'?');
        if (!settings::SiblingFilePath(module, kind, buffer.data(), capacity)) return u"(none)";
        return std::u16string(buffer.c_str());
    }

    std::u16string at(const std::string& relative) { return (root.path() / relative).u16string(); }

    testing_support::TemporaryMachineRoot root;
    std::vector<HMODULE> loaded;
};

TEST_F(SiblingFiles, EveryKindFromTheUserInterfacePlugin) {
    HMODULE module = install("drivers/ABC_ui.dll");
    const char* expected[] = {"ABC_ui.dll", "ABC.chm",     "ABC_ps.dll", "ABC_umpd.dll",
                              "ABC.dll",    "ABC_pcl.dll", "ABC.lng",    "ABC_n.dll"};
    // The kind is the index into the list: kind 0 gives the module's own name back, and 8 is the
    // first number refused.
    for (std::uint32_t kind = 0; kind < 8; ++kind) {
        EXPECT_EQ(sibling(module, kind), at(std::string("drivers/") + expected[kind])) << "kind " << kind;
    }
    EXPECT_EQ(sibling(module, 8), u"(none)");
}

TEST_F(SiblingFiles, CutsTheFileNameAtItsLastUnderscoreOnly) {
    // "My_Driver_ui" loses just "_ui"; a cut at the first underscore would give "My.dll".
    EXPECT_EQ(sibling(install("drivers/My_Driver_ui.dll"), settings::kSiblingUserInterfaceLibrary),
              at("drivers/My_Driver.dll"));
    // The underscore in the folder name must not be taken for the cut; "ABC" has none and is kept
    // whole, and the upper-case extension is accepted.
    EXPECT_EQ(sibling(install("driver_files/ABC.DLL"), settings::kSiblingHelpFile), at("driver_files/ABC.chm"));
    EXPECT_EQ(sibling(install("drivers/Plain.Dll"), settings::kSiblingRenderingPlugin), at("drivers/Plain_ps.dll"));
}

TEST_F(SiblingFiles, AModuleNamedInShortFormGivesTheSiblingOfItsLongName) {
    HMODULE module = install("Driver Modules/LongModuleName_ui.dll", "DRIVER~1/LONGMO~1.DLL");
    char16_t reported[512];
    // Makes sure the loader reports the short spelling; otherwise the check below would pass
    // without any conversion to the long name.
    ASSERT_GT(GetModuleFileNameW(module, reported, 512), 0u);
    EXPECT_TRUE(std::u16string(reported).ends_with(u"DRIVER~1/LONGMO~1.DLL"));
    // The short name has no underscore to cut at, so "_ui" can be removed only after the long name
    // is looked up.
    EXPECT_EQ(sibling(module, settings::kSiblingUserInterfaceLibrary), at("Driver Modules/LongModuleName.dll"));
}

TEST_F(SiblingFiles, RefusesWhatCannotNameASibling) {
    HMODULE notDll = install("drivers/probe.so");
    EXPECT_EQ(sibling(notDll, settings::kSiblingHelpFile), u"(none)");

    HMODULE module = install("drivers/ABC_ui.dll");
    // One more than this holds the module path and its NUL exactly. "ABC.dll" is three characters
    // shorter and fits, while a sibling name longer than the module's fails. One character less
    // cuts the module path itself, which is refused even though the shorter sibling would fit.
    const auto pathLength = static_cast<std::uint32_t>(at("drivers/ABC_ui.dll").size());
    EXPECT_EQ(sibling(module, settings::kSiblingUserInterfaceLibrary, pathLength + 1), at("drivers/ABC.dll"));
    EXPECT_EQ(sibling(module, settings::kSiblingUmpdModule, pathLength + 1), u"(none)") << "longer than the buffer";
    EXPECT_EQ(sibling(module, settings::kSiblingUserInterfaceLibrary, pathLength), u"(none)")
        << "a module path cut to the buffer";
    char16_t one[1];
    EXPECT_FALSE(settings::SiblingFilePath(module, 0, nullptr, 100));
    EXPECT_FALSE(settings::SiblingFilePath(module, 0, one, 0));
    // The array has one element, so this oversized capacity must be refused before anything is
    // written.
    EXPECT_FALSE(settings::SiblingFilePath(module, 0, one, 0xFFFFFFFF));
}

}  // namespace
