// The main dialog's page strip: scrolling by whole buttons, the arrows'
// state and width, scaling to the dialog's width, showing and hiding page
// buttons, and wheel input over the strip.
#include <wx/dcclient.h>
#include <wx/sizer.h>

#include <algorithm>

#include "ui/app/bindings/window_layout.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/scrolled_child_visibility.h"
#include "ui/pages/framework/strip_geometry.h"

namespace kestrum {

namespace {

// The deepest shown window at or below `window` that holds the point (in
// screen coordinates); null when the window does not.
wxWindow* FindShownWindowAt(wxWindow* window, const wxPoint& point) {
    if (!window->IsShown() || !window->GetScreenRect().Contains(point)) return nullptr;
    const wxWindowList& children = window->GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->IsTopLevel()) continue;
        if (wxWindow* found = FindShownWindowAt(*child, point)) return found;
    }
    return window;
}

// The room a label leaves at each side of its button.
constexpr int kLabelSideGap = 3;

int LineWidth(wxDC& dc, const wxString& line) { return dc.GetTextExtent(line).GetWidth(); }

// The label as one line when it fits the width, else broken at the space
// that makes its longer line shortest; a single word stays whole.
wxString WrappedLabel(wxDC& dc, const wxString& label, int width) {
    if (LineWidth(dc, label) <= width) return label;
    wxString best = label;
    int bestWidth = LineWidth(dc, label);
    for (size_t space = label.find(' '); space != wxString::npos; space = label.find(' ', space + 1)) {
        const wxString first = label.substr(0, space);
        const wxString second = label.substr(space + 1);
        const int longer = std::max(LineWidth(dc, first), LineWidth(dc, second));
        if (longer < bestWidth) {
            best = first + '\n' + second;
            bestWidth = longer;
        }
    }
    return best;
}

}  // namespace

int MainDialog::ViewStart() const {
    int x = 0;
    int y = 0;
    strip_->GetViewStart(&x, &y);
    return x;
}

void MainDialog::ScrollButtonsBy(int delta) {
    if (strip_ == nullptr) return;
    int x = 0;
    int y = 0;
    strip_->GetViewStart(&x, &y);
    strip_->Scroll(ClampViewStart(x + delta), y);
}

void MainDialog::ScrollButtonsTo(int viewStart) {
    if (strip_ == nullptr) return;
    int x = 0;
    int y = 0;
    strip_->GetViewStart(&x, &y);
    strip_->Scroll(viewStart, y);
    RefreshArrowButtons();
}

// The strip scrolls by the least whole buttons that show the current
// page's button whole.
void MainDialog::ShowCurrentButton() {
    if (strip_ == nullptr || current_ == nullptr || current_->button == nullptr) return;
    if (!current_->button->IsShown()) return;
    int rateX = 0;
    int rateY = 0;
    strip_->GetScrollPixelsPerUnit(&rateX, &rateY);
    const int left = strip_->CalcUnscrolledPosition(current_->button->GetPosition()).x;
    const int right = left + current_->button->GetSize().GetWidth();
    const int start = ViewStartShowing(ViewStart(), rateX, strip_->GetClientSize().GetWidth(), left, right);
    if (start != ViewStart()) ScrollButtonsTo(start);
}

void MainDialog::OnStripSized(wxSizeEvent& event) {
    event.Skip();
    ShowCurrentButton();
}

void MainDialog::OnPrevButton(wxCommandEvent&) { OnArrowClicked(-1); }
void MainDialog::OnNextButton(wxCommandEvent&) { OnArrowClicked(1); }

void MainDialog::OnArrowClicked(int direction) {
    RefreshArrowButtons();
    ScrollButtonsBy(direction * ArrowScrollStep(strip_->CountFittingButtons()));
    RefreshArrowButtons();
}

void MainDialog::RefreshArrowButtons() {
    if (prevButton_ == nullptr || nextButton_ == nullptr || strip_ == nullptr) return;
    wxUpdateUIEvent previous(prevButton_->GetId());
    previous.SetEventObject(prevButton_);
    OnUpdatePrevButton(previous);
    wxUpdateUIEvent next(nextButton_->GetId());
    next.SetEventObject(nextButton_);
    OnUpdateNextButton(next);
}

void MainDialog::OnUpdatePrevButton(wxUpdateUIEvent& event) {
    const int clientWidth = GetClientSize().GetWidth();
    const int virtualWidth = strip_->GetVirtualSize().GetWidth();
    UpdateArrow(event, prevButton_, PreviousArrowEnabled(clientWidth, virtualWidth, ViewStart()), FirstPageButton());
}

