/*
 * Converts text between wxString and UTF-16, one code point at a time. ToUtf16 leaves the encoding
 * to the settings helper; FromUtf16 joins surrogate pairs itself.
 */
#include "ui/app/toolkit/wide_text.h"

#include "settings/util/wide_text.h"

namespace kestrum {

std::u16string ToUtf16(const wxString& text) {
    std::u16string wide;
    wide.reserve(text.length());
    for (wxUniChar character : text) settings::AppendUtf16(wide, static_cast<char32_t>(character.GetValue()));
    return wide;
}

wxString FromUtf16(std::u16string_view text) {
    wxString result;
    for (std::size_t i = 0; i < text.size() && text[i] != u'\0'; ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; the increment consumes the low
            // half, so the loop does not see it again.
            result += wxUniChar(0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else if (unit >= 0xD800 && unit < 0xE000) {
            result += wxUniChar(0xFFFD);
        } else {
            result += wxUniChar(unit);
        }
    }
    return result;
}

}  // namespace kestrum
