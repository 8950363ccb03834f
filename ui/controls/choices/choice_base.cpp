/*
 * Turns mouse and keyboard input on an owner-drawn combo control into selections, and draws and
 * measures its items. User picks, from the open list or by a typed letter, go to the selection
 * guard, whose outcome RunSteps carries out as a selection and a series of events. Navigation keys
 * on the closed control and selections from code go through SetSelectionNotify instead. The item
 * model, the guard and the width tracker hold state about the same items, so inserting, changing,
 * deleting and clearing must keep them in step with the toolkit's list.
 */
#include "ui/controls/choices/choice_base.h"

#include <wx/combobox.h>
#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>
#include <optional>

#include "ui/app/bindings/control_events.h"

namespace kestrum {

// The open list of a drop-down: a pick by mouse or Enter, the closing
// without a pick, the tooltip of the item under the pointer, and the keys
// and characters typed on the closed control all go to the control. A
// letter typed into the open list only moves its highlight.
class DwCcChoiceBase::Popup : public wxVListBoxComboPopup {
public:
    explicit Popup(DwCcChoiceBase& owner) : owner_(owner) {}

    // The edit field of an editable box keeps the keys the box leaves.
    void OnComboKeyEvent(wxKeyEvent& event) override {
        // A handled key stops here; otherwise the toolkit would act on it a second time.
        if (owner_.HandleNavigationKey(event.GetKeyCode())) return;
        if (owner_.HasFlag(wxCB_READONLY)) {
            wxVListBoxComboPopup::OnComboKeyEvent(event);
        } else {
            event.Skip();
        }
    }
    void OnComboCharEvent(wxKeyEvent& event) override {
        const wxChar character = event.GetUnicodeKey();
        // Space and the control characters below it are no search letters and are passed on.
        if (owner_.HasFlag(wxCB_READONLY) && character > WXK_SPACE) {
            owner_.SelectByTypedCharacter(character);
        } else {
            event.Skip();
        }
    }
    void OnDismiss() override {
        wxVListBoxComboPopup::OnDismiss();
        if (!ownerGone_) owner_.ListClosed();
    }

    // The toolkit closes a list that is open when its control is destroyed
    // from the base's destructor, when the control is gone already.
    void ForgetOwner() { ownerGone_ = true; }

private:
    // The toolkit's own handler is not called: the pick has to pass the guard, which can refuse
    // it.
    void OnLeftUp(wxMouseEvent& event) {
        // A release beside the items closes the list without a pick.
        const int item = VirtualHitTest(event.GetPosition().y);
        // The hit test looks at the height only, so a release left or right of the list needs the
        // rectangle test.
        if (item == wxNOT_FOUND || !GetClientRect().Contains(event.GetPosition())) {
            Dismiss();
            return;
        }
        owner_.PickFromList(item);
    }
    void OnKeyDown(wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // Enter without a highlighted item, like the other keys, is left to the toolkit.
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && wxVListBox::GetSelection() != wxNOT_FOUND) {
            owner_.PickFromList(wxVListBox::GetSelection());
        } else {
            event.Skip();
        }
    }
    void OnMotion(wxMouseEvent& event) {
        // Skipped so that the toolkit still moves the highlight with the pointer.
        event.Skip();
        owner_.UpdateHoverToolTip(VirtualHitTest(event.GetPosition().y));
    }
    void OnChar(wxKeyEvent& event) {
        const wxChar character = event.GetUnicodeKey();
        if (!owner_.HasFlag(wxCB_READONLY) || character <= WXK_SPACE) {
            event.Skip();
            return;
        }
        // The search starts after the highlighted item, so repeating a letter walks through the
        // matching items.
        const int item = owner_.NextItemStartingWith(character, wxVListBox::GetSelection(), true);
        if (item == wxNOT_FOUND) return;
        // Moves the highlight of the list box alone; the control keeps its selection until the
        // item is picked.
        wxVListBox::SetSelection(item);
        owner_.UpdateHoverToolTip(item);
    }

