/*
 * Finds a locale name for a language index and makes it the run-time library's current locale.
 * Built-in languages use a fixed list; the others go from their language code through the file
 * language table.
 */
#include "settings/localisation/language_locale.h"

#include <clocale>
#include <optional>
#include <string>
#include <string_view>

#include "settings/localisation/file_language_table.h"
#include "settings/localisation/localized_text.h"
#include "settings/record/text_rows.h"
#include "winapi/crt_locale.h"

namespace settings {

namespace {

constexpr std::u16string_view kBuiltinLocales[kFirstFileLanguageIndex] = {
    u"us", u"deu", u"fra", u"ita", u"esp", u"cht", u"chs", u"kor",
};

std::u16string_view FileLanguageLocale(std::int32_t language) {
    LoadLanguageFile();
    const std::optional<std::uint64_t> id = ReadLanguageCode(GetLocalizedText(language, text::L10N_LBL_LANGUAGECODE));
    if (!id) return {};
    const FileLanguage* fileLanguage = FindFileLanguage(*id);
    return fileLanguage != nullptr ? fileLanguage->locale : std::u16string_view();
}

}  // namespace

void ApplyLanguageLocale(std::int32_t language) {
    if (language < 0) return;
    const std::u16string_view locale =
        language < kFirstFileLanguageIndex ? kBuiltinLocales[language] : FileLanguageLocale(language);
    // An empty name would not be neutral: _wsetlocale takes it as a request for the user's default
    // locale.
    if (locale.empty()) return;
    // Copied into a string because a view does not promise the terminator that the call needs.
    _wsetlocale(LC_ALL, std::u16string(locale).c_str());
}

}  // namespace settings
