/*
 * Checks how the locale calls turn the POSIX environment variables into a measuring system, a
 * paper size and language identifiers. The fixture saves and clears those variables before each
 * test and restores them afterwards, and the tests set just the ones they need. Because the
 * settings are read from the process environment, a case must be set up before the call it checks.
 * The last tests cover the buffer sizes and the refused arguments.
 */
#include "winapi/locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "winapi/kernel.h"

namespace {

// Saving and restoring both walk this list, so a variable that a test sets has to be named here or
// it would leak into later tests.
const char* const kLocaleVariables[] = {"LC_ALL", "LC_MEASUREMENT", "LC_PAPER", "LC_MESSAGES", "LANG"};

struct LocaleVariable {
    const char* name;
    const char* value;
};

// Each test starts without any locale variable and gets the caller's back.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kLocaleVariables) {
            const char* value = std::getenv(name);
            // An empty optional marks a variable that was not set, which must be told apart from
            // one set to an empty text.
            saved_.push_back(value == nullptr ? std::nullopt : std::optional<std::string>(value));
            unsetenv(name);
        }
    }

    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kLocaleVariables); ++i) {
            // Matches the saved values by position, so SetUp must have pushed one entry for each
            // name.
            if (saved_[i]) setenv(kLocaleVariables[i], saved_[i]->c_str(), 1);
            else unsetenv(kLocaleVariables[i]);
        }
    }

    static void Use(std::initializer_list<LocaleVariable> variables) {
        // Clears everything first, so a case never inherits a variable from the case before it.
        for (const char* name : kLocaleVariables) unsetenv(name);
        for (const LocaleVariable& variable : variables) setenv(variable.name, variable.value, 1);
    }

    // The buffer starts zeroed, so the returned text is terminated even if the call fails.
    static std::u16string Info(LCTYPE type) {
        WCHAR buffer[8] = {};
        const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 8);
        EXPECT_GT(length, 0);
        return std::u16string(buffer);
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, UnitedStatesCanadaAndPuertoRicoMeasureInInchesOnLetter) {
    struct Case {
        const char* locale;
        const char16_t* measure;
        const char16_t* paper;
    };
    // The territory decides, not the language: fr_CA gives inches and Letter while en_GB gives
    // metric and A4. Lower case counts too, and names without a territory, such as "en" or "USA",
    // fall back to metric.
    const Case cases[] = {
        {"en_US.UTF-8", u"1", u"1"}, {"en_CA", u"1", u"1"},
        {"fr_CA.UTF-8", u"1", u"1"}, {"es_US.UTF-8", u"1", u"1"},
        {"es_PR", u"1", u"1"},       {"en_us.utf8", u"1", u"1"},
        {"en_GB.UTF-8", u"0", u"9"}, {"de_DE.UTF-8@euro", u"0", u"9"},
        {"es_MX", u"0", u"9"},       {"C", u"0", u"9"},
        {"POSIX", u"0", u"9"},       {"C.UTF-8", u"0", u"9"},
        {"en", u"0", u"9"},          {"USA", u"0", u"9"},
    };
    for (const Case& c : cases) {
        Use({{"LC_ALL", c.locale}});
        EXPECT_EQ(Info(LOCALE_IMEASURE), c.measure) << c.locale;
        EXPECT_EQ(Info(LOCALE_IPAPERSIZE), c.paper) << c.locale;
    }
    Use({});
    EXPECT_EQ(Info(LOCALE_IMEASURE), u"0");
    EXPECT_EQ(Info(LOCALE_IPAPERSIZE), u"9");
}

