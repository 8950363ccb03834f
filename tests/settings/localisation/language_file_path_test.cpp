/*
 * Checks how the path of a module becomes the path of its language file. The first test takes the
 * text rule alone; the later ones load a probe library from a temporary machine root and ask for
 * the path by module handle. The fixture installs and loads the copies, remembers their handles
 * and frees them after each test.
 */
#include "settings/localisation/language_file_path.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"

namespace settings {
namespace {

TEST(LanguageFilePathForModule, CutsTheFileNameAtItsLastUnderscoreOrDropsTheExtension) {
    struct Case {
        std::u16string module;
        std::optional<std::u16string> languageFile;
    };
    // The extension is matched in any case but has to end the text, so a trailing space fails. An
    // underscore counts only behind the last slash or backslash: "dir_a" stays whole, and
    // "my_base_n" loses just "_n".
    const Case cases[] = {
        {u"X:\\dir\\base_ui.dll", u"X:\\dir\\base.lng"},
        {u"X:\\dir\\base.dll", u"X:\\dir\\base.lng"},
        {u"X:\\dir_a\\base.dll", u"X:\\dir_a\\base.lng"},
        {u"X:\\dir_a\\base_ps.DLL", u"X:\\dir_a\\base.lng"},
        {u"/opt/driver_1/my_base_n.Dll", u"/opt/driver_1/my_base.lng"},
        {u"/opt/driver_1\\base.dll", u"/opt/driver_1\\base.lng"},
        {u"base_ui.dll", u"base.lng"},
        {u"x.dll", u"x.lng"},
        {u"X:\\dir\\base.exe", std::nullopt},
        {u"X:\\dir\\base.dl", std::nullopt},
        {u"X:\\dir\\base.dll ", std::nullopt},
        {u".dll", std::nullopt},
        {u"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<std::u16string> path = LanguageFilePathForModule(c.module);
        EXPECT_EQ(path, c.languageFile) << std::string(c.module.begin(), c.module.end());
        if (path) {
            // ".lng" is as long as ".dll", so a buffer that held the module path also holds the
            // result.
            EXPECT_LE(path->size(), c.module.size());
        }
    }
}

TEST(LanguageFilePath, FailsForBadBuffersAndForAModuleThatIsNoLibrary) {
    std::array<char16_t, 4096> buffer{};
    EXPECT_FALSE(LanguageFilePath(nullptr, nullptr, buffer.size()));
    EXPECT_FALSE(LanguageFilePath(nullptr, buffer.data(), 0));
    EXPECT_FALSE(LanguageFilePath(nullptr, buffer.data(), std::numeric_limits<std::size_t>::max()));
    // The program's own file (the null module) does not end in "dll".
    EXPECT_FALSE(LanguageFilePath(nullptr, buffer.data(), buffer.size()));
}

// The loader's probe module installed under a machine root, as a library of
// this system would be.
class LanguageFileOfAModule : public testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so the modules are released while
    // root_ still exists.
    void TearDown() override {
        for (HMODULE module : loaded_) FreeLibrary(module);
    }

    // Copies the probe to `relative` and loads it by that path, or by `loadAs` when the test wants
    // another spelling of the same file.
    HMODULE Install(const std::string& relative, const std::string& loadAs = "") {
        const std::filesystem::path file = root_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(LOADER_PROBE_PATH, file, std::filesystem::copy_options::overwrite_existing);
        const std::u16string path = (root_.path() / (loadAs.empty() ? relative : loadAs)).u16string();
        HMODULE module = LoadLibraryW(path.c_str());
        EXPECT_NE(module, nullptr) << relative;
        loaded_.push_back(module);
        return module;
    }

    std::optional<std::u16string> LanguageFileOf(HMODULE module, std::size_t capacity = 1024) {
        // Filled with '?' so that a missing terminator would show up as trailing question marks in
        // the returned text.
        std::u16string buffer(capacity, u'?');
        if (!LanguageFilePath(module, buffer.data(), capacity)) return std::nullopt;
        return std::u16string(buffer.c_str());
    }

    std::u16string At(const std::string& relative) const { return (root_.path() / relative).u16string(); }

private:
    testing_support::TemporaryMachineRoot root_;
    std::vector<HMODULE> loaded_;
};

TEST_F(LanguageFileOfAModule, NamesTheFileBesideTheModuleByItsLongName) {
    EXPECT_EQ(LanguageFileOf(Install("driver_files/ABC_ui.dll")), At("driver_files/ABC.lng"));
    EXPECT_EQ(LanguageFileOf(Install("driver_files/ABC.DLL")), At("driver_files/ABC.lng"));
    // Loaded by its short 8.3 name, which has no underscore. The expected result is possible only
    // if the long name is looked up before the cut at "_ps".
    EXPECT_EQ(LanguageFileOf(Install("Driver Modules/LongModuleName_ps.dll", "DRIVER~1/LONGMO~1.DLL")),
              At("Driver Modules/LongModuleName.lng"));
    EXPECT_EQ(LanguageFileOf(Install("driver_files/probe.so")), std::nullopt);
}

TEST_F(LanguageFileOfAModule, NeedsABufferForTheWholeModulePathOnly) {
    HMODULE module = Install("drivers/ABC.dll");
    // The path length excludes the NUL, so one more character is the smallest buffer that works.
    const std::size_t pathLength = At("drivers/ABC.dll").size();
    EXPECT_EQ(LanguageFileOf(module, pathLength + 1), At("drivers/ABC.lng"));
    EXPECT_EQ(LanguageFileOf(module, pathLength), std::nullopt) << "a module path cut to the buffer";
}

}  // namespace
}  // namespace settings
