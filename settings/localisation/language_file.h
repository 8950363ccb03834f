// The plain text of the language file and the languages it adds.
//
// The text is UTF-16, split into lines at each line feed and each line into
// fields at each tab; nothing else is a separator or is stripped. The first
// field of a line is a key of the built-in text table, every further field
// a column. The first line that contains "L10N_LBL_LANGUAGECODE" anywhere
// names each column's language by its Windows language identifier
// ("0x0415"); columns whose identifier is malformed or not one of the file
// languages are skipped in every line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// Rows 0 to 1,272 of the built-in table come from the file; the rows from
// 1,273 on never do.
inline constexpr std::int64_t kLanguageFileRowCount = 1273;

class LanguageFileTexts {
public:
    // No file languages.
    LanguageFileTexts();

    std::int32_t LanguageCount() const { return languageCount_; }

    // The text of a row in a file language (both from 0); empty where the
    // file carries none and outside the file's rows and languages.
    std::u16string_view Text(std::int32_t fileLanguage, std::int64_t row) const;

private:
    friend LanguageFileTexts ParseLanguageFile(std::u16string text);

    // Removes every file language whose row-1 text a later one repeats.
    void KeepLastOfEqualCodes();

    // A field of `text_`. Only the fields a line carries are kept, so the
    // memory used follows the size of the file, not languages times rows.
    struct Field {
        std::uint32_t offset;
        std::uint32_t length;
    };

    std::u16string text_;
    std::vector<std::vector<Field>> rows_;  // kLanguageFileRowCount lists, by file language
    std::int32_t languageCount_ = 0;
};

// The languages of a language file's text, which ends where `text` ends.
// Of several lines with one key the last one counts; a line whose key is no
// key of the table, or is a key of row 1,273 or later, is ignored. A text
// that lacks a line for any of rows 0 to 1,272, that has no language-code
// line, or that holds more than 2^32 - 1 units gives no languages. Of file
// languages whose row-1 texts (their code fields as written) are equal only
// the last one remains.
LanguageFileTexts ParseLanguageFile(std::u16string text);

}  // namespace settings
