// What the three drop-down lists of the library share: the choice, the
// bitmap choice and the combo box. Native drop-downs cannot grey or hide
// single items, so all three are owner-drawn generic combo controls: they
// draw their items, keep a DwCcChoiceItemData with a key for every item,
// move the selection by keyboard past disabled items, refuse the user's
// pick of a disabled item, size their open list to the widest item, and
// let an optional label window follow their enabled and shown state.
#pragma once

#include <wx/odcombo.h>

#include <optional>
#include <string>

#include "ui/controls/choices/list_item_tooltip.h"
#include "ui/controls/model/choice_items.h"
#include "ui/controls/model/choice_selection.h"
#include "ui/controls/model/widest_choice_item.h"

namespace kestrum {

// The client object of every item: key, value name, object and tooltip.
class DwCcChoiceItemData : public wxClientData {
public:
    explicit DwCcChoiceItemData(ChoiceItemFields fields) : fields_(std::move(fields)) {}
    DwCcChoiceItemData* Clone() const { return new DwCcChoiceItemData(fields_); }

    ChoiceItemFields& Fields() { return fields_; }
    const ChoiceItemFields& Fields() const { return fields_; }

private:
    ChoiceItemFields fields_;
};

class DwCcChoiceBase : public wxOwnerDrawnComboBox, protected ChoiceItemList, private ChoiceItemWidths {
public:
    // The open list shows this many items before it scrolls; Page Up and
    // Page Down move by one less.
    static constexpr int kVisibleItems = 30;

    static DwCcChoiceItemData* NewItemData(ChoiceKey key, const char* valueName, const wxString& tooltip);
    static DwCcChoiceItemData* NewItemDataForObject(ChoiceKey key, void* object, const wxString& tooltip);

    DwCcChoiceBase();
    ~DwCcChoiceBase() override;

    bool HasItemData(int index) const;
    // kNoChoiceKey for an item without data.
    ChoiceKey GetItemKey(int index) const;
    std::string GetItemValueNameNarrow(int index) const;
    wxString GetItemToolTip(int index) const;
    void* GetItemObject(int index) const;
    bool SetItemObject(int index, void* object);
    bool DetachItemObject(int index);

    int FindItemByKey(ChoiceKey key) const { return model_.FindItemByKey(key); }
    int FindItemByValueName(const char* valueName) const;

    // Selects the index when it is not selected; with the flag the
    // selection event goes out, also when the selection stayed.
    virtual void SetSelectionNotify(int index, bool notify);
    void SetSelection(int index) override { SetSelectionNotify(index, false); }
    using wxOwnerDrawnComboBox::SetSelection;
    virtual void DeleteItem(int index);
    void SetString(unsigned int index, const wxString& text) override;

    void SetLabelWindow(wxWindow* window);
    wxWindow* GetLabelWindow() const { return labelWindow_; }
    bool Enable(bool enable = true) override;
    bool Show(bool show = true) override;
    void SetFocusFromKbd() override;

    // Items added while a batch is open are measured once, when the last
    // batch ends.
    void BeginUpdateBatch() { widest_.BeginBatch(); }
    void ReleaseUpdateBatch() { widest_.EndBatch(); }
    int GetWidestItemWidth() override { return widest_.Width(); }
    bool SetFont(const wxFont& font) override;
    bool HasKeyboardCues() const { return keyboardCues_; }
    ListItemTooltip* GetHoverToolTip() const { return hoverTooltip_; }

    void ShowPopup() override;

protected:
    bool CreateDropDown(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                        const wxSize& size, long style, const wxString& name);

    // The event a selection sends, and whether the drop-down's
    // notifications are re-sent as EVT_DWCC_CHOICE_NOTIFY.
    virtual wxEventType SelectionEventType() const = 0;
    virtual bool ResendsNotifications() const = 0;
    // The width an item's picture adds; 0 without pictures.
    virtual int PictureWidth() const { return 0; }
    // Where an item's text starts, after its picture.
    virtual int DrawItemPicture(wxDC& dc, const wxRect& rect, int item) const;
    // A user pick was accepted.
    virtual void OnUserAccepted(int index);

    // The toolkit's selection, whatever a subclass answers.
    int CurrentSelection() const { return wxOwnerDrawnComboBox::GetSelection(); }
    // The items' widths changed otherwise than by their texts.
    void ItemMeasureChanged() { widest_.MeasureChanged(); }
    void RunSteps(const ChoiceOutcome& outcome);

    wxSize DoGetBestSize() const override;
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    void DoClear() override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;
    void OnThemeChange() override;

    ChoiceItemModel model_{*this};
    ChoiceSelectionGuard guard_;

private:
    class Popup;
    friend class Popup;

    int ItemCount() const override { return static_cast<int>(GetCount()); }
    const ChoiceItemFields* ItemData(int index) const override;
    std::wstring ItemLabel(int index) const override { return GetString(index).ToStdWstring(); }
    void DeleteListedItem(int index) override { DeleteItem(index); }
    void InsertListedItem(int index, const std::wstring& label, const std::optional<ChoiceItemFields>& data) override;

    int ListedItemCount() const override { return ItemCount(); }
    int ListedItemWidth(int index) const override { return ItemWidth(GetString(index)); }

    DwCcChoiceItemData* Data(int index) const;
    int ItemWidth(const wxString& label) const;
    // The width of an average character of the control's font, asked of
    // the toolkit once per font: every item's measure and drawing uses it.
    int CharWidth() const;
    void FontChanged();
    void OnSystemColoursChanged(wxSysColourChangedEvent& event);
    int DropDownWidth() const;
    bool IsItemGreyed(int item) const;

    // From the open list and the closed control.
    void PickFromList(int index);
    void ListClosed();
    bool HandleNavigationKey(int keyCode);
    // The next item after `from` whose text starts with the character, in
    // a circle; with passDisabled never a disabled one.
    int NextItemStartingWith(wxChar character, int from, bool passDisabled) const;
    void SelectByTypedCharacter(wxChar character);
    void UpdateHoverToolTip(int item);
    void DestroyHoverToolTip();

    WidestChoiceItem widest_{*this};
    mutable int charWidth_ = -1;
    ListItemTooltip* hoverTooltip_ = nullptr;
    bool keyboardCues_ = false;
    wxWindow* labelWindow_ = nullptr;
    int openedSelection_ = -1;
    bool picking_ = false;
};

// Holds one update batch of a drop-down open from Reset to Release (or
// its end); each guard closes only the batch it opened.
class DwCcChoiceUpdateGuard {
public:
    DwCcChoiceUpdateGuard() = default;
    explicit DwCcChoiceUpdateGuard(DwCcChoiceBase* choice) { Reset(choice); }
    ~DwCcChoiceUpdateGuard() { Release(); }
    DwCcChoiceUpdateGuard(const DwCcChoiceUpdateGuard&) = delete;
    DwCcChoiceUpdateGuard& operator=(const DwCcChoiceUpdateGuard&) = delete;

    void Reset(DwCcChoiceBase* choice);
    void Release();

private:
    DwCcChoiceBase* choice_ = nullptr;
};

}  // namespace kestrum
