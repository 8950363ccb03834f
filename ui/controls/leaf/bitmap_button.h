// The picture button of the user interface: the page buttons of the main
// dialog, the arrows beside them and the quick-choice buttons of a page.
// A native button cannot be painted by its owner, so this is a generic
// control that paints itself completely into an off-screen buffer: the
// push-button face when asked for (wxBU_AUTODRAW), the picture of its
// state, a label, a small corner text and the focus rectangle. Buttons of
// a row (group members) share their label space: a label wider than its
// button runs on into the neighbours, and each button paints the parts of
// its neighbours' labels that fall into it. It keeps the unscaled picture
// of every state, so that a row can be scaled for small screens.
#pragma once

#include <wx/anybutton.h>
#include <wx/bitmap.h>
#include <wx/control.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "ui/app/resources/xrc_subclass.h"

namespace kestrum {

class DwCcBitmapButton : public wxControl, public XrcSubclass {
public:
    // The toolkit's button states.
    enum State { kNormal = 0, kHover = 1, kPushed = 2, kDisabled = 3, kFocused = 4, kStateCount = 5 };

    DwCcBitmapButton() = default;
    DwCcBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& picture,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxBU_AUTODRAW, const wxString& name = "bitmapButton");
    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& picture, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBU_AUTODRAW, const wxString& name = "bitmapButton");
    bool CreateFromXrc(const XrcObject& object) override;

    void SetLabel(const wxString& label) override;
    bool SetFont(const wxFont& font) override;
    // The toolkit's default font and colours, looked up once: every paint
    // and every device context of the button asks for them.
    wxVisualAttributes GetDefaultAttributes() const override;
    bool Enable(bool enable = true) override;
    void SetWindowStyleFlag(long style) override;
    bool AcceptsFocus() const override { return true; }

    // The picture the button shows in the state: the scaled one.
    virtual wxBitmap GetBitmap(State state) const;
    virtual void SetBitmap(const wxBitmap& picture, State state);
    virtual wxBitmap GetUnscaledBitmap(State state);
    void SetBitmapScale(double factor);
    void ScaleSize(double factor);

    // The selected look of a row's current button: its pushed picture in
    // every state; applied once until the owner clears the flag.
    void MakeStateBitmaps();
    bool IsSelectedLookApplied() const { return selectedLookApplied_; }
    void SetSelectedLookApplied(bool applied) { selectedLookApplied_ = applied; }
    wxBitmap GetSavedBitmap(State state) const { return savedPictures_[state]; }

    void SetGroupMember(bool member) { groupMember_ = member; }
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return highlighted_; }
    virtual void SetStateLabel(int alignment, const wxString& text);
    wxSize GetStateLabelExtent() const;
    wxSize GetContentSize() const;
    // Whether the corner text stands beside a picture of that width centred
    // in the button; where not, a picture at the bottom stands above it.
    bool CornerTextBesidePicture(int pictureWidth) const;

    // The neighbours in the row whose labels share this button's space;
    // null for none or when the button is no group member.
    DwCcBitmapButton* PreviousNeighbour() const;
    DwCcBitmapButton* NextNeighbour() const;
    // Where the label is drawn in the window (this button or a neighbour).
    wxPoint LabelPosition(wxWindow* window) const;
    // The picture the button shows now, and where; the focus rectangle.
    State PaintedState() const;
    wxPoint PicturePosition(const wxRect& rect, const wxBitmap& picture) const;
    wxRect FocusRectangle(const wxRect& rect) const;

protected:
    wxSize DoGetBestSize() const override;

private:
    // One line of the label and where it starts in the label's block.
    struct LabelLine {
        wxString text;
        wxPoint offset;
    };
    // The label's block in one font, measured once: its width and height
    // and the descent of its last line; its lines are placed by the device
    // context that first draws them, and kept for later paints.
    struct LabelMetrics {
        wxFont font;
        wxSize block;
        int lastDescent = 0;
        std::optional<std::vector<LabelLine>> lines;
    };

    LabelMetrics& MeasuredLabel() const;
    const std::vector<LabelLine>& PlacedLines(wxDC& dc) const;
    void ForgetLabelMetrics();
    wxFont CornerFont() const;
    bool IsRowSharing() const { return groupMember_ && !HasFlag(wxBU_AUTODRAW); }
    DwCcBitmapButton* NeighbourAt(const wxPoint& point) const;
    wxBitmap PictureForState(State state) const;
    void DrawLabel(wxDC& dc, wxWindow* window) const;
    void DrawFace(wxDC& dc, const wxRect& rect, State state);
    void DrawCornerText(wxDC& dc, const wxRect& rect);
    void RefreshNeighbours();

    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void Click();

    bool groupMember_ = false;
    bool hasLabel_ = false;
    bool selectedLookApplied_ = false;
    bool highlighted_ = false;
    std::array<wxBitmap, kStateCount> savedPictures_;
    int stateLabelAlignment_ = 0;
    wxString stateLabel_;
    double pictureScale_ = 1.0;
    std::map<int, wxBitmap> unscaledPictures_;
    std::array<wxBitmap, kStateCount> pictures_;
    bool hover_ = false;
    bool pushed_ = false;
    mutable std::optional<wxVisualAttributes> defaultAttributes_;
    // Indexed by the highlight: the plain and the bold label.
    mutable std::array<std::optional<LabelMetrics>, 2> labelMetrics_;
    mutable std::optional<wxSize> stateLabelExtent_;

    wxDECLARE_DYNAMIC_CLASS(DwCcBitmapButton);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
