/*
 * Draws and runs a push button made of a picture per state, a label of one or more lines and a
 * small corner text. The setters store their value, drop the measurements that depended on it and
 * ask for a repaint; OnPaint then picks the state and draws everything from the stored values.
 * Text sizes are measured on first need and kept, so a change to label or font must go through the
 * methods that clear them. In a row, a label may run past its button's edges: each button also
 * paints its neighbours' labels into its own area, and a change of highlight repaints the
 * neighbours too. Mouse and keyboard both end in Click, which sends the button event.
 */
#include "ui/controls/leaf/bitmap_button.h"

#include <wx/arrstr.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>

#include <cmath>

#include "ui/controls/leaf/child_window.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/controls/leaf/window_helpers.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcBitmapButton, wxControl);

wxBEGIN_EVENT_TABLE(DwCcBitmapButton, wxControl)
    EVT_PAINT(DwCcBitmapButton::OnPaint)
    EVT_MOUSE_EVENTS(DwCcBitmapButton::OnMouse)
    EVT_KEY_DOWN(DwCcBitmapButton::OnKeyDown)
    EVT_SET_FOCUS(DwCcBitmapButton::OnFocus)
    EVT_KILL_FOCUS(DwCcBitmapButton::OnFocus)
wxEND_EVENT_TABLE()

namespace {
// The picture and the label keep this distance from the edge they sit at.
constexpr int kEdgeGap = 3;
// The corner text keeps this distance from every edge.
constexpr int kCornerInset = 4;
// A label wider than the button runs into the neighbours' areas; they are
// found just beyond its edges.
constexpr int kPreviousProbe = 3;
constexpr int kNextProbe = 2;
constexpr double kScaleTolerance = 0.001;
// PicturePosition compares the whole alignment with this value, so both flags must be set and no
// others.
constexpr int kCornerBottomRight = wxALIGN_BOTTOM | wxALIGN_RIGHT;

bool IsNear(double value, double target) { return std::fabs(value - target) < kScaleTolerance; }

long AlignmentOf(long style) { return style & wxBU_ALIGN_MASK; }

// Where the window's top left corner lies in the other's client area.
// Two children of one parent are placed by their positions in it,
// without asking the display for screen positions.
wxPoint PositionInWindow(wxWindow* window, wxWindow* other) {
    // For two siblings at x 100 and x 60, and a client origin of 0, the first lies at x 40 in the
    // second.
    if (window->GetParent() == nullptr || window->GetParent() != other->GetParent())
        return GetPositionInWindow(window, other);
    return window->GetPosition() - other->GetPosition() - other->GetClientAreaOrigin();
}

}  // namespace

DwCcBitmapButton::DwCcBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& picture, const wxPoint& position,
                                   const wxSize& size, long style, const wxString& name) {
    Create(parent, id, picture, position, size, style, name);
}

bool DwCcBitmapButton::Create(wxWindow* parent, wxWindowID id, const wxBitmap& picture, const wxPoint& position,
                              const wxSize& size, long style, const wxString& name) {
    // OnPaint fills the whole client area, so the background need not be erased beforehand, which
    // would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, wxDefaultValidator, name)) return false;
    // The picture has to be in place before SetInitialSize, which fills in unspecified dimensions
    // from DoGetBestSize.
    SetBitmap(picture, kNormal);
    SetInitialSize(size);
    return true;
}

bool DwCcBitmapButton::CreateFromXrc(const XrcObject& object) {
    if (!Create(object.Parent(), object.Id(), object.Bitmap("bitmap"), object.Position(), object.Size(),
                object.Style(wxBU_AUTODRAW), object.Name())) {
        return false;
    }
    // The pushed picture is "pressed" in the toolkit's current documents,
    // "selected" in older ones.
    SetBitmap(object.Bitmap(object.HasProperty("pressed") ? "pressed" : "selected"), kPushed);
    SetBitmap(object.Bitmap("focus"), kFocused);
    SetBitmap(object.Bitmap("disabled"), kDisabled);
    SetBitmap(object.Bitmap("hover"), kHover);
    // Left out without the property, because even an empty label sets hasLabel_ and clears
    // wxBU_NOTEXT.
    if (object.HasProperty("label")) SetLabel(object.Text("label"));
    return true;
}

void DwCcBitmapButton::SetLabel(const wxString& label) {
    hasLabel_ = true;
    if (HasFlag(wxBU_NOTEXT)) SetWindowStyleFlag(GetWindowStyleFlag() & ~wxBU_NOTEXT);
    wxControl::SetLabel(label);
    // Dropped after the new text is stored, so that nothing measured from the old text remains.
    ForgetLabelMetrics();
    InvalidateBestSize();
    Refresh();
}

