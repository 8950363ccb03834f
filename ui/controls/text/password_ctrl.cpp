#include "ui/controls/text/password_ctrl.h"

#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ui/app/bindings/control_events.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/controls/model/code_points.h"
#include "ui/controls/text/refusal_beep.h"
#include "ui/controls/text/text_validators.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcPasswordCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(DwCcPasswordCtrlXmlHandler, wxXmlResourceHandler);

namespace {

constexpr long kEntryStyle = wxTE_PASSWORD | wxWANTS_CHARS;
constexpr int kEntryGap = 3;
// An entry shows this many typed characters, or its maximum length when
// that is less.
constexpr std::uint32_t kShownCharacters = 8;
// The character the toolkit masks a typed one with.
constexpr wchar_t kMaskCharacter = L'\u25CF';

std::size_t Utf16Length(const wxString& text) { return ToUtf16(text).size(); }

// At most `units` UTF-16 units of the text, never half a surrogate pair.
wxString CutToUtf16Units(const wxString& text, std::uint32_t units) {
    std::u16string wide = ToUtf16(text);
    if (wide.size() <= units) return text;
    wide.resize(units);
    if (!wide.empty() && IsHighSurrogate(wide.back())) wide.pop_back();
    return FromUtf16(wide);
}

// The one window of a sizer that holds just one, or null.
wxWindow* OnlyWindow(const wxSizerItem* item) {
    if (item == nullptr || !item->IsSizer() || item->GetSizer()->GetItemCount() != 1) return nullptr;
    return item->GetSizer()->GetItem(std::size_t{0})->GetWindow();
}

// The least width of a row of the items as a horizontal box sizer lays it
// out: fixed items at their least widths, and the stretching ones at the
// width that gives each at least its least width as its share by
// proportion.
int LeastRowWidth(std::initializer_list<wxSizerItem*> items) {
    int fixed = 0;
    int proportions = 0;
    double widthPerProportion = 0;
    for (wxSizerItem* item : items) {
        const int width = item->CalcMin().GetWidth();
        if (item->GetProportion() == 0) {
            fixed += width;
            continue;
        }
        proportions += item->GetProportion();
        widthPerProportion = std::max(widthPerProportion, static_cast<double>(width) / item->GetProportion());
    }
    return fixed + static_cast<int>(std::ceil(widthPerProportion * proportions));
}

bool SetItemShown(wxSizerItem* item, bool show) {
    if (item->IsShown() == show) return false;
    item->Show(show);
    return true;
}

}  // namespace

DwCcPasswordEntry::DwCcPasswordEntry(DwCcPasswordCtrl* owner, bool confirmation)
    : DwCcTextCtrl(owner, wxString(), kEntryStyle, wxDefaultValidator, "text"),
      owner_(owner),
      confirmation_(confirmation) {
    Bind(wxEVT_TEXT, &DwCcPasswordEntry::OnTextChanged, this);
    Bind(wxEVT_KILL_FOCUS, &DwCcPasswordEntry::OnFocusLost, this);
}

// As wide as the masked characters it shows need at its font and in its
// frame, whatever size its layout asked for. Measured each time: the
// frame the toolkit draws is known only once the entry is styled.
wxSize DwCcPasswordEntry::GetMinSize() const {
    wxSize size = DwCcTextCtrl::GetMinSize();
    const std::uint32_t characters = std::clamp<std::uint32_t>(GetMaxLength(), 1, kShownCharacters);
    size.SetWidth(GetSizeFromText(wxString(kMaskCharacter, characters)).GetWidth());
    return size;
}

void DwCcPasswordEntry::OnTextChanged(wxCommandEvent& event) {
    if (owner_ == nullptr) {
        event.Skip();
        return;
    }
    const wxString text = GetValue();
    wxString filtered = CutToUtf16Units(FilterTextWithValidator(text, GetValidator()), GetMaxLength());
    if (filtered != text) RemoveFilteredCharacters(text, filtered);
    owner_->Show(owner_->IsShown());
    event.Skip(!confirmation_);
    owner_->SendChanged();
}

// Puts back the filtered text with the caret where the user left it: at
// the end when it was there, else moved back by what was removed.
void DwCcPasswordEntry::RemoveFilteredCharacters(const wxString& text, const wxString& filtered) {
    long start = 0;
    long end = 0;
    GetSelection(&start, &end);
    const bool atEnd = start == end && start >= 0 && start == static_cast<long>(text.length());
    BeepRefusal();
    SetText(filtered, false);
    if (atEnd) {
        SetInsertionPointEnd();
    } else if (start == end) {
        const long removed = static_cast<long>(text.length() - filtered.length());
        SetInsertionPoint(std::clamp<long>(start - removed, 0, static_cast<long>(filtered.length())));
    }
}

void DwCcPasswordEntry::OnFocusLost(wxFocusEvent& event) {
    event.Skip();
    if (owner_ == nullptr) return;
    owner_->CommitIfValid(true);
    owner_->SendFocusLost();
    owner_->SendChanged();
}

