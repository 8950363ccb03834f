/*
 * Measures and wraps labels for controls that fit their text to their width, and applies the
 * resulting minimum sizes. The wrapping itself is done by the model on code points, with a
 * callback that measures pieces in a DC. Indicator widths are found by building short-lived
 * controls and are shared by the whole process behind a mutex. The two Apply functions lay the
 * window out again just when its minimum size really changes.
 */
#include "ui/controls/label_layout.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <memory>
#include <mutex>
#include <string>

#include "ui/controls/model/label_wrap.h"
#include "ui/controls/object_cast.h"
#include "ui/controls/window_helpers.h"

namespace kestrum {

namespace {

constexpr int kUnmeasured = -1;
constexpr int kCheckIndicatorGuess = 19;
constexpr int kRadioIndicatorGuess = 18;

std::u32string ToCodePoints(const wxString& text) {
    std::u32string points;
    points.reserve(text.length());
    for (wxUniChar c : text) points += static_cast<char32_t>(c.GetValue());
    return points;
}

wxString FromCodePoints(std::u32string_view points) {
    wxString text;
    for (char32_t c : points) text += wxUniChar(static_cast<wxUint32>(c));
    return text;
}

struct IndicatorWidths {
    std::mutex lock;
    int check = kUnmeasured;
    int radio = kUnmeasured;
};

IndicatorWidths& Indicators() {
    static IndicatorWidths widths;
    return widths;
}

// The indicator is what a toggle with a one-character label takes beyond
// a static text with the same label.
template <class Toggle>
int MeasureIndicator(wxWindow* parent, long style, const char* name) {
    // Both windows live until the return and are then destroyed by their owners. A toggle 25 wide
    // and a text 6 wide give an indicator of 19.
    const std::unique_ptr<Toggle> toggle(
        new Toggle(parent, wxID_ANY, ".", wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, name));
    const std::unique_ptr<wxStaticText> text(
        new wxStaticText(parent, wxID_ANY, ".", wxDefaultPosition, wxDefaultSize, 0, "staticText"));
    return toggle->GetSize().GetWidth() - text->GetSize().GetWidth();
}

// The measuring windows go beside the toggle: a toggle here holds no
// child windows of its own. A measuring radio button stands alone, so that
// it joins no group of its neighbours.
template <class Toggle>
int IndicatorWidth(wxWindow* window, int& measured, long style, const char* name, int guess) {
    wxWindow* parent = window->GetParent() != nullptr ? window->GetParent() : window;
    // The reference points into the shared widths, so the caller must hold their lock. A result
    // equal to kUnmeasured yields the guess and is measured again on the next call.
    if (measured == kUnmeasured) measured = MeasureIndicator<Toggle>(parent, style, name);
    return measured == kUnmeasured ? guess : measured;
}

}  // namespace

wxString WrapTextToWidth(wxDC* dc, const wxString& text, unsigned maxWidth) {
    if (dc == nullptr || text.empty()) return text;
    const TextWidthMeasure measure = [dc](std::u32string_view piece) {
        return dc->GetTextExtent(FromCodePoints(piece)).GetWidth();
    };
    // The argument types pick the model's overload, which takes a measure and code points, so this
    // is no recursion.
    return FromCodePoints(kestrum::WrapTextToWidth(measure, ToCodePoints(text), maxWidth));
}

wxString WrapWindowLabel(wxWindow* window, const wxString& text, unsigned maxWidth) {
    if (window == nullptr) return text;
    wxClientDC dc(window);
    dc.SetFont(window->GetFont());
    return WrapTextToWidth(&dc, text, maxWidth);
}

int GetLabelIndicatorWidth(wxWindow* window) {
    if (window == nullptr) return 0;
    IndicatorWidths& widths = Indicators();
    int result = 0;
    if (ObjectAs<wxCheckBox>(window) != nullptr) {
        const std::lock_guard<std::mutex> guard(widths.lock);
        result = IndicatorWidth<wxCheckBox>(window, widths.check, 0, "check", kCheckIndicatorGuess);
    }
    if (ObjectAs<wxRadioButton>(window) != nullptr) {
        const std::lock_guard<std::mutex> guard(widths.lock);
        // wxRB_SINGLE keeps the measuring button out of the groups around it. Its width is added
        // to a result that is still 0 unless the window is a check box as well.
        result += IndicatorWidth<wxRadioButton>(window, widths.radio, wxRB_SINGLE, "radioButton", kRadioIndicatorGuess);
    }
    return result;
}

int WrappedTextHeight(wxWindow* window, const wxString& wrapped, int width) {
    // The width takes no part in the measuring: the text must already be wrapped to it. It just
    // turns away a window without a usable width.
    if (window == nullptr || width <= 0) return 0;
    wxClientDC dc(window);
    dc.SetFont(window->GetFont());
    return dc.GetMultiLineTextExtent(wrapped).GetHeight();
}

int WidestUnbrokenWidth(wxWindow* window, const wxString& text) {
    if (window == nullptr || text.empty()) return 0;
    wxClientDC dc(window);
    dc.SetFont(window->GetFont());
    // At a width of one pixel every piece stands on a line of its own.
    return dc.GetMultiLineTextExtent(WrapTextToWidth(&dc, text, 1)).GetWidth();
}

bool ApplyMinimumWidth(wxWindow* window, int width) {
    // The minimum can grow but not shrink here: with 80 in place, 80 or less returns false and 95
    // is applied.
    if (window == nullptr || width <= window->GetMinSize().GetWidth()) return false;
    window->SetMinSize(wxSize(width, window->GetMinSize().GetHeight()));
    RelayoutWindow(window);
    return true;
}

bool ApplyWrappedHeight(wxWindow* window, int height) {
    // Unlike the width, the height may also go down. The 0 that WrappedTextHeight gives for
    // unusable input is refused, and an equal height causes no new layout.
    if (window == nullptr || height <= 1 || height == window->GetMinSize().GetHeight()) return false;
    window->SetMinSize(wxSize(window->GetMinSize().GetWidth(), height));
    RelayoutWindow(window);
    return true;
}

}  // namespace kestrum
