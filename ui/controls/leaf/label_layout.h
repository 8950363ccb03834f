// The label layout of the controls that wrap their labels (static text,
// radio button, check box): the words measured as the native label
// measures them, once per font; the label on one line where its layout
// offers the room and wrapped at its words where it does not; the width of
// a check box's or radio button's indicator; the minimum size that holds
// the shown lines.
#pragma once

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct _GtkWidget;

namespace kestrum {

// The text wrapped into lines of at most `maxWidth` in the window's font,
// measured as its native label measures; the text unchanged without a
// window.
wxString WrapWindowLabel(wxWindow* window, const wxString& text, unsigned maxWidth);

// The width of the box or circle with its gap to the text, for a check box
// or a radio button; 0 for any other window. Measured once per process on
// a first check box and a first radio button; 19 and 18 until then.
int GetLabelIndicatorWidth(wxWindow* window);
// What such a toggle takes beyond its label's text: the indicator's width
// and the height above and below the text; (0, 0) for any other window.
wxSize GetLabelFrame(wxWindow* window);

// Gives the window the size as its minimum size when it differs, then,
// with `relayout`, relays it out; true when it changed.
bool ApplyMinSize(wxWindow* window, const wxSize& size, bool relayout = true);

// What a wrapping label is offered: the room beside and above the text
// that its window needs (GetLabelFrame); the width its layout offers it
// (OfferedWidth, 0 or less: not known); the width it has now; a width its
// layout fixed (0 or less: none), within which it wraps; and, while the
// offered width is not known, whether it asks for its one line or only for
// its widest word.
struct LabelRoom {
    wxSize frame;
    int offered = 0;
    int given = 0;
    int fixed = 0;
    bool oneLineUnknown = true;

    bool operator==(const LabelRoom&) const = default;
};

// How a label fits its room: the text as shown, wrapped to the narrower of
// the width it asks and the width it has (a label of a fixed width: to the
// width it has, which is never less than the fixed width); and the minimum size it asks of
// its layout: as wide as its one line where the room holds it, else as its
// widest line wrapped to the room, never narrower than its widest word (or
// than a fixed width), and as high as the shown lines; frame included.
// The native label takes the same: the toolkit's own size of a label may
// lag behind a label changed twice before the toolkit laid it out.
struct LabelFit {
    wxString shown;
    wxSize minSize;
};

// One label's text, its measures in the font last seen and its last fit.
class WrappingLabel {
public:
    WrappingLabel();
    ~WrappingLabel();
    WrappingLabel(const WrappingLabel&) = delete;
    WrappingLabel& operator=(const WrappingLabel&) = delete;

    void SetText(const wxString& text);
    const wxString& Text() const { return text_; }
    bool HasText() const { return hasText_; }

    // The fit in the window's present font; computed again only when the
    // text, the font or the room changed.
    const LabelFit& FitTo(wxWindow& window, const LabelRoom& room);

private:
    class Measures;

    std::u32string WrappedTo(int width);
    int WidestLine(const std::u32string& wrapped);
    void Refit(const LabelRoom& room);

    wxString text_;
    bool hasText_ = false;
    std::u32string points_;
    std::unique_ptr<Measures> measures_;
    bool fitValid_ = false;
    LabelRoom fitRoom_;
    LabelFit fit_;
};

// Puts the text in the native label when it differs; true when it did.
using ShowLabelText = std::function<bool(const wxString& text)>;

// Fits the window's label to its room, the room's offered and given widths
// taken from the window and its layout (OfferedWidth), and gives the window
// the fit's minimum size; with `relayout` it then relays the window out,
// and when that gave the window another width, fits once more.
void FitWindowLabel(wxWindow& window, WrappingLabel& label, const LabelRoom& room, bool relayout,
                    const ShowLabelText& show);

// Sends the size events of the windows whose layout decides a control's
// room to a handler of the control: the window holding the control's
// sizers and each window above it that a sizer places. A label wrapped in
// a narrow row so stands on one line again once the row widens, though
// its own size may not change.
class LayoutHolderWatch {
public:
    template <class Control>
    void Follow(Control& control, void (Control::*onSize)(wxSizeEvent&)) {
        std::vector<wxWindow*> holders = LayoutHolders(control);
        if (SameAs(holders)) return;
        for (wxWeakRef<wxWindow>& holder : holders_) {
            if (holder) holder->Unbind(wxEVT_SIZE, onSize, &control);
        }
        holders_.clear();
        for (wxWindow* holder : holders) {
            holder->Bind(wxEVT_SIZE, onSize, &control);
            holders_.emplace_back(holder);
        }
    }

private:
    static std::vector<wxWindow*> LayoutHolders(const wxWindow& control);
    bool SameAs(const std::vector<wxWindow*>& holders) const;

    std::vector<wxWeakRef<wxWindow>> holders_;
};

// Calls back each time the native label of a window takes another style,
// its font among them (a page shows its Bold option in bold): the toolkit
// measures the label in the new font from then on, and a label fitted in
// the old one would be given less than its lines need. Follows the first
// native label it is given; stops with its owner.
class LabelStyleWatch {
public:
    LabelStyleWatch() = default;
    ~LabelStyleWatch();
    LabelStyleWatch(const LabelStyleWatch&) = delete;
    LabelStyleWatch& operator=(const LabelStyleWatch&) = delete;

    void Follow(wxWindow& window, std::function<void()> restyled);

private:
    static void OnStyleUpdated(_GtkWidget* label, void* watch);

    _GtkWidget* label_ = nullptr;
    unsigned long handler_ = 0;
    std::function<void()> restyled_;
};

// Fits a toggle's label (a check box, a radio button) through the native
// label of its toolkit class `Native`, and follows the windows that decide
// its room. A hidden toggle waits until it is shown; `fitting` guards
// against the size events the fit itself causes.
template <class Native, class Control>
void FitToggleLabel(Control& control, WrappingLabel& label, LayoutHolderWatch& watch, bool& fitting, bool relayout,
                    void (Control::*onHolderSize)(wxSizeEvent&)) {
    if (fitting || control.GetHandle() == nullptr) return;
    if (!label.HasText()) label.SetText(control.Native::GetLabel());
    watch.Follow(control, onHolderSize);
    if (!control.IsShown()) return;
    fitting = true;
    const LabelRoom room{.frame = GetLabelFrame(&control)};
    FitWindowLabel(control, label, room, relayout, [&control](const wxString& shown) {
        if (control.Native::GetLabel() == shown) return false;
        control.Native::SetLabel(shown);
        return true;
    });
    fitting = false;
}

}  // namespace kestrum
