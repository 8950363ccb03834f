/*
 * Cuts a text from its end and measures it again after each cut, because character widths differ.
 */
#include "ui/controls/model/list_cell_text.h"

namespace kestrum {

std::wstring FitTextWithEllipsis(std::wstring text, int width, const ListTextMeasure& measure) {
    bool cut = false;
    while (!text.empty() && measure(text) > width) {
        if (text.size() == 1 && text[0] == kEllipsis) return {};
        // After the first cut the ellipsis is the last character and goes too: "abcd" becomes
        // "abc…", then "ab…".
        text.resize(text.size() - (cut ? 2 : 1));
        text += kEllipsis;
        cut = true;
    }
    return text;
}

}  // namespace kestrum