DwCcPasswordCtrl::~DwCcPasswordCtrl() {
    // The entries are destroyed after the panel; what they report on the
    // way (a focus loss) must not reach it.
    if (entry_ != nullptr) entry_->ForgetOwner();
    if (confirmation_ != nullptr) confirmation_->ForgetOwner();
}

bool DwCcPasswordCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                              const wxString& name) {
    if (!wxPanel::Create(parent, id, position, size, wxTAB_TRAVERSAL | wxNO_BORDER, name)) return false;
    entry_ = new DwCcPasswordEntry(this, false);
    label_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    confirmation_ = new DwCcPasswordEntry(this, true);

    auto* entrySizer = new wxBoxSizer(wxHORIZONTAL);
    entrySizer->Add(entry_, 1, wxALIGN_CENTRE_VERTICAL);
    auto* labelSizer = new wxBoxSizer(wxHORIZONTAL);
    labelSizer->Add(label_, 0, wxALIGN_CENTRE_VERTICAL);
    auto* confirmationSizer = new wxBoxSizer(wxHORIZONTAL);
    confirmationSizer->Add(confirmation_, 1, wxALIGN_CENTRE_VERTICAL);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(entrySizer, 2, wxEXPAND | wxRIGHT, kEntryGap);
    sizer->Add(labelSizer, 0, wxALIGN_CENTRE_VERTICAL)->Show(false);
    sizer->Add(confirmationSizer, 2, wxEXPAND | wxLEFT, kEntryGap)->Show(false);
    sizer->AddStretchSpacer(3);
    SetSizer(sizer);
    sizer->SetSizeHints(this);

    const wxColour background = entry_->GetBackgroundColour();
    if (background.IsOk()) entryColour_ = background;
    return true;
}

// Room for the wider of the panel's two states and the panel's border, so
// that each shown entry gets its least width and typing never needs more
// than the layout gave; a larger size its layout asked for is not kept.
wxSize DwCcPasswordCtrl::GetMinSize() const {
    wxSize size = wxPanel::GetMinSize();
    wxSizer* sizer = GetSizer();
    if (GetInputState() == kPasswordLayoutUnknown || sizer == nullptr) return size;
    int width = LeastRowWidth({sizer->GetItem(std::size_t{0}), sizer->GetItem(3)});
    if (confirmationUsed_) {
        width = std::max(width, LeastRowWidth({sizer->GetItem(std::size_t{0}), sizer->GetItem(1), sizer->GetItem(2)}));
    }
    size.SetWidth(width + GetWindowBorderSize().GetWidth());
    return size;
}

bool DwCcPasswordCtrl::LengthInRange(const wxString& text) const {
    const std::size_t length = Utf16Length(text);
    return length >= minLength_ && length <= maxLength_;
}

int DwCcPasswordCtrl::GetInputState() const {
    wxSizer* sizer = GetSizer();
    if (sizer == nullptr || sizer->GetItemCount() != 4 || entry_ == nullptr) return kPasswordLayoutUnknown;
    if (OnlyWindow(sizer->GetItem(std::size_t{0})) != entry_ || OnlyWindow(sizer->GetItem(1)) != label_ ||
        OnlyWindow(sizer->GetItem(2)) != confirmation_ || !sizer->GetItem(3)->IsSpacer()) {
        return kPasswordLayoutUnknown;
    }
    const wxString text = entry_->GetValue();
    int state = kPasswordEntryShown;
    if (!LengthInRange(text)) state |= kPasswordLengthOutOfRange;
    if (confirmationUsed_ && confirmation_->GetValue() != text) state |= kPasswordConfirmationDiffers;
    if (text != committed_) state |= kPasswordChanged;
    return state;
}

bool DwCcPasswordCtrl::Show(bool show) {
    const bool changed = wxPanel::Show(show);
    if (entry_ == nullptr || label_ == nullptr || confirmation_ == nullptr) return changed;
    const int state = GetInputState();
    if (state == kPasswordLayoutUnknown) return changed;
    const bool relayout = ApplyVisibility(show, state);
    ApplyColours(state);
    if (relayout) RelayoutWindow(this);
    return changed;
}

// The settled panel shows the entry and the spacer; while the typed text
// differs from the committed one, the (emptied) confirmation and its label
// take the spacer's place.
bool DwCcPasswordCtrl::ApplyVisibility(bool show, int state) {
    wxSizer* sizer = GetSizer();
    if (sizer->IsEmpty()) return false;
    const bool showEntry = show && (state & kPasswordEntryShown) != 0;
    const bool showConfirmation = show && confirmationUsed_ && (state & kPasswordChanged) != 0;
    bool changed = ShowWindowIfChanged(linked_, showEntry);
    changed |= SetItemShown(sizer->GetItem(std::size_t{0}), showEntry);
    if (SetItemShown(sizer->GetItem(2), showConfirmation)) {
        changed = true;
        if (showConfirmation) confirmation_->SetText(wxString(), false);
    }
    changed |= SetItemShown(sizer->GetItem(1), showConfirmation);
    changed |= SetItemShown(sizer->GetItem(3), show && !showConfirmation);
    return changed;
}