bool DwCcBitmapButton::SetFont(const wxFont& font) {
    if (!wxControl::SetFont(font)) return false;
    ForgetLabelMetrics();
    // CornerFont derives from the button's font, so the corner text's size is out of date as well.
    stateLabelExtent_.reset();
    return true;
}

wxVisualAttributes DwCcBitmapButton::GetDefaultAttributes() const {
    if (!defaultAttributes_) defaultAttributes_ = wxControl::GetDefaultAttributes();
    return *defaultAttributes_;
}

void DwCcBitmapButton::ForgetLabelMetrics() {
    for (std::optional<LabelMetrics>& metrics : labelMetrics_) metrics.reset();
}

// Returns the measurements for the current highlight, taking them on first use. Slot 0 holds the
// normal font and slot 1 the bold one, so switching the highlight back and forth measures each
// just once. The reference holds until ForgetLabelMetrics resets the slot.
DwCcBitmapButton::LabelMetrics& DwCcBitmapButton::MeasuredLabel() const {
    std::optional<LabelMetrics>& metrics = labelMetrics_[highlighted_ ? 1 : 0];
    if (metrics) return *metrics;
    metrics.emplace();
    metrics->font = GetFont();
    if (highlighted_) metrics->font.SetWeight(wxFONTWEIGHT_BOLD);
    wxClientDC dc(const_cast<DwCcBitmapButton*>(this));
    dc.SetFont(metrics->font);
    // Without a line break AfterLast gives the whole label; "Save\nas" gives "as". The descent is
    // taken from that last line alone.
    dc.GetTextExtent(GetLabel().AfterLast('\n'), nullptr, nullptr, &metrics->lastDescent);
    metrics->block = dc.GetMultiLineTextExtent(GetLabel());
    return *metrics;
}

// Each line is centred in the width of the widest as the painting device
// context measures them, the first line at the block's top.
const std::vector<DwCcBitmapButton::LabelLine>& DwCcBitmapButton::PlacedLines(wxDC& dc) const {
    LabelMetrics& metrics = MeasuredLabel();
    // Set even when the lines are already known, because DrawLabel draws with this DC right
    // afterwards.
    dc.SetFont(metrics.font);
    if (metrics.lines) return *metrics.lines;
    const int blockWidth = dc.GetMultiLineTextExtent(GetLabel()).GetWidth();
    std::vector<LabelLine>& lines = metrics.lines.emplace();
    int y = 0;
    // The '\0' switches off wxSplit's escape character, so a backslash in the label stays as it
    // is.
    for (const wxString& line : wxSplit(GetLabel(), '\n', '\0')) {
        // An empty line is measured as a blank to keep its height. In a block 60 wide, a line of
        // 40 starts at x 10, and the next line begins one line height lower.
        const wxSize extent = dc.GetTextExtent(line.empty() ? wxString(" ") : line);
        lines.push_back({line, wxPoint((blockWidth - extent.GetWidth()) / 2, y)});
        y += extent.GetHeight();
    }
    return lines;
}

bool DwCcBitmapButton::Enable(bool enable) {
    const bool changed = wxControl::Enable(enable);
    if (changed) Refresh();
    return changed;
}

void DwCcBitmapButton::SetWindowStyleFlag(long style) {
    wxControl::SetWindowStyleFlag(style);
    Refresh();
}

wxBitmap DwCcBitmapButton::GetBitmap(State state) const { return pictures_[state]; }

void DwCcBitmapButton::SetBitmap(const wxBitmap& picture, State state) {
    // The picture is kept as given, so that a later change of scale starts from it. A factor
    // within 0.001 of 1.0 or 0.0 uses it without scaling.
    unscaledPictures_[state] = picture;
    const bool scaled = picture.IsOk() && !IsNear(pictureScale_, 1.0) && !IsNear(pictureScale_, 0.0);
    pictures_[state] = scaled ? wxBitmap(ScaleImageByFactor(picture.ConvertToImage(), pictureScale_)) : picture;
    InvalidateBestSize();
    Refresh();
}

wxBitmap DwCcBitmapButton::GetUnscaledBitmap(State state) {
    const auto found = unscaledPictures_.find(state);
    if (found != unscaledPictures_.end()) return found->second;
    // A state that was not set through SetBitmap takes its present picture as the unscaled one and
    // remembers it.
    return unscaledPictures_[state] = pictures_[state];
}

