/*
 * Turns characters that input methods and other scripts use in place of ASCII into the ASCII
 * character, by way of two tables built at compile time. One covers the full-width forms, the
 * other the digits, numerals and signs of several scripts; a lookup searches them in turn. Text is
 * converted unit by unit, and a unit found in neither table stays as it is.
 */
#include "ui/controls/model/input_normalization.h"

#include <array>

namespace kestrum {

namespace {

// The full-width forms U+FF01 to U+FF5E, except the quotation marks: the
// typographic right quotes stand in for them, since input methods give
// those for the ASCII quotes.
constexpr std::array<NormalizationPair, kFullWidthPairCount> MakeFullWidthTable() {
    std::array<NormalizationPair, kFullWidthPairCount> table{};
    std::size_t n = 0;
    for (char16_t unit = 0xFF01; unit <= 0xFF5E; ++unit) {
        // U+FF01 less 0xFEE0 is 0x21, the exclamation mark; the whole range keeps this distance.
        const char ascii = static_cast<char>(unit - 0xFEE0);
        if (ascii == '"') {
            table[n++] = {u'\u201D', '"'};
        } else if (ascii == '\'') {
            table[n++] = {u'\u2019', '\''};
        } else {
            table[n++] = {unit, ascii};
        }
    }
    // The ideographic space lies outside the range of the loop.
    table[n++] = {u'\u3000', ' '};
    return table;
}

// The zeros of the decimal digit sets whose digits follow their zero.
constexpr char16_t kDigitZeros[] = {0x0030, 0x0660, 0x06F0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
                                    0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0E50, 0x0ED0,
                                    0x0F20, 0x1040, 0x17E0, 0x1810, 0x1946, 0x19D0, 0xFF10};
// The CJK numerals one to nine.
constexpr char16_t kCjkNumerals[] = {0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94, 0x516D, 0x4E03, 0x516B, 0x4E5D};
// The formal numerals one, two and three.
constexpr char16_t kFormalNumerals[] = {0x58F1, 0x5F10, 0x53C2};

struct SignForms {
    char to;
    std::u16string_view forms;
};

constexpr SignForms kSignForms[] = {
    {'+', u"\u002B\uFF0B"},
    {'-', u"\u002D\u30FC\uFF0D\uFF70\u2010\u2015"},
    {',', u"\u002C\u3001\uFF0C\uFF64"},
    {'.', u"\u002E\u3002\uFF0E\uFF61"},
    {';', u"\u003B\uFF1B"},
};

// Ordered by target: the digits 0 to 9, then the signs and separators.
constexpr std::array<NormalizationPair, kDigitAndSignPairCount> MakeDigitAndSignTable() {
    std::array<NormalizationPair, kDigitAndSignPairCount> table{};
    std::size_t n = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        const char ascii = static_cast<char>('0' + digit);
        // Adding the digit to each zero gives that set's form: U+0660 + 3 is U+0663.
        for (char16_t zero : kDigitZeros) table[n++] = {static_cast<char16_t>(zero + digit), ascii};
        if (digit == 0) {
            table[n++] = {u'\u3007', '0'};
            // Zero has no place in the numeral rows below, where digit - 1 would index before the
            // start.
            continue;
        }
        // These three ranges start at one, hence digit - 1: 4 gives U+2163, U+2173 and U+2463.
        table[n++] = {static_cast<char16_t>(0x2160 + digit - 1), ascii};
        table[n++] = {static_cast<char16_t>(0x2170 + digit - 1), ascii};
        table[n++] = {static_cast<char16_t>(0x2460 + digit - 1), ascii};
        table[n++] = {kCjkNumerals[digit - 1], ascii};
        if (digit <= 3) table[n++] = {kFormalNumerals[digit - 1], ascii};
    }
    for (const SignForms& sign : kSignForms) {
        for (char16_t form : sign.forms) table[n++] = {form, sign.to};
    }
    return table;
}

constexpr auto kFullWidthTable = MakeFullWidthTable();
constexpr auto kDigitAndSignTable = MakeDigitAndSignTable();

// One pair too few leaves the last slot zero and fails here; one too many writes past the array,
// which constant evaluation rejects.
static_assert(kFullWidthTable.back().from == u'\u3000', "the full-width table is filled exactly");
static_assert(kDigitAndSignTable.back().from == u'\uFF1B', "the digit and sign table is filled exactly");

template <std::size_t N>
std::optional<char> Find(const std::array<NormalizationPair, N>& table, char16_t unit) {
    for (const NormalizationPair& pair : table) {
        if (pair.from == unit) return pair.to;
    }
    return std::nullopt;
}

}  // namespace

std::optional<char> NormalizedCharacter(char16_t unit) {
    // The tables overlap, for example at U+FF10, but give the same character there, so the order
    // does not change the answer.
    if (const std::optional<char> ascii = Find(kFullWidthTable, unit)) return ascii;
    return Find(kDigitAndSignTable, unit);
}

std::u16string NormalizeInputText(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& unit : result) {
        // One unit replaces one unit, so length and positions hold: U+FF11 U+3002 U+FF15 becomes
        // 1.5.
        if (const std::optional<char> ascii = NormalizedCharacter(unit)) unit = static_cast<char16_t>(*ascii);
    }
    return result;
}

}  // namespace kestrum
