#include "settings/localisation/language_file_path.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <string>

namespace settings {
namespace {

TEST(LanguageFilePathForModule, CutsTheFileNameAtItsLastUnderscoreOrDropsTheExtension) {
    struct Case {
        std::u16string module;
        std::optional<std::u16string> languageFile;
    };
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

}  // namespace
}  // namespace settings