// Every state is scaled again from its unscaled picture, so that scaling
// twice does not compound.
void DwCcBitmapButton::SetBitmapScale(double factor) {
    pictureScale_ = factor;
    for (int state = kNormal; state < kStateCount; ++state) {
        SetBitmap(GetUnscaledBitmap(static_cast<State>(state)), static_cast<State>(state));
    }
}

void DwCcBitmapButton::ScaleSize(double factor) {
    // Works from the current size, so repeated calls compound, unlike SetBitmapScale: 100 becomes
    // 150 and then 225 at factor 1.5. Fractions are cut off, so 25 becomes 37.
    const wxSize size(static_cast<int>(GetSize().GetWidth() * factor),
                      static_cast<int>(GetSize().GetHeight() * factor));
    SetMinSize(size);
    SetSize(size);
}

// Makes the button look pushed in its normal, focused and hover states. The flag lets this run
// once; a second pass would save the replaced pictures over the first ones.
void DwCcBitmapButton::MakeStateBitmaps() {
    if (selectedLookApplied_) return;
    selectedLookApplied_ = true;
    for (State state : {kNormal, kFocused, kPushed, kHover}) savedPictures_[state] = GetUnscaledBitmap(state);
    const wxBitmap pushed = GetUnscaledBitmap(kPushed);
    // Taken before the loop below replaces the normal picture. The disabled state keeps its own
    // picture.
    const wxBitmap look = pushed.IsOk() ? pushed : GetUnscaledBitmap(kNormal);
    for (State state : {kNormal, kFocused, kHover}) SetBitmap(look, state);
    Refresh();
}

void DwCcBitmapButton::SetHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    Refresh();
    // The bold label has another width and may reach further into the neighbours, which paint that
    // part themselves.
    if (IsRowSharing()) RefreshNeighbours();
}

void DwCcBitmapButton::SetStateLabel(int alignment, const wxString& text) {
    if (alignment == stateLabelAlignment_ && text == stateLabel_) return;
    // The extent depends on the text and not on the alignment, so a mere move to another corner
    // keeps it.
    if (text != stateLabel_) stateLabelExtent_.reset();
    stateLabelAlignment_ = alignment;
    stateLabel_ = text;
    Refresh();
}

wxSize DwCcBitmapButton::GetStateLabelExtent() const {
    if (stateLabel_.empty()) return wxSize(0, 0);
    if (!stateLabelExtent_) {
        wxClientDC dc(const_cast<DwCcBitmapButton*>(this));
        dc.SetFont(CornerFont());
        // One inset is added in each direction: a text of 20 by 12 gives 24 by 16.
        stateLabelExtent_ = dc.GetMultiLineTextExtent(stateLabel_) + wxSize(kCornerInset, kCornerInset);
    }
    return *stateLabelExtent_;
}

bool DwCcBitmapButton::CornerTextBesidePicture(int pictureWidth) const {
    // The picture is centred, so half of the remaining width is free on each side. In a client 100
    // wide a picture of 40 leaves 30: a corner text of 24 fits beside it, one of 30 does not.
    return GetStateLabelExtent().GetWidth() < (GetClientSize().GetWidth() - pictureWidth) / 2;
}

wxSize DwCcBitmapButton::GetContentSize() const {
    if (!hasLabel_) return wxSize(0, 0);
    const wxSize text = MeasuredLabel().block;
    return wxSize(text.GetWidth(), text.GetHeight() + kEdgeGap);
}

wxFont DwCcBitmapButton::CornerFont() const {
    wxFont font = GetFont();
    // One point smaller than the button's font, but a size of 1 is left alone so that it does not
    // reach 0.
    if (font.GetPointSize() > 1) font.SetPointSize(font.GetPointSize() - 1);
    font.SetWeight(wxFONTWEIGHT_LIGHT);
    return font;
}

// The row is the parent, or the target window of a scrolled parent.
DwCcBitmapButton* DwCcBitmapButton::NeighbourAt(const wxPoint& point) const {
    wxWindow* row = GetParent();
    if (auto* scrolled = dynamic_cast<wxScrollHelperBase*>(row)) row = scrolled->GetTargetWindow();
    if (row == nullptr) return nullptr;
    // A direct child can work out the point from its own position; with a separate target window
    // the point goes through screen coordinates.
    const wxPoint inRow =
        row == GetParent() ? GetPosition() + GetClientAreaOrigin() + point : row->ScreenToClient(ClientToScreen(point));
    // CWP_ALL skips no windows, so a disabled neighbour is found and its label still drawn.
    wxWindow* found = ChildWindowFromPointEx(row, inRow, CWP_ALL);
    // A hidden button keeps its place but shows no label.
    if (found == this || found == nullptr || !found->IsShown()) return nullptr;
    return dynamic_cast<DwCcBitmapButton*>(found);
}

