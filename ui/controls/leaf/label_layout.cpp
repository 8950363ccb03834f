#include "ui/controls/leaf/label_layout.h"

#include <gtk/gtk.h>
#include <pango/pangocairo.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/offered_width.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/controls/model/label_wrap.h"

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
    text.reserve(points.size());
    for (char32_t c : points) text += wxUniChar(static_cast<wxUint32>(c));
    return text;
}

std::string ToUtf8(std::u32string_view points) {
    std::string utf8;
    utf8.reserve(points.size());
    for (char32_t c : points) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// The widget that draws the window's label: the label itself, or the
// label inside a check box or radio button.
GtkWidget* LabelWidget(wxWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget == nullptr || GTK_IS_LABEL(widget) || !GTK_IS_BIN(widget)) return widget;
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
    return child != nullptr && GTK_IS_LABEL(child) ? child : widget;
}

// A text's width as a native label takes it for its natural width: the
// logical extent of its layout in the label's own font and context,
// rounded up to whole pixels.
class LayoutMeasure {
public:
    explicit LayoutMeasure(GtkWidget* label) : layout_(gtk_widget_create_pango_layout(label, nullptr)) {}
    ~LayoutMeasure() { g_object_unref(layout_); }
    LayoutMeasure(const LayoutMeasure&) = delete;
    LayoutMeasure& operator=(const LayoutMeasure&) = delete;

    int Width(std::u32string_view text) { return Size(text).GetWidth(); }

    wxSize Size(std::u32string_view text) {
        const std::string utf8 = ToUtf8(text);
        pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
        PangoRectangle logical{};
        pango_layout_get_extents(layout_, nullptr, &logical);
        return {PANGO_PIXELS_CEIL(logical.width), PANGO_PIXELS_CEIL(logical.height)};
    }

private:
    PangoLayout* layout_;
};

const wxSize kUnmeasuredFrame(kUnmeasured, kUnmeasured);

struct IndicatorFrames {
    std::mutex lock;
    wxSize check = kUnmeasuredFrame;
    wxSize radio = kUnmeasuredFrame;
};

IndicatorFrames& Indicators() {
    static IndicatorFrames frames;
    return frames;
}

// The frame is what a fresh toggle with a one-character label takes beyond
// that character's natural size.
template <class Toggle>
wxSize MeasureFrame(wxWindow* parent, long style, const char* name) {
    const std::unique_ptr<Toggle> toggle(
        new Toggle(parent, wxID_ANY, ".", wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, name));
    GtkWidget* label = LabelWidget(*toggle);
    if (label == nullptr) return kUnmeasuredFrame;
    return toggle->GetBestSize() - LayoutMeasure(label).Size(U".");
}

// The measuring window goes beside the toggle: a toggle here holds no
// child windows of its own. A measuring radio button stands alone, so that
// it joins no group of its neighbours.
template <class Toggle>
wxSize FrameOf(wxWindow* window, wxSize& measured, long style, const char* name, int guess) {
    wxWindow* parent = window->GetParent() != nullptr ? window->GetParent() : window;
    if (measured == kUnmeasuredFrame) measured = MeasureFrame<Toggle>(parent, style, name);
    return measured == kUnmeasuredFrame ? wxSize(guess, 0) : measured;
}

// What a label's text measures in: its context's font, resolution and
// font options (hinting changes the widths too: they are the screen's only
// once the widget stands in a shown window).
class FontKey {
public:
    FontKey() = default;
    explicit FontKey(PangoContext* context)
        : font_(pango_font_description_copy(pango_context_get_font_description(context))),
          resolution_(pango_cairo_context_get_resolution(context)) {
        if (const cairo_font_options_t* options = pango_cairo_context_get_font_options(context)) {
            options_ = cairo_font_options_copy(options);
        }
    }
    ~FontKey() {
        if (font_ != nullptr) pango_font_description_free(font_);
        if (options_ != nullptr) cairo_font_options_destroy(options_);
    }
    FontKey(const FontKey&) = delete;
    FontKey& operator=(const FontKey&) = delete;

