/*
 * Keeps one picture per item in a vector that runs parallel to the toolkit's item list. The
 * toolkit's insert call has no room for a picture, so Insert parks it in addedPicture_, and
 * DoInsertItems, reached through the base's Insert, stores it at the item's place. Deleting and
 * clearing change both lists alike. Drawing and measuring then read the pictures by item index.
 */
#include "ui/controls/choices/bitmap_choice.h"

#include <wx/dc.h>

#include <algorithm>

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcBitmapChoice, wxOwnerDrawnComboBox);

namespace {

// The gap between an item's picture and its text.
constexpr int kPictureGap = 4;
// An item is this much higher than its picture.
constexpr int kPictureRowInset = 2;

}  // namespace

DwCcBitmapChoice::DwCcBitmapChoice(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                   long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

bool DwCcBitmapChoice::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                              const wxString& name) {
    // Without an edit field, typed letters select items instead of entering text.
    return CreateDropDown(parent, id, wxString(), position, size, style | wxCB_READONLY, name);
}

bool DwCcBitmapChoice::CreateFromXrc(const XrcObject& object) {
    return Create(object.Parent(), object.Id(), object.Position(), object.Size(), object.Style(), object.Name());
}

int DwCcBitmapChoice::Append(const wxString& label, const wxBitmap& picture, wxClientData* data) {
    return Insert(label, picture, GetCount(), data);
}

int DwCcBitmapChoice::Insert(const wxString& label, const wxBitmap& picture, unsigned int pos, wxClientData* data) {
    addedPicture_ = picture;
    // Only the first valid picture sets the size. It widens every item, so the widths are marked
    // as changed before the new item is measured.
    if (picture.IsOk() && pictureSize_.GetHeight() < 0) {
        pictureSize_ = picture.GetSize();
        ItemMeasureChanged();
    }
    const int index = DwCcChoiceBase::Insert(label, pos, data);
    // Emptied again so that items added without a picture get an invalid bitmap.
    addedPicture_ = wxBitmap();
    return index;
}

wxBitmap DwCcBitmapChoice::GetItemBitmap(unsigned int index) const {
    return index < pictures_.size() ? pictures_[index] : wxBitmap();
}

int DwCcBitmapChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                                    wxClientDataType type) {
    const unsigned at = std::min<unsigned>(pos, static_cast<unsigned>(pictures_.size()));
    // Several items inserted in one call all get the same picture.
    pictures_.insert(pictures_.begin() + at, items.GetCount(), addedPicture_);
    return DwCcChoiceBase::DoInsertItems(items, pos, clientData, type);
}

void DwCcBitmapChoice::DoDeleteOneItem(unsigned int index) {
    if (index < pictures_.size()) pictures_.erase(pictures_.begin() + index);
    DwCcChoiceBase::DoDeleteOneItem(index);
}

void DwCcBitmapChoice::DoClear() {
    pictures_.clear();
    DwCcChoiceBase::DoClear();
}

void DwCcBitmapChoice::SetSelectionNotify(int index, bool notify) {
    // Compared before the base call, which moves the selection.
    const bool changes = index != CurrentSelection();
    DwCcChoiceBase::SetSelectionNotify(index, notify);
    if (changes) Refresh();
}

int DwCcBitmapChoice::DrawItemPicture(wxDC& dc, const wxRect& rect, int item) const {
    const wxBitmap picture = GetItemBitmap(static_cast<unsigned>(item));
    if (!picture.IsOk()) return rect.x;
    // Centred in height: a 16 pixel picture in a 20 pixel row starts 2 below its top.
    dc.DrawBitmap(picture, rect.x, rect.y + (rect.height - picture.GetHeight()) / 2, true);
    return rect.x + picture.GetWidth() + kPictureGap;
}

wxCoord DwCcBitmapChoice::OnMeasureItem(size_t item) const {
    if (pictureSize_.GetHeight() < 0) return DwCcChoiceBase::OnMeasureItem(item);
    // A picture 16 high beside text 13 high gives max(18, 15) = 18.
    return std::max(pictureSize_.GetHeight() + kPictureRowInset, GetCharHeight() + kPictureRowInset);
}

}  // namespace kestrum