DwCcBitmapButton* DwCcBitmapButton::PreviousNeighbour() const {
    if (!IsRowSharing()) return nullptr;
    return NeighbourAt(wxPoint(-kPreviousProbe, GetClientSize().GetHeight() / 2));
}

DwCcBitmapButton* DwCcBitmapButton::NextNeighbour() const {
    if (!IsRowSharing()) return nullptr;
    // At a width of 80 the last column is 79 and the probe falls at 81, just past the right edge
    // at half height.
    return NeighbourAt(wxPoint(GetClientSize().GetWidth() - 1 + kNextProbe, GetClientSize().GetHeight() / 2));
}

void DwCcBitmapButton::RefreshNeighbours() {
    if (DwCcBitmapButton* previous = PreviousNeighbour()) previous->Refresh();
    if (DwCcBitmapButton* next = NextNeighbour()) next->Refresh();
}

// Gives the top left corner of the label's block in the client area of the given window. A label
// wider than the button gets an x left of its edge: a width of 70 in a client of 50 gives -10, so
// it spills over by 10 on both sides.
wxPoint DwCcBitmapButton::LabelPosition(wxWindow* window) const {
    const wxPoint origin =
        window == this ? wxPoint(0, 0) : PositionInWindow(const_cast<DwCcBitmapButton*>(this), window);
    const wxSize client = GetClientSize();
    const LabelMetrics& metrics = MeasuredLabel();
    const int width = metrics.block.GetWidth();
    const int height = metrics.block.GetHeight();
    const int descent = metrics.lastDescent;
    const int x = origin.x + (client.GetWidth() - width) / 2;
    switch (AlignmentOf(GetWindowStyleFlag())) {
    // The picture is at the top, so the label goes to the bottom: client height 60, block height
    // 15 and descent 3 give 60 - 3 - 15 - 3 = 39.
    case wxBU_TOP: return {x, origin.y + client.GetHeight() - descent - height - kEdgeGap};
    case wxBU_BOTTOM: return {x, origin.y + kEdgeGap};
    default: return {x, origin.y + (client.GetHeight() - height) / 2};
    }
}

// The first match wins: pushed comes before hover, and hover before focus.
DwCcBitmapButton::State DwCcBitmapButton::PaintedState() const {
    if (pushed_) return kPushed;
    if (hover_) return kHover;
    if (HasFocus()) return kFocused;
    if (!IsEnabled()) return kDisabled;
    return kNormal;
}

wxBitmap DwCcBitmapButton::PictureForState(State state) const {
    return pictures_[state].IsOk() ? pictures_[state] : pictures_[kNormal];
}

wxPoint DwCcBitmapButton::PicturePosition(const wxRect& rect, const wxBitmap& picture) const {
    const int x = rect.x + (rect.width - picture.GetWidth()) / 2;
    switch (AlignmentOf(GetWindowStyleFlag())) {
    case wxBU_TOP: return {x, rect.y + kEdgeGap};
    case wxBU_BOTTOM: {
        // GetBottom() is the last row inside, hence the + 1. A client 60 high and a picture of 24
        // give y 33; a bottom right corner text of height 16 that does not fit beside the picture
        // lifts it to 17.
        int y = rect.GetBottom() + 1 - picture.GetHeight() - kEdgeGap;
        if (stateLabelAlignment_ == kCornerBottomRight && !CornerTextBesidePicture(picture.GetWidth()))
            y -= GetStateLabelExtent().GetHeight();
        return {x, y};
    }
    default: return {x, rect.y + (rect.height - picture.GetHeight()) / 2};
    }
}

wxRect DwCcBitmapButton::FocusRectangle(const wxRect& rect) const {
    const wxBitmap normal = pictures_[kNormal];
    if (HasFlag(wxBU_AUTODRAW) || !normal.IsOk()) return wxRect(rect).Deflate(kEdgeGap);
    switch (AlignmentOf(GetWindowStyleFlag())) {
    // Both corners belong to the rectangle: a client 50 wide and a picture 24 high give (1, 3) to
    // (48, 27), which is 48 by 25.
    case wxBU_TOP: return wxRect(wxPoint(1, kEdgeGap), wxPoint(rect.GetRight() - 1, normal.GetHeight() + kEdgeGap));
    case wxBU_BOTTOM: return wxRect(wxPoint(rect.x, rect.GetBottom() + 1 - normal.GetHeight()), rect.GetBottomRight());
    default: return rect;
    }
}

