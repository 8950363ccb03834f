// Row numbers of the built-in text table by key. The row number identifies a text
// everywhere: enumeration tables, page tables and text bindings store it.
#pragma once

#include <cstdint>

namespace settings {

namespace text {

// One enumerator per text row, named by the row's key; its value is the row.
enum TextRow : std::int64_t {
#define TEXT_ROW(key, ...) key,
#include "resources/text/builtin_texts.inc"
#undef TEXT_ROW
    kTextRowsWithKey
};

}  // namespace text

// Rows 0 to 1,274 carry a key and texts; row 1,275 is the empty row.
inline constexpr std::int64_t kTextRowCount = 1276;
inline constexpr std::int64_t kEmptyTextRow = 1275;

static_assert(text::kTextRowsWithKey == kEmptyTextRow);

}  // namespace settings