    DwCcChoiceBase& owner_;
    bool ownerGone_ = false;

    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(DwCcChoiceBase::Popup, wxVListBoxComboPopup)
    EVT_LEFT_UP(DwCcChoiceBase::Popup::OnLeftUp)
    EVT_KEY_DOWN(DwCcChoiceBase::Popup::OnKeyDown)
    EVT_MOTION(DwCcChoiceBase::Popup::OnMotion)
    EVT_CHAR(DwCcChoiceBase::Popup::OnChar)
wxEND_EVENT_TABLE()

namespace {
// Keypad keys count as their main counterparts; no value means that the key does not navigate.
std::optional<ChoiceNavigationKey> NavigationKeyOf(int keyCode) {
    switch (keyCode) {
    case WXK_HOME:
    case WXK_NUMPAD_HOME: return ChoiceNavigationKey::Home;
    case WXK_END:
    case WXK_NUMPAD_END: return ChoiceNavigationKey::End;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return ChoiceNavigationKey::Down;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return ChoiceNavigationKey::Right;
    case WXK_UP:
    case WXK_NUMPAD_UP: return ChoiceNavigationKey::Up;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return ChoiceNavigationKey::Left;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP: return ChoiceNavigationKey::PageUp;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN: return ChoiceNavigationKey::PageDown;
    default: return std::nullopt;
    }
}

constexpr int kBestWidth = 40;
// The item rows are this much lower than the closed control.
constexpr int kItemHeightInset = 6;

// The toolkit answers a combo box's colours by building and styling a
// throw-away one each time; they are asked once per theme instead.
std::optional<wxVisualAttributes> g_comboBoxAttributes;

// Filled on first use. The reference holds only until OnSystemColoursChanged resets the cache.
const wxVisualAttributes& ComboBoxAttributes() {
    if (!g_comboBoxAttributes) g_comboBoxAttributes = wxComboBox::GetClassDefaultAttributes();
    return *g_comboBoxAttributes;
}

}  // namespace

// The caller owns the new object until it is attached to an item; from then on the control deletes
// it. A null value name is stored as an empty one.
DwCcChoiceItemData* DwCcChoiceBase::NewItemData(ChoiceKey key, const char* valueName, const wxString& tooltip) {
    return new DwCcChoiceItemData({key, valueName != nullptr ? valueName : "", nullptr, tooltip.ToStdWstring()});
}

DwCcChoiceItemData* DwCcChoiceBase::NewItemDataForObject(ChoiceKey key, void* object, const wxString& tooltip) {
    return new DwCcChoiceItemData({key, {}, object, tooltip.ToStdWstring()});
}

DwCcChoiceBase::DwCcChoiceBase() { Bind(wxEVT_SYS_COLOUR_CHANGED, &DwCcChoiceBase::OnSystemColoursChanged, this); }

DwCcChoiceBase::~DwCcChoiceBase() {
    // Has to happen before the base destructor closes an open list. The cast gives null when the
    // control was never created and so has no popup.
    if (auto* popup = dynamic_cast<Popup*>(GetPopupControl())) popup->ForgetOwner();
    DestroyHoverToolTip();
}

bool DwCcChoiceBase::CreateDropDown(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                                    const wxSize& size, long style, const wxString& name) {
    // Set before Create, so that the toolkit finds this popup and does not make its default one.
    SetPopupControl(new Popup(*this));
    if (!wxOwnerDrawnComboBox::Create(parent, id, value, position, size, 0, nullptr, style, wxDefaultValidator, name)) {
        return false;
    }
    // Declares that painting covers the whole background, so the toolkit does not erase it first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    return true;
}

// The item getters rely on this for their bounds check: null for an index outside the list and for
// a list without client objects. The cast requires that every client object attached to an item is
// a DwCcChoiceItemData.
DwCcChoiceItemData* DwCcChoiceBase::Data(int index) const {
    if (index < 0 || index >= ItemCount() || !HasClientObjectData()) return nullptr;
    return static_cast<DwCcChoiceItemData*>(GetClientObject(static_cast<unsigned>(index)));
}

const ChoiceItemFields* DwCcChoiceBase::ItemData(int index) const {
    const DwCcChoiceItemData* data = Data(index);
    return data != nullptr ? &data->Fields() : nullptr;
}

bool DwCcChoiceBase::HasItemData(int index) const { return Data(index) != nullptr; }

ChoiceKey DwCcChoiceBase::GetItemKey(int index) const {
    const DwCcChoiceItemData* data = Data(index);
    return data != nullptr ? data->Fields().key : kNoChoiceKey;
}

std::string DwCcChoiceBase::GetItemValueNameNarrow(int index) const {
    const DwCcChoiceItemData* data = Data(index);
    return data != nullptr ? data->Fields().valueName : std::string();
}

wxString DwCcChoiceBase::GetItemToolTip(int index) const {
    const DwCcChoiceItemData* data = Data(index);
    return data != nullptr ? wxString(data->Fields().tooltip) : wxString();
}

void* DwCcChoiceBase::GetItemObject(int index) const {
    const DwCcChoiceItemData* data = Data(index);
    return data != nullptr ? data->Fields().object : nullptr;
}

bool DwCcChoiceBase::SetItemObject(int index, void* object) {
    DwCcChoiceItemData* data = Data(index);
    if (data == nullptr) return false;
    // The previous pointer is overwritten, not deleted; the object stays with its owner.
    data->Fields().object = object;
    return true;
}

bool DwCcChoiceBase::DetachItemObject(int index) { return SetItemObject(index, nullptr); }

int DwCcChoiceBase::FindItemByValueName(const char* valueName) const {
    if (valueName == nullptr) return -1;
    return model_.FindItemByValueName(valueName);
}

void DwCcChoiceBase::SetSelectionNotify(int index, bool notify) {
    // Reselecting is skipped when nothing changes, but a requested event still goes out below.
    if (index != CurrentSelection()) wxOwnerDrawnComboBox::Select(index);
    if (notify) {
        wxCommandEvent event(SelectionEventType(), GetId());
        event.SetEventObject(this);
        // The event carries 0, not the index; a handler has to ask the control for its selection.
        // Events sent by RunSteps carry the step's value instead.
        event.SetInt(0);
        GetEventHandler()->ProcessEvent(event);
    }
}

void DwCcChoiceBase::DeleteItem(int index) {
    if (index < 0 || index >= ItemCount()) return;
    // The model and the guard are told while the index still names the item to be deleted; the
    // widths follow once it is gone.
    model_.ForgetItem(index);
    guard_.ItemDeleted(index);
    Delete(static_cast<unsigned>(index));
    widest_.ItemRemoved();
}

// Clear ends up here, so a plain Clear also resets the model, the guard and the widths.
void DwCcChoiceBase::DoClear() {
    wxOwnerDrawnComboBox::DoClear();
    model_.ForgetAllItems();
    guard_.Forget();
    widest_.ItemsCleared();
}

void DwCcChoiceBase::SetString(unsigned int index, const wxString& text) {
    // The new text must be in place first, because measuring a listed item reads its label from
    // the control.
    wxOwnerDrawnComboBox::SetString(index, text);
    widest_.ItemChanged(static_cast<int>(index));
}

void DwCcChoiceBase::InsertListedItem(int index, const std::wstring& label,
                                      const std::optional<ChoiceItemFields>& data) {
    DwCcChoiceItemData* clientData = data ? new DwCcChoiceItemData(*data) : nullptr;
    // With 3 items, an index of 3 or more appends. The new client object gets a copy of the fields
    // and belongs to the control.
    if (index >= ItemCount()) {
        Append(wxString(label), clientData);
    } else {
        Insert(wxString(label), static_cast<unsigned>(index), clientData);
    }
}

void DwCcChoiceBase::SetLabelWindow(wxWindow* window) {
    // The window is not owned. Enable and Show use the pointer later, so it must be set to null
    // before the window is destroyed.
    labelWindow_ = window;
    if (window == nullptr) return;
    // The label takes over the present state at once; later changes reach it through Enable and
    // Show.
    window->Enable(IsEnabled());
    window->Show(IsShown());
}

bool DwCcChoiceBase::Enable(bool enable) {
    if (labelWindow_ != nullptr) labelWindow_->Enable(enable);
    return wxOwnerDrawnComboBox::Enable(enable);
}

bool DwCcChoiceBase::Show(bool show) {
    if (labelWindow_ != nullptr) labelWindow_->Show(show);
    return wxOwnerDrawnComboBox::Show(show);
}

void DwCcChoiceBase::SetFocusFromKbd() {
    keyboardCues_ = true;
    wxOwnerDrawnComboBox::SetFocusFromKbd();
}

int DwCcChoiceBase::ItemWidth(const wxString& label) const {
    const int picture = PictureWidth();
    // Text 50 wide, characters of 7 and a picture of 16 give 50 + 14 + 16 = 80. The maximum turns
    // the width of -1, reported before a first picture exists, into 0.
    return GetTextExtent(label).GetWidth() + 2 * CharWidth() + std::max(picture, 0);
}

int DwCcChoiceBase::CharWidth() const {
    if (charWidth_ < 0) charWidth_ = GetCharWidth();
    return charWidth_;
}

void DwCcChoiceBase::FontChanged() {
    // -1 makes the next CharWidth ask the toolkit again.
    charWidth_ = -1;
    widest_.MeasureChanged();
}

bool DwCcChoiceBase::SetFont(const wxFont& font) {
    FontChanged();
    return wxOwnerDrawnComboBox::SetFont(font);
}

int DwCcChoiceBase::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                                  wxClientDataType type) {
    // The callback's index counts within the added items, not within the list, as they are not
    // listed yet.
    widest_.ItemsInserted(static_cast<int>(items.GetCount()), [&](int item) { return ItemWidth(items[item]); });
    return wxOwnerDrawnComboBox::DoInsertItems(items, pos, clientData, type);
}

