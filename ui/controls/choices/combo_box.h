// The editable drop-down of the user interface: a text field with a list
// of items (the favourites box, where the user picks a stored favourite or
// types the name of a new one). It keeps the choice's item data and
// keyboard rules without hiding or disabling items; its selection sends
// the combo-box event. While it does not have the focus it paints its
// face itself, the text cut with an ellipsis and narrowed by the
// decoration a subclass draws; the edit field shows only while it has
// the focus. Its selection answers the item the user last accepted.
#pragma once

#include "ui/app/resources/xrc_subclass.h"
#include "ui/controls/choices/choice_base.h"

namespace kestrum {

class DwCcComboBox : public DwCcChoiceBase, public XrcSubclass {
public:
    DwCcComboBox() = default;
    DwCcComboBox(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxCB_DROPDOWN, const wxString& name = "comboBox");
    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCB_DROPDOWN, const wxString& name = "comboBox");
    bool CreateFromXrc(const XrcObject& object) override;

    // The item the user last accepted from the list, while there is one;
    // else the current selection.
    int GetSelection() const override;
    int GetLastAcceptedSelection() const { return lastAccepted_; }
    void DeleteItem(int index) override;

    // Sets the edit text without the toolkit's event; with the flag the
    // text event goes out.
    virtual void SetValueNotify(const wxString& text, bool notify);
    // Selects the first item whose value name is the text; without one,
    // the edit text becomes the text.
    virtual void SelectOrSetValue(const wxString& text, bool notify);

    HiddenChoiceItem* FindHiddenItem(ChoiceKey) { return nullptr; }
    void SetFocus() override;
    bool IsEditShown() const;

protected:
    wxEventType SelectionEventType() const override { return wxEVT_COMBOBOX; }
    bool ResendsNotifications() const override { return false; }
    void OnUserAccepted(int index) override { lastAccepted_ = index; }
    void DoClear() override;

    // A subclass may draw beside the text: a positive result narrows the
    // text's rectangle on the right by that many pixels, a negative one on
    // the left.
    virtual int DrawDecoration(wxDC& dc, const wxRect& textRect);
    virtual bool UseEndEllipsis(const wxRect& textRect);
    void PaintClosedControl(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void OnSetFocus(wxFocusEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnEditKillFocus(wxFocusEvent& event);
    void ShowEdit(bool show);

    int lastAccepted_ = -1;

    wxDECLARE_DYNAMIC_CLASS(DwCcComboBox);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
