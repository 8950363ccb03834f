/*
 * Answers Windows locale queries from the POSIX locale variables of the environment. Each query
 * picks the variable that governs its category, parses the value into language and territory, and
 * maps the pair to a language identifier or to a setting's text. Nothing is cached, so a changed
 * variable shows in the next call. The language queries cannot fail and fall back to US English,
 * while GetLocaleInfoW reports errors through FailWith.
 */
#include "winapi/locale.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "last_error_result.h"
#include "winapi/kernel.h"

using winapi::FailWith;

namespace {

struct LocaleName {
    std::string language;   // lower case; empty for "C", "POSIX" and no locale
    std::string territory;  // upper case; may be empty
};

// The value of an environment variable; unset and empty are alike.
std::string_view EnvironmentValue(const char* name) {
    // The view points into the environment itself and lasts only until the variable changes;
    // ParseLocaleName copies what it keeps.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The locale name that governs one category.
std::string_view LocaleNameOf(const char* categoryVariable) {
    // The order is the POSIX precedence, and an empty value is passed over like an unset one: with
    // LC_ALL empty, LC_PAPER=de_DE and LANG=en_US, the paper category gets de_DE.
    for (const char* name : {"LC_ALL", categoryVariable, "LANG"}) {
        const std::string_view value = EnvironmentValue(name);
        if (!value.empty()) return value;
    }
    return {};
}

// ASCII only, whatever C locale the process has set.
std::string AsciiCase(std::string_view text, bool upper) {
    std::string result(text);
    for (char& c : result) {
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

// language[_territory][.codeset][@modifier]
LocaleName ParseLocaleName(std::string_view name) {
    // Must come before the test for "C", so that "C.UTF-8" is recognised too. Without either mark
    // the search gives npos and the whole name stays; "de_AT.UTF-8@euro" becomes "de_AT".
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = name.find('_');
    const std::string_view language = name.substr(0, separator);
    const std::string_view territory =
        separator == std::string_view::npos ? std::string_view() : name.substr(separator + 1);
    if (language == "C" || language == "POSIX") return {};
    // The tables are compared byte for byte, so the case set here has to match their entries:
    // lower-case language, upper-case territory.
    return {AsciiCase(language, false), AsciiCase(territory, true)};
}

LocaleName LocaleOf(const char* categoryVariable) { return ParseLocaleName(LocaleNameOf(categoryVariable)); }

// Territories whose customary units are inches and whose paper is Letter.
bool UsesInchesAndLetter(const LocaleName& locale) {
    // The language plays no part: fr_CA and en_CA count alike, while a bare "en" has no territory
    // and counts as metric.
    return locale.territory == "US" || locale.territory == "CA" || locale.territory == "PR";
}

struct PrimaryLanguage {
    std::string_view language;
    WORD primary;
    WORD defaultSubLanguage;  // for a territory without its own entry
};

// "nb" and "no" are the same language here, and "nn" shares their primary number and differs only
// by its sublanguage.
constexpr PrimaryLanguage kPrimaryLanguages[] = {
    {"ar", 0x01, 1}, {"bg", 0x02, 1}, {"ca", 0x03, 1}, {"zh", 0x04, 2}, {"cs", 0x05, 1}, {"da", 0x06, 1},
    {"de", 0x07, 1}, {"el", 0x08, 1}, {"en", 0x09, 1}, {"es", 0x0A, 1}, {"fi", 0x0B, 1}, {"fr", 0x0C, 1},
    {"he", 0x0D, 1}, {"hu", 0x0E, 1}, {"is", 0x0F, 1}, {"it", 0x10, 1}, {"ja", 0x11, 1}, {"ko", 0x12, 1},
    {"nl", 0x13, 1}, {"nb", 0x14, 1}, {"no", 0x14, 1}, {"nn", 0x14, 2}, {"pl", 0x15, 1}, {"pt", 0x16, 1},
    {"rm", 0x17, 1}, {"ro", 0x18, 1}, {"ru", 0x19, 1}, {"hr", 0x1A, 1}, {"sk", 0x1B, 1}, {"sq", 0x1C, 1},
    {"sv", 0x1D, 1}, {"th", 0x1E, 1}, {"tr", 0x1F, 1}, {"uk", 0x22, 1}, {"be", 0x23, 1}, {"sl", 0x24, 1},
    {"et", 0x25, 1}, {"lv", 0x26, 1}, {"lt", 0x27, 1}, {"mk", 0x2F, 1}, {"mt", 0x3A, 1}, {"ga", 0x3C, 2},
    {"lb", 0x6E, 1},
};

struct SubLanguage {
    std::string_view language;
    std::string_view territory;
    WORD subLanguage;
};

// A pair that is not listed is no error; LanguageIdOf then uses the language's default
// sublanguage.
constexpr SubLanguage kSubLanguages[] = {
    {"en", "US", 1},  {"en", "GB", 2},  {"en", "AU", 3},  {"en", "CA", 4},  {"en", "NZ", 5},  {"en", "IE", 6},
    {"en", "ZA", 7},  {"en", "JM", 8},  {"en", "BZ", 10}, {"en", "TT", 11}, {"en", "ZW", 12}, {"en", "PH", 13},
    {"en", "IN", 16}, {"en", "MY", 17}, {"en", "SG", 18}, {"de", "DE", 1},  {"de", "CH", 2},  {"de", "AT", 3},
    {"de", "LU", 4},  {"de", "LI", 5},  {"fr", "FR", 1},  {"fr", "BE", 2},  {"fr", "CA", 3},  {"fr", "CH", 4},
    {"fr", "LU", 5},  {"fr", "MC", 6},  {"it", "IT", 1},  {"it", "CH", 2},  {"es", "ES", 1},  {"es", "MX", 2},
    {"es", "GT", 4},  {"es", "CR", 5},  {"es", "PA", 6},  {"es", "DO", 7},  {"es", "VE", 8},  {"es", "CO", 9},
    {"es", "PE", 10}, {"es", "AR", 11}, {"es", "EC", 12}, {"es", "CL", 13}, {"es", "UY", 14}, {"es", "PY", 15},
    {"es", "BO", 16}, {"es", "SV", 17}, {"es", "HN", 18}, {"es", "NI", 19}, {"es", "PR", 20}, {"es", "US", 21},
    {"zh", "TW", 1},  {"zh", "CN", 2},  {"zh", "HK", 3},  {"zh", "SG", 4},  {"zh", "MO", 5},  {"nl", "NL", 1},
    {"nl", "BE", 2},  {"pt", "BR", 1},  {"pt", "PT", 2},  {"sv", "SE", 1},  {"sv", "FI", 2},
};

constexpr LANGID kEnglishUnitedStates = MAKELANGID(0x09, SUBLANG_DEFAULT);

// The sublanguage sits above the ten bits of the primary language: de_AT finds 0x07 and 3, which
// gives 0x0C07.
LANGID LanguageIdOf(const LocaleName& locale) {
    const auto primary = std::find_if(std::begin(kPrimaryLanguages), std::end(kPrimaryLanguages),
                                      [&](const PrimaryLanguage& entry) { return entry.language == locale.language; });
    // The empty language of "C", "POSIX" or an unset locale ends here, as does an unlisted one,
    // whatever its territory.
    if (primary == std::end(kPrimaryLanguages)) return kEnglishUnitedStates;
    const auto sub = std::find_if(std::begin(kSubLanguages), std::end(kSubLanguages), [&](const SubLanguage& entry) {
        return entry.language == locale.language && entry.territory == locale.territory;
    });
    const WORD subLanguage = sub == std::end(kSubLanguages) ? primary->defaultSubLanguage : sub->subLanguage;
    return MAKELANGID(primary->primary, subLanguage);
}

// The value text of a locale setting, or null for a type without one.
const char16_t* LocaleValue(LCTYPE type) {
    switch (type) {
    // Measurement and paper follow separate variables, so a user may have inches together with
    // metric paper.
    case LOCALE_IMEASURE: return UsesInchesAndLetter(LocaleOf("LC_MEASUREMENT")) ? u"1" : u"0";
    case LOCALE_IPAPERSIZE: return UsesInchesAndLetter(LocaleOf("LC_PAPER")) ? u"1" : u"9";
    default: return nullptr;
    }
}

}  // namespace

// Returns the number of characters including the terminating zero; 0 means failure. Only the
// user's default locale is served.
int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int cchData) {
    if (locale != LOCALE_USER_DEFAULT || cchData < 0 || (data == nullptr && cchData != 0)) {
        return FailWith(ERROR_INVALID_PARAMETER, 0);
    }
    const char16_t* value = LocaleValue(type);
    if (value == nullptr) return FailWith(ERROR_INVALID_FLAGS, 0);

    const int needed = static_cast<int>(std::char_traits<char16_t>::length(value)) + 1;
    // A size of zero asks for the length. This must precede the next test, which would otherwise
    // refuse it as too small.
    if (cchData == 0) return needed;
    if (cchData < needed) return FailWith(ERROR_INSUFFICIENT_BUFFER, 0);
    // The count includes the terminator, so the text arrives closed; a short buffer was refused
    // before anything was written.
    std::copy_n(value, needed, data);
    return needed;
}

// Looks at LC_ALL and then LANG; the variables of single categories have no say.
LANGID GetUserDefaultLangID() { return LanguageIdOf(LocaleOf("LANG")); }

// With LANG=en_US and LC_MESSAGES=de_DE this gives 0x0407, while GetUserDefaultLangID gives
// 0x0409.
LANGID GetUserDefaultUILanguage() { return LanguageIdOf(LocaleOf("LC_MESSAGES")); }
