/*
 * Turns a language index and a row into text from one of two sources: the built-in table's columns
 * for indices 0 to 7, the parsed language file from 8 on. The file is parsed once into a
 * function-local static that the lookups share, and US English stands in where the chosen source
 * does not apply. GetLocalizedText picks the source and hands file languages to
 * GetLanguageFileText with the index shifted down by 8.
 */
#include "settings/localisation/localized_text.h"

#include <new>

#include "settings/localisation/builtin_text_table.h"
#include "settings/localisation/language_file_path.h"
#include "settings/localisation/language_file_reading.h"
#include "settings/localisation/localisation_role.h"
#include "settings/record/text_rows.h"

namespace settings {

namespace {

// The built-in column of each built-in language index.
constexpr int kLanguageColumns[kFirstFileLanguageIndex] = {
    kColumnUsEnglish,         kColumnGerman, kColumnFrench, kColumnItalian, kColumnSpanish, kColumnTraditionalChinese,
    kColumnSimplifiedChinese, kColumnKorean,
};

LanguageFileTexts ReadOwnLanguageFile() {
    try {
        const std::optional<std::u16string> path = OwnLanguageFilePath();
        return path ? ReadLanguageFile(path->c_str()) : LanguageFileTexts();
    } catch (const std::bad_alloc&) {
        // No memory for the path: no file languages, like a missing file.
        return LanguageFileTexts();
    }
}

// The language file's texts, read at the first call of the process and only
// read after that.
const LanguageFileTexts& FileTexts() {
    // The initialisation of a local static runs once even when several threads arrive together;
    // the others wait for it.
    static const LanguageFileTexts texts = ReadOwnLanguageFile();
    return texts;
}

std::u16string BuiltinTextOrEmpty(std::uint64_t row, int column) {
    const char16_t* text = BuiltinText(static_cast<std::int64_t>(row), column);
    // A std::u16string must not be built from a null pointer, so a missing text becomes the empty
    // one here.
    return text != nullptr ? std::u16string(text) : std::u16string();
}

std::u16string UsEnglishText(std::uint64_t row) { return BuiltinTextOrEmpty(row, kColumnUsEnglish); }

// The row is unsigned, so -1 arrives as 2^64 - 1 and fails this single upper bound.
bool IsValidRow(std::uint64_t row) { return row <= static_cast<std::uint64_t>(kEmptyTextRow); }

bool IsAlwaysUsEnglish(std::uint64_t row) {
    return row == text::L10N_ABOUT_LBL_COPYRIGHT || row == text::L10N_ABOUT_LBL_URL ||
           row == text::L10N_ABOUT_LBL_COPYRIGHT2;
}

}  // namespace

void LoadLanguageFile() { FileTexts(); }

std::int32_t LanguageCount() { return kFirstFileLanguageIndex + FileTexts().LanguageCount(); }

std::u16string GetLocalizedText(std::int32_t language, std::uint64_t row) {
    if (!IsValidRow(row)) return {};
    if (language >= 0 && language < kFirstFileLanguageIndex) return BuiltinTextOrEmpty(row, kLanguageColumns[language]);
    // Indices 0 to 7 have already returned, so the first test catches the negative ones.
    if (language < kFirstFileLanguageIndex || CurrentLocalizationRole() == LocalizationRole::Plugin) {
        return UsEnglishText(row);
    }
    // With three file languages LanguageCount is 11, so index 9 passes and becomes file language
    // 1, while 11 falls through to US English.
    if (language < LanguageCount()) return GetLanguageFileText(language - kFirstFileLanguageIndex, row);
    return UsEnglishText(row);
}

std::u16string GetLanguageFileText(std::int32_t fileLanguage, std::uint64_t row) {
    LoadLanguageFile();
    if (!IsValidRow(row)) return {};
    // Tested before the file is consulted, so a text the file supplies for these rows is ignored.
    if (IsAlwaysUsEnglish(row)) return UsEnglishText(row);
    if (row < static_cast<std::uint64_t>(kLanguageFileRowCount) && fileLanguage >= 0 &&
        fileLanguage < FileTexts().LanguageCount()) {
        return std::u16string(FileTexts().Text(fileLanguage, static_cast<std::int64_t>(row)));
    }
    return UsEnglishText(row);
}

}  // namespace settings
