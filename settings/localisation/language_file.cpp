/*
 * Turns the deciphered text into a table of rows by language, stored as offsets into one kept
 * string. ParseLanguageFile first finds the columns that name a known language, then walks all
 * lines again and records those columns for each known key, and gives up unless every row was
 * seen. Only after that does it set the language count and drop repeated languages.
 * KeepLastOfEqualCodes reads through Text, which gives nothing while the count is 0, so the count
 * has to be set before it.
 */
#include "settings/localisation/language_file.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_set>

#include "settings/localisation/builtin_text_table.h"
#include "settings/localisation/file_language_table.h"

namespace settings {

namespace {

constexpr std::u16string_view kLanguageCodeKey = u"L10N_LBL_LANGUAGECODE";

// Hands out the pieces of a text between separators one by one, the empty
// ones included, so that a huge line never needs a list of all its fields.
class Splitter {
public:
    Splitter(std::u16string_view text, char16_t separator) : rest_(text), separator_(separator) {}

    // The end is kept in a flag and not read off an empty rest, so "a", tab, "b", tab gives "a",
    // "b" and an empty piece, and an empty text gives one empty piece.
    bool Next(std::u16string_view& piece) {
        if (done_) return false;
        const std::size_t end = rest_.find(separator_);
        piece = rest_.substr(0, end);
        if (end == std::u16string_view::npos) {
            done_ = true;
        } else {
            rest_.remove_prefix(end + 1);
        }
        return true;
    }

private:
    std::u16string_view rest_;
    char16_t separator_;
    bool done_ = false;
};

bool IsFileLanguageCode(std::u16string_view field) {
    const std::optional<std::uint64_t> id = ReadLanguageCode(field);
    return id && FindFileLanguage(*id) != nullptr;
}

// For each column of the first language-code line, whether it names a file
// language; empty when there is no such line.
std::vector<bool> LanguageColumns(std::u16string_view text) {
    Splitter lines(text, u'\n');
    for (std::u16string_view line; lines.Next(line);) {
        if (line.find(kLanguageCodeKey) == std::u16string_view::npos) continue;
        Splitter fields(line, u'\t');
        std::u16string_view field;
        fields.Next(field);  // the key
        std::vector<bool> columns;
        while (fields.Next(field)) columns.push_back(IsFileLanguageCode(field));
        // The key is left out, so index 0 stands for the second field of a line. ParseLanguageFile
        // counts its columns the same way.
        return columns;
    }
    return {};
}

// The row of a key in the built-in table, or -1. Keys are ASCII.
std::int64_t RowOfKey(std::u16string_view key) {
    std::string narrow;
    narrow.reserve(key.size());
    for (char16_t c : key) {
        // Without this test the cast would drop the high byte: U+0141 would become 0x41, "A", and
        // could match a key it does not spell.
        if (c > 0x7F) return -1;
        narrow.push_back(static_cast<char>(c));
    }
    return FindTextRowByKey(narrow);
}

}  // namespace

LanguageFileTexts::LanguageFileTexts() : rows_(kLanguageFileRowCount) {}

std::u16string_view LanguageFileTexts::Text(std::int32_t fileLanguage, std::int64_t row) const {
    if (fileLanguage < 0 || fileLanguage >= languageCount_ || row < 0 || row >= kLanguageFileRowCount) return {};
    const std::vector<Field>& fields = rows_[static_cast<std::size_t>(row)];
    // A line may end before its last language column, so a row's list can be shorter than the
    // language count.
    if (static_cast<std::size_t>(fileLanguage) >= fields.size()) return {};
    const Field field = fields[static_cast<std::size_t>(fileLanguage)];
    return std::u16string_view(text_).substr(field.offset, field.length);
}

// Walks from the last language back, so the first insertion of a code belongs to its last column:
// "0x0415", "0x0405", "0x0415" keeps the second and third. Codes are compared as written, so
// "0x0415" and "0415" both stay. The rows change only after this walk, because Text reads row 1
// from them.
void LanguageFileTexts::KeepLastOfEqualCodes() {
    std::vector<bool> keep(static_cast<std::size_t>(languageCount_));
    std::unordered_set<std::u16string_view> laterCodes;
    for (std::int32_t language = languageCount_ - 1; language >= 0; --language) {
        keep[static_cast<std::size_t>(language)] = laterCodes.insert(Text(language, 1)).second;
    }
    for (std::vector<Field>& fields : rows_) {
        std::size_t kept = 0;
        for (std::size_t language = 0; language < fields.size(); ++language) {
            // Moves the kept fields forward in place; `kept` never passes `language`, so no field
            // is overwritten before it is read.
            if (keep[language]) fields[kept++] = fields[language];
        }
        fields.resize(kept);
    }
    languageCount_ = static_cast<std::int32_t>(std::count(keep.begin(), keep.end(), true));
}

LanguageFileTexts ParseLanguageFile(std::u16string text) {
    // Field offsets and lengths have 32 bits, and a longer text would not fit them.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) return {};
    const std::vector<bool> columns = LanguageColumns(text);
    const auto languageCount = static_cast<std::size_t>(std::count(columns.begin(), columns.end(), true));
    if (languageCount == 0 || languageCount > std::numeric_limits<std::int32_t>::max()) return {};

    LanguageFileTexts texts;
    texts.text_ = std::move(text);
    // Taken after the move, since offsets are measured from this string's own start. Being offsets
    // and not pointers, they stay valid when the result is moved.
    const std::u16string_view all(texts.text_);
    std::vector<bool> carried(kLanguageFileRowCount);
    Splitter lines(all, u'\n');
    for (std::u16string_view line; lines.Next(line);) {
        Splitter fields(line, u'\t');
        std::u16string_view field;
        fields.Next(field);
        const std::int64_t row = RowOfKey(field);
        if (row < 0 || row >= kLanguageFileRowCount) continue;

        std::vector<LanguageFileTexts::Field> rowTexts;
        for (std::size_t column = 0; rowTexts.size() < languageCount && fields.Next(field); ++column) {
            if (column < columns.size() && columns[column]) {
                rowTexts.push_back(
                    {static_cast<std::uint32_t>(field.data() - all.data()), static_cast<std::uint32_t>(field.size())});
            }
        }
        // A later line with the same key replaces the whole list, even with a shorter one; the two
        // are not merged.
        texts.rows_[static_cast<std::size_t>(row)] = std::move(rowTexts);
        carried[static_cast<std::size_t>(row)] = true;
    }
    if (std::find(carried.begin(), carried.end(), false) != carried.end()) return {};

    texts.languageCount_ = static_cast<std::int32_t>(languageCount);
    texts.KeepLastOfEqualCodes();
    return texts;
}

}  // namespace settings