    bool Matches(PangoContext* context) const {
        const PangoFontDescription* font = pango_context_get_font_description(context);
        if (font_ == nullptr || font == nullptr || !pango_font_description_equal(font, font_)) return false;
        if (pango_cairo_context_get_resolution(context) != resolution_) return false;
        const cairo_font_options_t* options = pango_cairo_context_get_font_options(context);
        if (options == nullptr || options_ == nullptr) return options == options_;
        return cairo_font_options_equal(options, options_) != 0;
    }

private:
    PangoFontDescription* font_ = nullptr;
    double resolution_ = 0;
    cairo_font_options_t* options_ = nullptr;
};

}  // namespace

// The widths of the pieces of one label's text in the font its native
// label had when they were measured; dropped when that font changes.
class WrappingLabel::Measures {
public:
    // True when the widths measured before still hold for the window.
    bool Follow(wxWindow& window) {
        GtkWidget* label = LabelWidget(window);
        if (label == nullptr) return false;
        PangoContext* context = gtk_widget_get_pango_context(label);
        if (label == label_ && key_ && key_->Matches(context)) return true;
        measure_.reset();
        widths_.clear();
        label_ = label;
        key_ = std::make_unique<FontKey>(context);
        return false;
    }

    // The size of a text of one or more lines, not kept.
    wxSize Size(std::u32string_view text) {
        if (!measure_) measure_ = std::make_unique<LayoutMeasure>(label_);
        return measure_->Size(text);
    }

    int Width(std::u32string_view piece) {
        const auto [entry, added] = widths_.try_emplace(std::u32string(piece), 0);
        if (added) {
            if (!measure_) measure_ = std::make_unique<LayoutMeasure>(label_);
            entry->second = measure_->Width(piece);
        }
        return entry->second;
    }

private:
    GtkWidget* label_ = nullptr;
    std::unique_ptr<FontKey> key_;
    std::unique_ptr<LayoutMeasure> measure_;
    std::unordered_map<std::u32string, int> widths_;
};

WrappingLabel::WrappingLabel() : measures_(std::make_unique<Measures>()) {}

WrappingLabel::~WrappingLabel() = default;

void WrappingLabel::SetText(const wxString& text) {
    hasText_ = true;
    if (text == text_) return;
    text_ = text;
    points_ = ToCodePoints(text);
    fitValid_ = false;
}

std::u32string WrappingLabel::WrappedTo(int width) {
    const TextWidthMeasure measure = [this](std::u32string_view piece) { return measures_->Width(piece); };
    return WrapTextToWidth(measure, points_, static_cast<unsigned>(std::max(width, 1)));
}