void DwCcBitmapButton::OnPaint(wxPaintEvent&) {
    wxBufferedPaintDC dc(this);
    const wxRect rect(GetClientSize());
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The neighbours' labels come first, so that this button's own face, picture and texts lie on
    // top of them.
    if (DwCcBitmapButton* previous = PreviousNeighbour()) previous->DrawLabel(dc, this);
    if (DwCcBitmapButton* next = NextNeighbour()) next->DrawLabel(dc, this);
    const State state = PaintedState();
    DrawFace(dc, rect, state);
    const wxBitmap picture = PictureForState(state);
    if (picture.IsOk()) dc.DrawBitmap(picture, PicturePosition(rect, picture), true);
    DrawLabel(dc, this);
    DrawCornerText(dc, rect);
    if (HasFocus()) wxRendererNative::Get().DrawFocusRect(this, dc, FocusRectangle(rect));
}

void DwCcBitmapButton::DrawFace(wxDC& dc, const wxRect& rect, State state) {
    if (!HasFlag(wxBU_AUTODRAW)) return;
    int flags = 0;
    if (state == kPushed) flags |= wxCONTROL_PRESSED;
    // Hover and focus are added whatever the state is, so a pressed face can carry these flags
    // too.
    if (hover_) flags |= wxCONTROL_CURRENT;
    if (HasFocus()) flags |= wxCONTROL_ISDEFAULT;
    if (!IsEnabled()) flags |= wxCONTROL_DISABLED;
    wxRendererNative::Get().DrawPushButton(this, dc, rect, flags);
}

// The label where it falls in the window, this button or a neighbour,
// that paints it.
void DwCcBitmapButton::DrawLabel(wxDC& dc, wxWindow* window) const {
    if (!hasLabel_) return;
    dc.SetTextForeground(wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT));
    const wxPoint origin = LabelPosition(window);
    // The colour and font are this button's own, even when a neighbour's DC is being drawn on.
    // PlacedLines also selects the font that DrawText uses.
    for (const LabelLine& line : PlacedLines(dc)) dc.DrawText(line.text, origin + line.offset);
}

void DwCcBitmapButton::DrawCornerText(wxDC& dc, const wxRect& rect) {
    // An alignment of 0 means that no corner text is drawn, even with a text set.
    if (stateLabelAlignment_ == 0 || stateLabel_.empty()) return;
    dc.SetFont(CornerFont());
    dc.DrawLabel(stateLabel_, wxRect(rect).Deflate(kCornerInset), stateLabelAlignment_);
}

void DwCcBitmapButton::OnMouse(wxMouseEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_ENTER_WINDOW || type == wxEVT_LEAVE_WINDOW) {
        hover_ = type == wxEVT_ENTER_WINDOW;
        Refresh();
    } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) {
        pushed_ = true;
        SetFocus();
        // The capture brings the release here even when the pointer has left the button; such a
        // release then ends the push without a click.
        if (!HasCapture()) CaptureMouse();
        Refresh();
    } else if (type == wxEVT_LEFT_UP && pushed_) {
        pushed_ = false;
        // Capture and pushed look are given up before Click, because its handlers run at once and
        // may open another window.
        if (HasCapture()) ReleaseMouse();
        Refresh();
        if (wxRect(GetClientSize()).Contains(event.GetPosition())) Click();
    }
    event.Skip();
}

void DwCcBitmapButton::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        // These keys are used up here; skipping them as well would let them be handled a second
        // time elsewhere.
        Click();
    } else {
        event.Skip();
    }
}

void DwCcBitmapButton::OnFocus(wxFocusEvent& event) {
    Refresh();
    event.Skip();
}

void DwCcBitmapButton::Click() {
    if (!IsEnabled()) return;
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

// Adds the label below the normal picture; the other states' pictures do not count. A picture of
// 24 by 24 gives 30 by 30, and a label block of 40 by 15 then makes it 46 wide and 30 + 18 = 48
// high. Without a valid picture the start is 16 by 16.
wxSize DwCcBitmapButton::DoGetBestSize() const {
    const wxBitmap& picture = pictures_[kNormal];
    wxSize best = picture.IsOk() ? picture.GetSize() + wxSize(2 * kEdgeGap, 2 * kEdgeGap) : wxSize(16, 16);
    const wxSize label = GetContentSize();
    if (label.GetWidth() > 0) {
        best.SetWidth(std::max(best.GetWidth(), label.GetWidth() + 2 * kEdgeGap));
        best.IncBy(0, label.GetHeight());
    }
    return best;
}

}  // namespace kestrum