TEST_F(LocaleEnvironment, EachSettingFollowsItsCategoryWithPosixPrecedence) {
    // The category's own variable beats LANG, while paper has none set and so follows LANG.
    Use({{"LANG", "de_DE.UTF-8"}, {"LC_MEASUREMENT", "en_US.UTF-8"}});
    EXPECT_EQ(Info(LOCALE_IMEASURE), u"1");
    EXPECT_EQ(Info(LOCALE_IPAPERSIZE), u"9");

    Use({{"LANG", "en_US.UTF-8"}, {"LC_PAPER", "de_DE.UTF-8"}});
    EXPECT_EQ(Info(LOCALE_IMEASURE), u"1");
    EXPECT_EQ(Info(LOCALE_IPAPERSIZE), u"9");

    // LC_ALL overrides even the categories that are set themselves.
    Use({{"LC_ALL", "de_DE.UTF-8"}, {"LC_MEASUREMENT", "en_US.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}});
    EXPECT_EQ(Info(LOCALE_IMEASURE), u"0");
    EXPECT_EQ(Info(LOCALE_IPAPERSIZE), u"9");

    // A variable set to the empty text counts as unset.
    Use({{"LC_ALL", ""}, {"LC_MEASUREMENT", ""}, {"LANG", "en_CA.UTF-8"}});
    EXPECT_EQ(Info(LOCALE_IMEASURE), u"1");
}

TEST_F(LocaleEnvironment, LanguageIdsComeFromTheLanguageAndTerritory) {
    struct Case {
        const char* locale;
        LANGID expected;
    };
    // A known language without a listed territory gets a default, so de_BE and "de" both give
    // 0x0407. An unknown language, "C" and "POSIX" give 0x0409.
    const Case cases[] = {
        {"en_US.UTF-8", 0x0409}, {"de_DE.UTF-8", 0x0407}, {"fr_FR.UTF-8", 0x040C}, {"it_IT.UTF-8", 0x0410},
        {"es_ES.UTF-8", 0x040A}, {"ja_JP.UTF-8", 0x0411}, {"zh_TW.UTF-8", 0x0404}, {"zh_CN.UTF-8", 0x0804},
        {"ko_KR.UTF-8", 0x0412}, {"en_GB.UTF-8", 0x0809}, {"en_AU", 0x0C09},       {"zh_HK.UTF-8", 0x0C04},
        {"zh_SG", 0x1004},       {"de_AT@euro", 0x0C07},  {"es_US", 0x540A},       {"pt_BR", 0x0416},
        {"pt_PT", 0x0816},       {"pl_PL", 0x0415},       {"de_BE", 0x0407},       {"de", 0x0407},
        {"zh", 0x0804},          {"C", 0x0409},           {"POSIX", 0x0409},       {"xx_YY", 0x0409},
    };
    for (const Case& c : cases) {
        Use({{"LANG", c.locale}});
        EXPECT_EQ(GetUserDefaultLangID(), c.expected) << c.locale;
        EXPECT_EQ(GetUserDefaultUILanguage(), c.expected) << c.locale;
    }
    Use({});
    EXPECT_EQ(GetUserDefaultLangID(), 0x0409);
    EXPECT_EQ(GetUserDefaultUILanguage(), 0x0409);
}

TEST_F(LocaleEnvironment, TheInterfaceLanguageFollowsMessagesAndTheUserLanguageTheWholeLocale) {
    // LC_MESSAGES changes only the interface language; the user language still follows LANG.
    Use({{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}});
    EXPECT_EQ(GetUserDefaultLangID(), 0x0407);
    EXPECT_EQ(GetUserDefaultUILanguage(), 0x0409);

    // LC_ALL takes precedence over both, so the two calls agree again.
    Use({{"LC_ALL", "fr_CA.UTF-8"}, {"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}});
    EXPECT_EQ(GetUserDefaultLangID(), 0x0C0C);
    EXPECT_EQ(GetUserDefaultUILanguage(), 0x0C0C);
}

TEST_F(LocaleEnvironment, FollowsTheSizeQueryProtocol) {
    Use({{"LC_ALL", "en_US.UTF-8"}});
    // Size 0 asks for the length needed: one digit and the terminator.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, nullptr, 0), 2);

    WCHAR buffer[4] = {u'x', u'x', u'x', u'x'};
    SetLastError(ERROR_SUCCESS);
    // A buffer with no room for the terminator is refused and left untouched, not filled in part.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, buffer, 1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(buffer[0], u'x');

    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, buffer, 2), 2);
    EXPECT_EQ(buffer[0], u'1');
    EXPECT_EQ(buffer[1], u'\0');
    // Still the starting value, so nothing was written past the terminator.
    EXPECT_EQ(buffer[2], u'x');

    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, buffer, 4), 2);
    EXPECT_EQ(buffer[0], u'1');
    EXPECT_EQ(buffer[2], u'x');
}

TEST_F(LocaleEnvironment, RefusesOtherLocalesTypesAndBadBuffers) {
    struct Case {
        LCID locale;
        LCTYPE type;
        bool withBuffer;
        int cchData;
        DWORD error;
    };
    // A null buffer is accepted only with size 0, the size query. The unsupported type 0x0059 is
    // refused even then, so the type is checked for queries too.
    const Case cases[] = {
        {0x0409, LOCALE_IMEASURE, true, 4, ERROR_INVALID_PARAMETER},
        {LOCALE_USER_DEFAULT, LOCALE_IMEASURE, true, -1, ERROR_INVALID_PARAMETER},
        {LOCALE_USER_DEFAULT, LOCALE_IMEASURE, false, 4, ERROR_INVALID_PARAMETER},
        {LOCALE_USER_DEFAULT, 0x0059, true, 4, ERROR_INVALID_FLAGS},
        {LOCALE_USER_DEFAULT, 0x0059, false, 0, ERROR_INVALID_FLAGS},
    };
    for (const Case& c : cases) {
        WCHAR buffer[4] = {u'x'};
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(GetLocaleInfoW(c.locale, c.type, c.withBuffer ? buffer : nullptr, c.cchData), 0);
        EXPECT_EQ(GetLastError(), c.error) << std::hex << c.locale << " " << c.type << " " << c.cchData;
        // A refused call must not write to the caller's buffer.
        EXPECT_EQ(buffer[0], u'x');
    }
}

}  // namespace
