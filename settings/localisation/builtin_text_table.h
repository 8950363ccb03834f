// The constant table of built-in user-interface texts: nine language columns and a
// key per row, addressed by row number.
#pragma once

#include <cstdint>
#include <string_view>

#include "settings/record/text_rows.h"

namespace settings {

// The language columns of the built-in table, in table order.
enum BuiltinTextColumn : int {
    kColumnUsEnglish,
    kColumnJapanese,
    kColumnFrench,
    kColumnItalian,
    kColumnGerman,
    kColumnSpanish,
    kColumnTraditionalChinese,
    kColumnSimplifiedChinese,
    kColumnKorean,
};
inline constexpr int kBuiltinTextColumnCount = 9;

// The text of a row in a column; null for the empty row and for a row or column
// out of range. Texts are NUL-terminated UTF-16 and may be empty.
const char16_t* BuiltinText(std::int64_t row, int column);

// The key of a row ("L10N_..."); null for the empty row and out of range.
const char* BuiltinTextKey(std::int64_t row);

// The row whose key equals the text exactly, or -1.
std::int64_t FindTextRowByKey(std::string_view key);

}  // namespace settings