wxSize DwCcChoiceBase::DoGetBestSize() const {
    wxSize best = wxOwnerDrawnComboBox::DoGetBestSize();
    // The width does not depend on the items; a sizer or an explicit size has to make the control
    // wider. The height is the toolkit's.
    best.SetWidth(kBestWidth);
    CacheBestSize(best);
    return best;
}

int DwCcChoiceBase::DropDownWidth() const {
    // 30 items fit without a scroll bar; from 31 on its width is added so that it does not cover
    // the widest item.
    const bool scrolls = ItemCount() > kVisibleItems;
    return widest_.Width() + (scrolls ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) : 0);
}

void DwCcChoiceBase::ShowPopup() {
    // Kept until the list closes: both a pick and a cancel hand the guard the selection from
    // before opening.
    openedSelection_ = CurrentSelection();
    // Runs before the list is measured, so items changed by a notification handler count for its
    // size.
    RunSteps(guard_.DropDown(openedSelection_));
    SetPopupMinWidth(DropDownWidth());
    // The first item's height stands for all rows: 17 pixels allow a list 510 high. At least 1
    // keeps the limit above zero.
    SetPopupMaxHeight(kVisibleItems * std::max(OnMeasureItem(0), 1));
    wxOwnerDrawnComboBox::ShowPopup();
    // Only works after the popup is shown, since the tooltip update ignores a closed list.
    UpdateHoverToolTip(openedSelection_);
}

