/*
 * Shows a small top-level tip window for one watched owner window. ShowListItemTooltip creates or
 * updates the tip and hands it the owner, area and text; from then on the owner's mouse events
 * drive it. Motion inside the area starts the show timer, which calls ShowTip, and that starts the
 * timer that hides the tip again. HideTip stops both timers, so every way out, whether leaving, a
 * new owner or the owner's end, also cancels a tip that is still waiting.
 */
#include "ui/controls/choices/list_item_tooltip.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace kestrum {

namespace {

// The tip waits, and stays, about half a minute: the list shows it as long
// as the item stays highlighted.
constexpr int kListTipDelayMs = 32767;
// Where the tip appears relative to the pointer.
constexpr int kPointerOffset = 16;

int WidestLine(const wxFont& font, const wxString& text) {
    wxMemoryDC dc;
    dc.SetFont(font);
    int widest = 0;
    // Empty lines are returned as tokens too and measure 0; an empty text therefore gives 0.
    wxStringTokenizer lines(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) widest = std::max(widest, dc.GetTextExtent(lines.GetNextToken()).GetWidth());
    return widest;
}

wxFont TipFont(const wxWindow& tip) {
    const wxFont font = tip.GetFont();
    return font.IsOk() ? font : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

}  // namespace

ListItemTooltip::ListItemTooltip(wxLayoutDirection direction)
    : wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
              wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxBORDER_SIMPLE),
      showTimer_(this),
      autoPopTimer_(this) {
    SetLayoutDirection(direction);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    label_ = new wxStaticText(this, wxID_ANY, wxString());
    label_->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(label_, 1, wxALL, 3);
    SetSizer(sizer);
    // Both timers report to this window, so the handlers are told apart by the id each timer
    // received.
    Bind(wxEVT_TIMER, &ListItemTooltip::OnShowTimer, this, showTimer_.GetId());
    Bind(wxEVT_TIMER, &ListItemTooltip::OnAutoPopTimer, this, autoPopTimer_.GetId());
}

// The owner may outlive the tip, so its bindings to this object have to go first.
ListItemTooltip::~ListItemTooltip() { Unwatch(); }

void ListItemTooltip::AddTool(wxWindow* owner, const wxRect& area, const wxString& text) {
    SetToolInfo(owner, area, text);
}

void ListItemTooltip::SetToolInfo(wxWindow* owner, const wxRect& area, const wxString& text) {
    // The same owner keeps its bindings, and a visible tip stays up. Another owner hides the tip
    // and moves the bindings; a null one leaves the tip without a tool.
    if (owner != owner_) {
        Unwatch();
        Watch(owner);
    }
    area_ = area;
    text_ = text;
}

void ListItemTooltip::UpdateTip() {
    if (IsShown()) ShowTip();
}

void ListItemTooltip::SetMaxTipWidth(int width) { maxTipWidth_ = width; }

void ListItemTooltip::SetDelayTimes(int initialMs, int reshowMs, int autoPopMs) {
    initialDelay_ = initialMs;
    reshowDelay_ = reshowMs;
    autoPopDelay_ = autoPopMs;
}

void ListItemTooltip::Watch(wxWindow* owner) {
    owner_ = owner;
    if (owner_ == nullptr) return;
    owner_->Bind(wxEVT_MOTION, &ListItemTooltip::OnOwnerMotion, this);
    owner_->Bind(wxEVT_LEAVE_WINDOW, &ListItemTooltip::OnOwnerLeave, this);
    owner_->Bind(wxEVT_DESTROY, &ListItemTooltip::OnOwnerDestroyed, this);
}

void ListItemTooltip::Unwatch() {
    HideTip();
    if (owner_ == nullptr) return;
    owner_->Unbind(wxEVT_MOTION, &ListItemTooltip::OnOwnerMotion, this);
    owner_->Unbind(wxEVT_LEAVE_WINDOW, &ListItemTooltip::OnOwnerLeave, this);
    owner_->Unbind(wxEVT_DESTROY, &ListItemTooltip::OnOwnerDestroyed, this);
    owner_ = nullptr;
}

void ListItemTooltip::OnOwnerMotion(wxMouseEvent& event) {
    event.Skip();
    if (!area_.Contains(event.GetPosition())) {
        // This also ends a wait already begun, so the tip does not come up for a pointer that has
        // moved out.
        HideTip();
    } else if (!IsShown() && !showTimer_.IsRunning()) {
        // Started just when no wait is running, since restarting it on each motion would keep
        // putting the tip off.
        showTimer_.StartOnce(shownOnce_ ? reshowDelay_ : initialDelay_);
    }
}

void ListItemTooltip::OnOwnerLeave(wxMouseEvent& event) {
    event.Skip();
    HideTip();
}

void ListItemTooltip::OnOwnerDestroyed(wxWindowDestroyEvent& event) {
    event.Skip();
    // Destroy events also travel up from the owner's child windows; their end must not detach the
    // owner.
    if (event.GetEventObject() == owner_) Unwatch();
}

void ListItemTooltip::OnShowTimer(wxTimerEvent&) { ShowTip(); }

void ListItemTooltip::OnAutoPopTimer(wxTimerEvent&) { HideTip(); }

void ListItemTooltip::ShowTip() {
    if (owner_ == nullptr || text_.empty()) return;
    // Wrap writes its line breaks into the label, so each showing starts again from text_. The
    // size hints follow, because they fit the window to the wrapped label.
    label_->SetLabel(text_);
    if (maxTipWidth_ > 0) label_->Wrap(maxTipWidth_);
    GetSizer()->SetSizeHints(this);
    Move(wxGetMousePosition() + wxPoint(kPointerOffset, kPointerOffset));
    // Activation would take the focus away from the window the user is working in.
    ShowWithoutActivating();
    shownOnce_ = true;
    autoPopTimer_.StartOnce(autoPopDelay_);
}

void ListItemTooltip::HideTip() {
    showTimer_.Stop();
    autoPopTimer_.Stop();
    if (IsShown()) Hide();
}

ListItemTooltip* ShowListItemTooltip(wxWindow* owner, const wxString& text, ListItemTooltip* tooltip) {
    if (wxTheApp == nullptr) return nullptr;
    if (tooltip == nullptr) tooltip = new ListItemTooltip(wxTheApp->GetLayoutDirection());
    if (text.Contains("\n")) {
        const int widest = WidestLine(TipFont(*tooltip), text);
        // The limit just grows here: from -1 a widest line of 120 sets 120, and a later one of 80
        // leaves it there.
        if (tooltip->GetMaxTipWidth() < widest) tooltip->SetMaxTipWidth(widest);
    }
    const wxRect area(owner != nullptr ? owner->GetClientSize() : wxSize());
    // The count is 0 for a new tip and again after its owner was destroyed, so the delays are set
    // anew in both cases.
    if (tooltip->GetToolCount() != 0) {
        tooltip->SetToolInfo(owner, area, text);
        tooltip->UpdateTip();
    } else {
        tooltip->AddTool(owner, area, text);
        tooltip->SetDelayTimes(kListTipDelayMs, kListTipDelayMs, kListTipDelayMs);
    }
    return tooltip;
}

}  // namespace kestrum
