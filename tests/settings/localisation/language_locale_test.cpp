/*
 * Drives ApplyLanguageLocale and _wsetlocale and reads back the last requested locale name through
 * GetLastRequestedCrtLocale. That name is recorded even when the host lacks the locale, so the
 * language tests do not depend on which locales are installed. The CrtLocale tests also inspect
 * the process-wide C locale, so they set it to "C" before they start.
 */
#include "settings/localisation/language_locale.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <string_view>

#include "winapi/crt_locale.h"

namespace settings {
namespace {

// A request that no language makes, to see whether another one follows.
void MarkRequests() { _wsetlocale(LC_ALL, u"C"); }

TEST(ApplyLanguageLocale, SetsTheRunTimeLocaleNameOfEachBuiltInLanguage) {
    const std::u16string_view names[] = {u"us", u"deu", u"fra", u"ita", u"esp", u"cht", u"chs", u"kor"};
    for (std::int32_t language = 0; language < 8; ++language) {
        // Overwrites the name recorded for the previous language, so that a call which requests
        // nothing cannot pass on an old value.
        MarkRequests();
        ApplyLanguageLocale(language);
        EXPECT_EQ(GetLastRequestedCrtLocale(), names[language]) << language;
    }
}

TEST(ApplyLanguageLocale, LeavesTheLocaleForNegativeIndicesAndLanguagesWithoutALocaleName) {
    // Without a language file, index 8 and up read US English's code 0x0409,
    // which names no file language.
    for (std::int32_t language : {-1, -100, 8, 12}) {
        MarkRequests();
        ApplyLanguageLocale(language);
        EXPECT_EQ(GetLastRequestedCrtLocale(), u"C") << language;
    }
}

// newlocale builds a separate locale object, so this probe leaves the global locale under test as
// it is.
bool IsInstalled(const char* posixLocale) {
    const locale_t locale = ::newlocale(LC_ALL_MASK, posixLocale, nullptr);
    if (locale == nullptr) return false;
    ::freelocale(locale);
    return true;
}

TEST(CrtLocale, SetsInstalledLocalesByTheirRunTimeNamesAndChangesNothingOtherwise) {
    struct Case {
        std::u16string_view name;
        const char* posixLocale;  // null: a name the run-time library does not know
    };
    const Case cases[] = {
        {u"us", "en_US.UTF-8"},  {u"deu", "de_DE.UTF-8"},
        {u"FRA", "fr_FR.UTF-8"}, {u"cht", "zh_TW.UTF-8"},
        {u"chs", "zh_CN.UTF-8"}, {u"plk", "pl_PL.UTF-8"},
        {u"grc", "el_GR.UTF-8"}, {u"non", "nn_NO.UTF-8"},
        {u"sve", "sv_SE.UTF-8"}, {u"C", "C"},
        {u"german", nullptr},    {u"de_DE.UTF-8", nullptr},
        {u"xx", nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
        const char16_t* result = _wsetlocale(LC_ALL, std::u16string(c.name).c_str());
        EXPECT_EQ(GetLastRequestedCrtLocale(), c.name);
        // A known name fails like an unknown one when the host lacks its locale: without
        // pl_PL.UTF-8, u"plk" must give null and leave "C" in force.
        const bool takesEffect = c.posixLocale != nullptr && IsInstalled(c.posixLocale);
        EXPECT_EQ(result != nullptr, takesEffect) << std::string(c.name.begin(), c.name.end());
        // A null name only queries. The result is copied because a later setlocale call may
        // overwrite the returned string.
        const std::string current = std::setlocale(LC_ALL, nullptr);
        if (takesEffect) {
            EXPECT_EQ(std::u16string_view(result), std::u16string(current.begin(), current.end()));
        } else {
            EXPECT_EQ(current, "C");
        }
    }
    std::setlocale(LC_ALL, "C");
}

TEST(CrtLocale, ANullNameOnlyReportsTheCurrentLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    MarkRequests();
    const char16_t* current = _wsetlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(std::u16string_view(current), u"C");
    EXPECT_EQ(GetLastRequestedCrtLocale(), u"C");
}

}  // namespace
}  // namespace settings
