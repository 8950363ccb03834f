/*
 * Settles the user's language in steps: one id is chosen from two Windows settings, looked for
 * among the language file's codes, and only when none matches mapped to a built-in language.
 * FileLanguageIndex loads the language file itself, so callers need no load of their own.
 */
#include "settings/localisation/default_language.h"

#include "settings/localisation/file_language_table.h"
#include "settings/localisation/language_table.h"
#include "settings/localisation/localized_text.h"
#include "settings/record/text_rows.h"
#include "winapi/locale.h"

namespace settings {

namespace {

std::int32_t ReadDefaultLanguageIndex() {
    const std::uint16_t language = ChooseUserLanguage(GetUserDefaultLangID(), GetUserDefaultUILanguage());
    if (const std::optional<std::int32_t> fileLanguage = FileLanguageIndex(language)) return *fileLanguage;
    return BuiltInLanguageIndex(language);
}

}  // namespace

std::int32_t DefaultLanguageIndex() {
    // Computed by the first caller under the guard of its static; callers
    // that arrive meanwhile wait for it.
    static const std::int32_t languageIndex = ReadDefaultLanguageIndex();
    return languageIndex;
}

std::optional<std::int32_t> FileLanguageIndex(std::uint16_t languageId) {
    LoadLanguageFile();
    const std::int32_t languageCount = LanguageCount();
    for (std::int32_t language = kFirstFileLanguageIndex; language < languageCount; ++language) {
        const std::optional<std::uint64_t> code =
            ReadLanguageCode(GetLocalizedText(language, text::L10N_LBL_LANGUAGECODE));
        // An unreadable code is an empty optional and equals no id. The comparison keeps all 64
        // bits, so 0x10415 does not pass for 0x0415.
        if (code == languageId) return language;
    }
    return std::nullopt;
}

}  // namespace settings