void DwCcChoiceBase::PickFromList(int index) {
    // Dismiss calls ListClosed through the popup; the flag keeps that from reporting a cancel
    // before the pick.
    picking_ = true;
    Dismiss();
    picking_ = false;
    const bool refused = model_.AnyItemDisabled() && model_.IsItemSkippable(index);
    RunSteps(guard_.Pick(openedSelection_, index, refused));
}

void DwCcChoiceBase::ListClosed() {
    if (!picking_) RunSteps(guard_.Cancel(openedSelection_));
}

void DwCcChoiceBase::RunSteps(const ChoiceOutcome& outcome) {
    // The selection is set before any event goes out, so handlers already see the final one.
    if (outcome.selection != CurrentSelection()) wxOwnerDrawnComboBox::Select(outcome.selection);
    for (const ChoiceStep& step : outcome.steps) {
        if (step.kind == ChoiceStep::Kind::SelectionEvent) {
            OnUserAccepted(step.value);
            wxCommandEvent event(SelectionEventType(), GetId());
            event.SetEventObject(this);
            event.SetInt(step.value);
            event.SetString(GetString(CurrentSelection()));
            GetEventHandler()->ProcessEvent(event);
            continue;
        }
        // The tooltip goes when the list closes, even in a control that does not re-send
        // notifications; hence this stands before that test.
        if (step.value == CBN_CLOSEUP || step.value == CBN_SELENDOK || step.value == CBN_SELENDCANCEL) {
            DestroyHoverToolTip();
        }
        if (!ResendsNotifications()) continue;
        wxCommandEvent notification(EVT_DWCC_CHOICE_NOTIFY, GetId());
        notification.SetEventObject(this);
        notification.SetInt(step.value);
        GetEventHandler()->ProcessEvent(notification);
    }
}

