/*
 * Folds each character to one common form and compares the results with the C library's locale
 * collation. CollatesBefore folds both texts on every call, then relies on FoldedCollatesBefore,
 * which expects folded input.
 */
#include "ui/controls/model/text_collation.h"

#include <cwchar>
#include <cwctype>

namespace kestrum {

namespace {

// The half-width katakana U+FF61 to U+FF9F in their full-width forms.
constexpr wchar_t kFullWidthKatakana[] =
    L"\u3002\u300C\u300D\u3001\u30FB\u30F2\u30A1\u30A3\u30A5\u30A7\u30A9\u30E3\u30E5\u30E7\u30C3\u30FC"
    L"\u30A2\u30A4\u30A6\u30A8\u30AA\u30AB\u30AD\u30AF\u30B1\u30B3\u30B5\u30B7\u30B9\u30BB\u30BD\u30BF"
    L"\u30C1\u30C4\u30C6\u30C8\u30CA\u30CB\u30CC\u30CD\u30CE\u30CF\u30D2\u30D5\u30D8\u30DB\u30DE\u30DF"
    L"\u30E0\u30E1\u30E2\u30E4\u30E6\u30E8\u30E9\u30EA\u30EB\u30EC\u30ED\u30EF\u30F3\u309B\u309C";
// Ties the table to the range that indexes it: 63 characters, without the terminating null.
static_assert(sizeof(kFullWidthKatakana) / sizeof(wchar_t) - 1 == 0xFF9F - 0xFF61 + 1);

wchar_t FoldCharacter(wchar_t c) {
    if (c >= 0xFF61 && c <= 0xFF9F) c = kFullWidthKatakana[c - 0xFF61];
    if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<wchar_t>(c - 0xFEE0);
    if (c == 0x3000) c = L' ';
    if (c >= 0x3041 && c <= 0x3096) c = static_cast<wchar_t>(c + 0x60);
    // Lower case comes last so that it also takes letters just made ASCII: U+FF21 becomes A, then
    // a.
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

}  // namespace

std::wstring FoldForCollation(std::wstring_view text) {
    std::wstring folded;
    folded.reserve(text.size());
    for (wchar_t c : text) folded += FoldCharacter(c);
    return folded;
}

bool CollatesBefore(std::wstring_view a, std::wstring_view b) {
    return FoldedCollatesBefore(FoldForCollation(a), FoldForCollation(b));
}

bool FoldedCollatesBefore(const std::wstring& foldedA, const std::wstring& foldedB) {
    // Equal texts give false both ways round, so a stable sort keeps their order. The comparison
    // ends at the first null character.
    return std::wcscoll(foldedA.c_str(), foldedB.c_str()) < 0;
}

}  // namespace kestrum