int WrappingLabel::WidestLine(const std::u32string& wrapped) {
    int widest = 0;
    std::size_t start = 0;
    while (start <= wrapped.size()) {
        const std::size_t end = std::min(wrapped.find(U'\n', start), wrapped.size());
        widest = std::max(widest, measures_->Width(std::u32string_view(wrapped).substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

const LabelFit& WrappingLabel::FitTo(wxWindow& window, const LabelRoom& room) {
    const bool measuresHold = measures_->Follow(window);
    if (!measuresHold || !fitValid_ || !(room == fitRoom_)) Refit(room);
    return fit_;
}

void WrappingLabel::Refit(const LabelRoom& room) {
    fitRoom_ = room;
    fitValid_ = true;
    const int indicator = room.frame.GetWidth();
    // At a width of one pixel every piece stands on a line of its own.
    const std::u32string oneLine = WrappedTo(1 << 30);
    const int full = WidestLine(oneLine);
    const int widest = WidestLine(WrappedTo(1));
    int asked = room.oneLineUnknown ? full : widest;
    if (room.fixed > 0) {
        asked = room.fixed - indicator;
    } else if (room.offered > 0) {
        asked = room.offered - indicator;
    }
    asked = std::clamp(asked, widest, std::max(full, widest));
    const std::u32string askedLines = asked >= full ? oneLine : WrappedTo(asked);
    const int given = room.given - indicator;
    int wrapAt = given > 0 ? given : asked;
    // A label given more than its fixed width (a stretching label column)
    // uses what it is given; one offered less than it has keeps to the offer.
    if (room.fixed <= 0 && room.offered > 0) wrapAt = std::min(wrapAt, asked);
    const std::u32string shown = wrapAt >= full ? oneLine : wrapAt == asked ? askedLines : WrappedTo(wrapAt);
    fit_.shown = FromCodePoints(shown);
    fit_.minSize = wxSize(std::max(room.fixed, indicator + WidestLine(askedLines)),
                          room.frame.GetHeight() + measures_->Size(shown).GetHeight());
}

void FitWindowLabel(wxWindow& window, WrappingLabel& label, const LabelRoom& room, bool relayout,
                    const ShowLabelText& show) {
    LabelRoom now = room;
    for (int pass = 0; pass < 2; ++pass) {
        now.offered = OfferedWidth(window);
        now.given = window.GetSize().GetWidth();
        const LabelFit& fit = label.FitTo(window, now);
        bool changed = show(fit.shown);
        if (changed) window.InvalidateBestSize();
        changed = ApplyMinSize(&window, fit.minSize, false) || changed;
        if (!changed || !relayout) return;
        RelayoutWindow(&window);
        if (window.GetSize().GetWidth() == now.given) return;
    }
}

LabelStyleWatch::~LabelStyleWatch() {
    if (label_ == nullptr) return;
    g_signal_handler_disconnect(label_, handler_);
    g_object_remove_weak_pointer(G_OBJECT(label_), reinterpret_cast<gpointer*>(&label_));
}

void LabelStyleWatch::Follow(wxWindow& window, std::function<void()> restyled) {
    if (label_ != nullptr || window.GetHandle() == nullptr) return;
    GtkWidget* label = LabelWidget(window);
    if (label == nullptr || !GTK_IS_LABEL(label)) return;
    restyled_ = std::move(restyled);
    label_ = label;
    // The label may go before its window's owner does.
    g_object_add_weak_pointer(G_OBJECT(label_), reinterpret_cast<gpointer*>(&label_));
    handler_ = g_signal_connect(label_, "style-updated", G_CALLBACK(&LabelStyleWatch::OnStyleUpdated), this);
}

// The label's class has taken the new style by now: its measures are the
// new font's.
void LabelStyleWatch::OnStyleUpdated(GtkWidget*, void* watch) {
    const std::function<void()>& restyled = static_cast<LabelStyleWatch*>(watch)->restyled_;
    if (restyled) restyled();
}

std::vector<wxWindow*> LayoutHolderWatch::LayoutHolders(const wxWindow& control) {
    std::vector<wxWindow*> holders;
    const wxSizer* sizer = control.GetContainingSizer();
    wxWindow* holder = sizer != nullptr ? sizer->GetContainingWindow() : nullptr;
    while (holder != nullptr) {
        holders.push_back(holder);
        sizer = holder->IsTopLevel() ? nullptr : holder->GetContainingSizer();
        holder = sizer != nullptr ? sizer->GetContainingWindow() : nullptr;
    }
    return holders;
}

bool LayoutHolderWatch::SameAs(const std::vector<wxWindow*>& holders) const {
    if (holders.size() != holders_.size()) return false;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (holders_[i].get() != holders[i]) return false;
    }
    return true;
}

wxString WrapWindowLabel(wxWindow* window, const wxString& text, unsigned maxWidth) {
    if (window == nullptr || text.empty()) return text;
    GtkWidget* label = LabelWidget(*window);
    if (label == nullptr) return text;
    LayoutMeasure layout(label);
    const TextWidthMeasure measure = [&layout](std::u32string_view piece) { return layout.Width(piece); };
    return FromCodePoints(WrapTextToWidth(measure, ToCodePoints(text), maxWidth));
}

int GetLabelIndicatorWidth(wxWindow* window) { return GetLabelFrame(window).GetWidth(); }

wxSize GetLabelFrame(wxWindow* window) {
    if (window == nullptr) return {0, 0};
    IndicatorFrames& frames = Indicators();
    const std::lock_guard<std::mutex> guard(frames.lock);
    if (ObjectAs<wxCheckBox>(window) != nullptr) {
        return FrameOf<wxCheckBox>(window, frames.check, 0, "check", kCheckIndicatorGuess);
    }
    if (ObjectAs<wxRadioButton>(window) != nullptr) {
        return FrameOf<wxRadioButton>(window, frames.radio, wxRB_SINGLE, "radioButton", kRadioIndicatorGuess);
    }
    return {0, 0};
}

bool ApplyMinSize(wxWindow* window, const wxSize& size, bool relayout) {
    if (window == nullptr || window->GetMinSize() == size) return false;
    window->SetMinSize(size);
    if (relayout) RelayoutWindow(window);
    return true;
}

}  // namespace kestrum