void MainDialog::OnUpdateNextButton(wxUpdateUIEvent& event) {
    int rateX = 0;
    int rateY = 0;
    strip_->GetScrollPixelsPerUnit(&rateX, &rateY);
    const bool enabled =
        NextArrowEnabled(GetClientSize().GetWidth(), strip_->GetVirtualSize().GetWidth(),
                         nextButton_->GetSize().GetWidth(), ViewStart(), rateX, prevButton_->GetSize().GetWidth());
    UpdateArrow(event, nextButton_, enabled, LastPageButton());
}

// The arrow takes its state at once; one that loses its usability while it
// has the focus hands the focus to the page button at its end of the strip.
void MainDialog::UpdateArrow(wxUpdateUIEvent& event, PdCcBitmapButton* arrow, bool enabled,
                             PdCcBitmapButton* focusTarget) {
    const bool shown = ArrowsShown(GetClientSize().GetWidth(), strip_->GetVirtualSize().GetWidth());
    event.Enable(enabled);
    event.Show(shown);
    const bool hadFocus = wxWindow::FindFocus() == arrow;
    if (EnableWindowIfChanged(arrow, enabled) && !enabled && hadFocus && focusTarget != nullptr) {
        focusTarget->SetFocus();
    }
    if (ShowWindowIfChanged(arrow, shown)) RelayoutWindow(arrow);
}

PdCcBitmapButton* MainDialog::FirstPageButton() const {
    for (const PageEntry& row : pages_) {
        if (row.button != nullptr) return row.button;
    }
    return nullptr;
}

PdCcBitmapButton* MainDialog::LastPageButton() const {
    for (auto row = pages_.rbegin(); row != pages_.rend(); ++row) {
        if (row->button != nullptr) return row->button;
    }
    return nullptr;
}

void MainDialog::OnStripScrolled(wxMouseEvent& event) {
    event.Skip();
    RefreshArrowButtons();
}

void MainDialog::OnSize(wxSizeEvent& event) {
    event.Skip();
    FitArrowButtons();
}

// The width of the row of arrows and strip: the dialog's, less the row's
// borders.
int MainDialog::StripRowWidth() const {
    int width = GetClientSize().GetWidth();
    wxSizer* row = prevButton_->GetContainingSizer();
    wxSizerItem* item = GetSizer() != nullptr && row != nullptr ? GetSizer()->GetItem(row, true) : nullptr;
    if (item == nullptr) return width;
    if ((item->GetFlag() & wxLEFT) != 0) width -= item->GetBorder();
    if ((item->GetFlag() & wxRIGHT) != 0) width -= item->GetBorder();
    return width;
}

// The arrows take up what whole buttons leave of the row, so that the
// strip shows whole buttons.
void MainDialog::FitArrowButtons() {
    RefreshArrowButtons();
    if (prevButton_ == nullptr || nextButton_ == nullptr) return;
    if (!prevButton_->IsShown() || !nextButton_->IsShown() || stepWidth_ == 0) return;
    const auto [previousWidth, nextWidth] = ArrowWidths(StripRowWidth(), stepWidth_);
    bool changed = false;
    for (auto [arrow, width] : {std::pair{prevButton_, previousWidth}, std::pair{nextButton_, nextWidth}}) {
        const wxSize least = arrow->GetEffectiveMinSize();
        if (least.GetWidth() == width) continue;
        arrow->SetInitialSize(wxSize(width, least.GetHeight()));
        changed = true;
    }
    if (changed) Layout();
}

// Every page button shows its whole label in the bold face of the current
// button: a label too wide for the button goes on two lines; when a line
// is still too wide every button widens to it, and when the lines and the
// picture do not fit one above the other every button grows taller, so
// that the strip keeps one step width and one height.
void MainDialog::FitButtonLabels(bool textOnly) {
    if (stepWidth_ == 0) return;
    const int room = stepWidth_ - 2 * kLabelSideGap;
    wxSize needed(0, 0);
    for (const PageEntry& row : pages_) {
        PdCcBitmapButton* button = row.button;
        if (button == nullptr || button->GetLabel().empty()) continue;
        wxClientDC dc(button);
        dc.SetFont(button->GetFont().Bold());
        const wxString label = WrappedLabel(dc, ButtonLabelText(*button), room);
        button->SetLabel(label);
        const wxSize text = dc.GetMultiLineTextExtent(label);
        const wxBitmap picture = button->GetBitmap(DwCcBitmapButton::kNormal);
        const int pictureHeight = picture.IsOk() && !textOnly ? picture.GetHeight() : 0;
        needed.IncTo(wxSize(text.GetWidth() + 2 * kLabelSideGap, pictureHeight + text.GetHeight() + 3 * kLabelSideGap));
    }
    const wxSize current = FirstPageButton() != nullptr ? FirstPageButton()->GetSize() : wxSize();
    const wxSize size(std::max(current.GetWidth(), needed.GetWidth()),
                      std::max(current.GetHeight(), needed.GetHeight()));
    if (size == current) return;
    const wxSize strip = strip_->GetVirtualSize();
    for (const PageEntry& row : pages_) {
        if (row.button == nullptr) continue;
        row.button->SetMinSize(size);
        row.button->SetSize(size);
    }
    strip_->SetVirtualSize(strip.GetWidth() / stepWidth_ * size.GetWidth() + strip.GetWidth() % stepWidth_,
                           std::max(strip.GetHeight(), size.GetHeight()));
    stepWidth_ = size.GetWidth();
    strip_->Layout();
    strip_->FitInside();
    RelayoutWindow(strip_);
}