void DwCcPasswordCtrl::ApplyColours(int state) {
    if (!entry_->IsThisEnabled()) return;
    wxColour entryColour = (state & kPasswordLengthOutOfRange) != 0 ? *wxRED : entryColour_;
    const wxColour confirmationColour = (state & kPasswordConfirmationDiffers) != 0 ? *wxRED : entryColour_;
    // The entry is not shown red while the user types the confirmation.
    const wxWindow* focus = wxWindow::FindFocus();
    if (focus == confirmation_ && focus != entry_) entryColour = entryColour_;
    if (entry_->SetBackgroundColour(entryColour)) entry_->Refresh();
    if (confirmation_->SetBackgroundColour(confirmationColour)) confirmation_->Refresh();
}

bool DwCcPasswordCtrl::Enable(bool enable) {
    const bool changed = wxPanel::Enable(enable);
    if (linked_ != nullptr) linked_->Enable(enable);
    if (entry_ != nullptr) entry_->Enable(enable);
    if (confirmation_ != nullptr) confirmation_->Enable(enable);
    if (!enable && IsShown()) {
        SetText(committed_);
        Show(IsShown());
    }
    return changed;
}

void DwCcPasswordCtrl::SetValidator(const wxValidator& validator) {
    wxPanel::SetValidator(validator);
    if (entry_ != nullptr) entry_->SetValidator(validator);
    if (confirmation_ != nullptr) confirmation_->SetValidator(validator);
}

bool DwCcPasswordCtrl::IsEdited() const { return entry_ != nullptr && entry_->GetValue() != setText_; }

wxString DwCcPasswordCtrl::GetText() const { return IsInputValid() ? entry_->GetValue() : committed_; }

void DwCcPasswordCtrl::SetText(const wxString& text) {
    committed_ = text;
    setText_ = text;
    bool changed = false;
    for (DwCcPasswordEntry* entry : {entry_, confirmation_}) {
        if (entry == nullptr || entry->GetValue() == text) continue;
        entry->SetText(text, false);
        entry->SetBackgroundColour(entryColour_);
        changed = true;
    }
    if (changed) SendChanged();
}

bool DwCcPasswordCtrl::SetTextChecked(const wxString& text) {
    if (!LengthInRange(text) || text == GetText()) return false;
    SetText(text);
    return true;
}

void DwCcPasswordCtrl::SetMinLength(std::uint32_t length) {
    minLength_ = length;
    if (entry_ != nullptr) entry_->SetMinLength(length);
    if (confirmation_ != nullptr) confirmation_->SetMinLength(length);
}

void DwCcPasswordCtrl::SetMaxLength(std::uint32_t length) {
    maxLength_ = length;
    if (entry_ != nullptr) entry_->SetMaxLength(length);
    if (confirmation_ != nullptr) confirmation_->SetMaxLength(length);
}

void DwCcPasswordCtrl::SetLinkedWindow(wxWindow* window) {
    linked_ = window;
    if (linked_ == nullptr) return;
    linked_->Enable(IsThisEnabled());
    linked_->Show(IsShown());
}

void DwCcPasswordCtrl::SetConfirmationUsed(bool used) {
    confirmationUsed_ = used;
    Show(IsShown());
}

bool DwCcPasswordCtrl::IsInputValid() const {
    if (entry_ == nullptr || confirmation_ == nullptr) return false;
    const wxString text = entry_->GetValue();
    return LengthInRange(text) && (!confirmationUsed_ || confirmation_->GetValue() == text) &&
           FilterTextWithValidator(text, const_cast<DwCcPasswordCtrl*>(this)->GetValidator()) == text;
}

void DwCcPasswordCtrl::CommitIfValid(bool commit) {
    if (commit && IsInputValid()) committed_ = entry_->GetValue();
    Show(IsShown());
}

void DwCcPasswordCtrl::SendChanged() {
    wxCommandEvent changed(EVT_DWCC_PASSWORD_CHANGED, GetId());
    changed.SetEventObject(this);
    GetEventHandler()->ProcessEvent(changed);
}

void DwCcPasswordCtrl::SendFocusLost() {
    wxCommandEvent lost(wxEVT_COMMAND_KILL_FOCUS, GetId());
    lost.SetEventObject(this);
    GetEventHandler()->ProcessEvent(lost);
}

bool DwCcPasswordCtrlXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "DwCcPasswordCtrl"); }

wxObject* DwCcPasswordCtrlXmlHandler::DoCreateResource() {
    XRC_MAKE_INSTANCE(control, DwCcPasswordCtrl)
    control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetName());
    SetupWindow(control);
    return control;
}

}  // namespace kestrum
