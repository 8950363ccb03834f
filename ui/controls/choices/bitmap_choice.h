// A read-only drop-down whose items carry a picture before their text,
// for options whose values are best told by an image. It is the choice
// without hiding or disabling of items: its selection sends the
// combo-box event, it re-sends no notification, and selecting from code
// repaints it.
#pragma once

#include <wx/bitmap.h>

#include <vector>

#include "ui/app/resources/xrc_subclass.h"
#include "ui/controls/choices/choice_base.h"

namespace kestrum {

class DwCcBitmapChoice : public DwCcChoiceBase, public XrcSubclass {
public:
    DwCcBitmapChoice() = default;
    DwCcBitmapChoice(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "bitmapChoice");
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "bitmapChoice");
    bool CreateFromXrc(const XrcObject& object) override;

    int Append(const wxString& label, const wxBitmap& picture, wxClientData* data);
    int Insert(const wxString& label, const wxBitmap& picture, unsigned int pos, wxClientData* data);
    using DwCcChoiceBase::Append;
    using DwCcChoiceBase::Insert;
    wxBitmap GetItemBitmap(unsigned int index) const;
    // The size of the first valid picture; (-1,-1) before one was added.
    wxSize GetBitmapSize() const { return pictureSize_; }

    // Items are never hidden: always null.
    HiddenChoiceItem* FindHiddenItem(ChoiceKey) { return nullptr; }
    void SetSelectionNotify(int index, bool notify) override;

protected:
    wxEventType SelectionEventType() const override { return wxEVT_COMBOBOX; }
    bool ResendsNotifications() const override { return false; }
    int PictureWidth() const override { return pictureSize_.GetWidth(); }
    int DrawItemPicture(wxDC& dc, const wxRect& rect, int item) const override;

    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    void DoDeleteOneItem(unsigned int index) override;
    void DoClear() override;
    wxCoord OnMeasureItem(size_t item) const override;

private:
    std::vector<wxBitmap> pictures_;
    // The picture of the item being added by Append or Insert.
    wxBitmap addedPicture_;
    wxSize pictureSize_{-1, -1};

    wxDECLARE_DYNAMIC_CLASS(DwCcBitmapChoice);
};

}  // namespace kestrum
