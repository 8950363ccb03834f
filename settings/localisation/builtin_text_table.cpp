/*
 * Holds the text table in constant data and looks it up by row number or by key. Key searches go
 * through a sorted list of row numbers, which leaves the table in its own order and the row
 * numbers valid.
 */
#include "settings/localisation/builtin_text_table.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>
#include <vector>

namespace settings {

namespace {

struct BuiltinTextRow {
    const char* key;
    std::array<const char16_t*, kBuiltinTextColumnCount> texts;
};

// Each row's texts must follow the order of BuiltinTextColumn, because the column number indexes
// them directly; the key is the macro argument turned into a string.
constexpr BuiltinTextRow kBuiltinTextRows[] = {
#define TEXT_ROW(key, en, ja, fr, it, de, es, tw, cn, ko) {#key, {en, ja, fr, it, de, es, tw, cn, ko}},
#include "resources/text/builtin_texts.inc"
#undef TEXT_ROW
};

// The empty row's number is one past the last row, so IsTextRow refuses it and it never indexes
// the array.
static_assert(std::size(kBuiltinTextRows) == kEmptyTextRow);

bool IsTextRow(std::int64_t row) { return row >= 0 && row < kEmptyTextRow; }

// Row numbers ordered by key, built once on first use.
const std::vector<std::int64_t>& RowsByKey() {
    static const std::vector<std::int64_t> rows = [] {
        std::vector<std::int64_t> sorted(kEmptyTextRow);
        std::iota(sorted.begin(), sorted.end(), std::int64_t{0});
        std::sort(sorted.begin(), sorted.end(), [](std::int64_t a, std::int64_t b) {
            return std::string_view(kBuiltinTextRows[a].key) < std::string_view(kBuiltinTextRows[b].key);
        });
        return sorted;
    }();
    return rows;
}

}  // namespace

const char16_t* BuiltinText(std::int64_t row, int column) {
    if (!IsTextRow(row) || column < 0 || column >= kBuiltinTextColumnCount) {
        return nullptr;
    }
    return kBuiltinTextRows[row].texts[column];
}

const char* BuiltinTextKey(std::int64_t row) { return IsTextRow(row) ? kBuiltinTextRows[row].key : nullptr; }

std::int64_t FindTextRowByKey(std::string_view key) {
    const auto& rows = RowsByKey();
    // The search must compare keys just as the sort in RowsByKey does, or it could miss rows.
    auto found = std::lower_bound(rows.begin(), rows.end(), key, [](std::int64_t row, std::string_view wanted) {
        return std::string_view(kBuiltinTextRows[row].key) < wanted;
    });
    // lower_bound gives the first key not less than the wanted one, which may be a different key,
    // so equality is tested, after the end check that makes reading the row valid.
    if (found == rows.end() || kBuiltinTextRows[*found].key != key) {
        return -1;
    }
    return *found;
}

}  // namespace settings