// The buttons' labels in a new language are wrapped and the buttons sized
// for them as at the opening, so that no label runs into its neighbour.
void MainDialog::OnLanguageChanged(int) {
    FitButtonLabels(textOnly_);
    FitArrowButtons();
    ShowCurrentButton();
}

void MainDialog::ScaleButtons(bool smallScreen) {
    if (!ShouldScaleButtons(smallScreen, scale_)) return;
    auto scale = [this](PdCcBitmapButton* button) {
        if (button == nullptr) return;
        button->ScaleSize(scale_);
        button->SetBitmapScale(scale_);
    };
    scale(prevButton_);
    scale(nextButton_);
    for (const PageEntry& row : pages_) scale(row.button);
    if (pages_.front().button != nullptr) stepWidth_ = pages_.front().button->GetSize().GetWidth();
    const wxSize strip = strip_->GetVirtualSize();
    const float factor = static_cast<float>(scale_);
    strip_->SetVirtualSize(static_cast<int>(static_cast<float>(strip.GetWidth()) * factor),
                           static_cast<int>(static_cast<float>(strip.GetHeight()) * factor));
}

// The shown page buttons wholly left of the view, in child order.
int MainDialog::ShownButtonsLeftOfView() const {
    int rateX = 0;
    int rateY = 0;
    strip_->GetScrollPixelsPerUnit(&rateX, &rateY);
    const int scrolled = ViewStart() * rateX;
    int count = 0;
    for (wxWindow* child : strip_->GetChildren()) {
        if (!child->IsShown() || ObjectAs<DwCcBitmapButton>(child) == nullptr) continue;
        if (strip_->CalcUnscrolledPosition(child->GetPosition()).x >= scrolled) break;
        ++count;
    }
    return count;
}

bool MainDialog::ShowPageButton(const wxString& className, bool show) {
    PageEntry* row = FindPageEntry(className);
    if (row == nullptr) return false;
    const std::int32_t driverKind = app_ ? app_->identity.DriverKind() : 0;
    if (show && !IsPageOffered(*row, driverKind)) return false;
    if (row->button == nullptr || strip_ == nullptr) return false;
    const int leftOfView = ShownButtonsLeftOfView();
    if (!ShowInScrolledWindow(*row->button, show)) return false;
    row->button->Layout();
    strip_->Layout();
    strip_->FitInside();
    RelayoutWindow(strip_);
    if (leftOfView >= row - pages_.data()) ScrollButtonsTo(show ? leftOfView + 1 : leftOfView - 1);
    for (PdCcBitmapButton* button : {prevButton_, nextButton_, current_ != nullptr ? current_->button : nullptr}) {
        if (button != nullptr) button->Refresh();
    }
    RefreshArrowButtons();
    strip_->Refresh();
    return true;
}

bool MainDialog::IsButtonStripWindow(const wxWindow* window) const {
    if (window == nullptr || strip_ == nullptr) return false;
    if (window == strip_ || window == prevButton_ || window == nextButton_) return true;
    return strip_->IsDescendant(const_cast<wxWindow*>(window));
}

void MainDialog::RouteMouseWheel(wxWindow* window) {
    if (window == nullptr) return;
    for (wxWindow* child : window->GetChildren()) RouteMouseWheel(child);
    if (IsButtonStripWindow(window)) return;
    window->Unbind(wxEVT_MOUSEWHEEL, &MainDialog::OnMouseWheel, this);
    window->Bind(wxEVT_MOUSEWHEEL, &MainDialog::OnMouseWheel, this);
}

// Wheel input goes to the window that has it; over the strip it scrolls
// the strip instead.
void MainDialog::OnMouseWheel(wxMouseEvent& event) {
    event.Skip();
    auto* source = ObjectAs<wxWindow>(event.GetEventObject());
    if (source == nullptr || strip_ == nullptr) return;
    const wxPoint point = source->ClientToScreen(event.GetPosition());
    wxWindow* under = FindShownWindowAt(this, point);
    if (!IsButtonStripWindow(under)) return;
    wxMouseEvent forwarded(event);
    forwarded.SetPosition(strip_->ScreenToClient(point));
    forwarded.SetEventObject(strip_);
    strip_->GetEventHandler()->ProcessEvent(forwarded);
    event.Skip(false);
}

}  // namespace kestrum