void DwCcChoiceBase::OnUserAccepted(int) {}

bool DwCcChoiceBase::HandleNavigationKey(int keyCode) {
    const std::optional<ChoiceNavigationKey> key = NavigationKeyOf(keyCode);
    const int count = ItemCount();
    // While the list is open its own window handles the keys.
    if (!key || count == 0 || IsPopupShown()) return false;
    // In an edit field, Home, End and the side arrows move the caret.
    const bool listKey = key == ChoiceNavigationKey::Up || key == ChoiceNavigationKey::Down ||
                         key == ChoiceNavigationKey::PageUp || key == ChoiceNavigationKey::PageDown;
    if (!HasFlag(wxCB_READONLY) && !listKey) return false;
    const int selection = CurrentSelection();
    const int target = KeyboardSelectionTarget(*key, selection, count, kVisibleItems,
                                               [this](int index) { return model_.IsItemSkippable(index); });
    if (target != selection) SetSelectionNotify(target, true);
    // Also true when the selection stays, for example at the end of the list, so that the key is
    // not processed further.
    return true;
}

int DwCcChoiceBase::NextItemStartingWith(wxChar character, int from, bool passDisabled) const {
    const int count = ItemCount();
    const wxString typed = wxString(character).Lower();
    for (int step = 1; step <= count; ++step) {
        // Wraps around: from 3 in 5 items the order is 4, 0, 1, 2, 3, so the starting item comes
        // last. From -1, no selection, it begins at 0.
        const int index = ((from + step) % count + count) % count;
        if (!GetString(index).Lower().StartsWith(typed)) continue;
        if (passDisabled && model_.IsItemSkippable(index)) continue;
        return index;
    }
    return wxNOT_FOUND;
}

// Typing a letter on the closed control selects the next item whose text
// starts with it; the guard refuses a disabled one.
void DwCcChoiceBase::SelectByTypedCharacter(wxChar character) {
    const int index = NextItemStartingWith(character, CurrentSelection(), false);
    if (index == wxNOT_FOUND) return;
    // The search does not pass over disabled items here, so a disabled match leads to a refusal
    // and not to the next match.
    const bool refused = model_.AnyItemDisabled() && model_.IsItemSkippable(index);
    RunSteps(guard_.ChangeWhileClosed(CurrentSelection(), index, refused));
}

void DwCcChoiceBase::UpdateHoverToolTip(int item) {
    if (!HasClientObjectData() || !IsPopupShown() || item < 0) return;
    // The previous tooltip is handed in and the returned one kept, so the control holds one at a
    // time.
    hoverTooltip_ = ShowListItemTooltip(GetPopupControl()->GetControl(), GetItemToolTip(item), hoverTooltip_);
}

void DwCcChoiceBase::DestroyHoverToolTip() {
    if (hoverTooltip_ == nullptr) return;
    hoverTooltip_->Destroy();
    hoverTooltip_ = nullptr;
}

// A disabled control greys all its items.
bool DwCcChoiceBase::IsItemGreyed(int item) const { return !IsEnabled() || model_.IsItemSkippable(item); }

int DwCcChoiceBase::DrawItemPicture(wxDC&, const wxRect& rect, int) const { return rect.x; }

void DwCcChoiceBase::OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const {
    wxSystemColour colour = wxSYS_COLOUR_WINDOW;
    // Only the closed control's own area turns to the button colour.
    if ((flags & wxODCB_PAINTING_CONTROL) != 0 && !IsEnabled()) {
        colour = wxSYS_COLOUR_BTNFACE;
    } else if (!model_.IsItemSkippable(item) && (flags & wxODCB_PAINTING_SELECTED) != 0) {
        // A disabled item is never highlighted.
        colour = wxSYS_COLOUR_HIGHLIGHT;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(colour)));
    dc.DrawRectangle(rect);
}

void DwCcChoiceBase::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
    if (item == wxNOT_FOUND) return;
    wxSystemColour colour = wxSYS_COLOUR_WINDOWTEXT;
    // Tested before the selected state, so that a disabled item keeps grey text even when
    // selected.
    if (IsItemGreyed(item)) {
        colour = wxSYS_COLOUR_GRAYTEXT;
    } else if ((flags & wxODCB_PAINTING_SELECTED) != 0) {
        colour = wxSYS_COLOUR_HIGHLIGHTTEXT;
    }
    dc.SetTextForeground(wxSystemSettings::GetColour(colour));
    // The division comes first: a character width of 7 gives 7 / 4 * 2 = 2, and 8 gives 4.
    const wxRect inset(rect.x + CharWidth() / 4 * 2, rect.y, rect.width, rect.height);
    const int textX = DrawItemPicture(dc, inset, item);
    const int textY = rect.y + (rect.height - dc.GetCharHeight()) / 2;
    // The inset moves the start but keeps the full width, so long text is cut at the item's real
    // edge.
    wxDCClipper clip(dc, rect);
    dc.DrawText(GetString(item), textX, textY);
}

// What the toolkit's combo control does on creation and theme change, with
// the combo box's colours from the cache.
void DwCcChoiceBase::OnThemeChange() {
    const wxVisualAttributes& attributes = ComboBoxAttributes();
    // Colours that were set explicitly are kept; only the defaults follow the theme.
    if (!m_hasTcBgCol) m_tcBgCol = attributes.colBg;
    if (!m_hasFgCol) SetOwnForegroundColour(attributes.colFg);
    if (!HasTransparentBackground()) SetOwnBackgroundColour(GetParent()->GetBackgroundColour());
}

// Runs before the toolkit's handler, which calls OnThemeChange.
void DwCcChoiceBase::OnSystemColoursChanged(wxSysColourChangedEvent& event) {
    // The next OnThemeChange asks for the new theme's colours and fills the cache again.
    g_comboBoxAttributes.reset();
    FontChanged();
    // Without this the toolkit's handler, and with it OnThemeChange, would not run.
    event.Skip();
}

wxCoord DwCcChoiceBase::OnMeasureItem(size_t) const {
    // A control 23 high gives rows of 17; the character height is the lower limit, so text is not
    // cut in a low control.
    return std::max(GetEffectiveMinSize().GetHeight() - kItemHeightInset, GetCharHeight());
}

void DwCcChoiceUpdateGuard::Reset(DwCcChoiceBase* choice) {
    // The same drop-down again keeps its open batch, so the items are not measured in between.
    if (choice == choice_) return;
    // The old batch is closed before the new one opens, so a guard never holds two.
    Release();
    choice_ = choice;
    if (choice_ != nullptr) choice_->BeginUpdateBatch();
}

void DwCcChoiceUpdateGuard::Release() {
    if (choice_ == nullptr) return;
    // The guard does not own the drop-down, which must still exist here. Clearing the pointer
    // afterwards keeps the destructor from closing the batch twice.
    choice_->ReleaseUpdateBatch();
    choice_ = nullptr;
}

}  // namespace kestrum
