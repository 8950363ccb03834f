// The dialog that chooses the general page's features.
#include "ui/pages/options/customize_general_dialog.h"

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "settings/localisation/option_text_rows.h"
#include "settings/record/text_rows.h"
#include "ui/app/bindings/window_layout.h"
#include "ui/controls/bound/bound_list_ctrl.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/host_modal_dialog.h"
#include "ui/pages/framework/main_dialog.h"

namespace kestrum {

namespace {

namespace text = settings::text;

// Lets the user pick and order the features shown on the general page, trying each edit out there
// at once. Creation finds the controls and the page, then lists each offered feature as a row
// whose data holds its position and duplicate mark. The handlers change only ticks, positions and
// marks; ApplyToGeneralPage turns these into a feature list, hands it to the page and colours the
// rows that did not fit. The list control holds bare pointers to the row data, which rowData_
// owns, so both must live equally long. Group rows carry no data, and the loops tell them apart by
// that.
constexpr int kMinimumWidth = 250;
constexpr int kGapToPage = 2;
constexpr unsigned kListedFlags = feature_flags::kOffered | feature_flags::kSkipHidden;
constexpr char kGroupColumnLabel[] = "    ";

// The class must have wxWidgets class information, since the lookup matches on both name and
// class. Callers test the result for null.
template <class Window>
Window* FindNamed(wxWindow* parent, const wxString& name) {
    return ObjectAs<Window>(FindWindowByNameAndClass(parent, name, wxCLASSINFO(Window)));
}

// One flag shared by all calls, created at first use, so that a second dialog is refused whichever
// application object asks for it.
DialogOpenFlag& CustomizeOpenFlag() {
    static DialogOpenFlag flag;
    return flag;
}

}  // namespace

// The open scope lasts until the return, so the flag covers the whole modal loop, during which
// events could ask for the dialog again. A null application and a refused second opening both
// answer wxID_CANCEL before any window is made.
int ShowCustomizeGeneralPanelDialog(PageApp* app) {
    if (app == nullptr) return wxID_CANCEL;
    const DialogOpenScope open(CustomizeOpenFlag());
    if (!open.Entered()) return wxID_CANCEL;
    wxWindow* parent = app->embedding.MainDialog();
    auto* dialog = new CustomizeGeneralPanelDialog(parent, *app);
    int result = wxID_CANCEL;
    if (dialog->Create(parent) && dialog->IsCreated()) {
        OwnDialogByHost(*dialog, parent);
        result = dialog->ShowModal();
    }
    // Reached after a failed Create as well, so a half-built dialog is also removed. A wxWidgets
    // top-level window is destroyed this way rather than with delete, because events for it may
    // still be pending.
    dialog->Destroy();
    if (parent != nullptr) parent->Refresh(false);
    return result;
}

// The macro needs the default constructor. An object made that way has no application, and Create
// refuses it.
wxIMPLEMENT_DYNAMIC_CLASS(CustomizeGeneralPanelDialog, wxDialog);

// Keeps its own copy of the PageApp in the optional. The parent has to be a MainDialog, because
// its page list is where both the general page and the offered features come from; Create checks
// this.
CustomizeGeneralPanelDialog::CustomizeGeneralPanelDialog(wxWindow* parent, const PageApp& app)
    : app_(app), mainDialog_(ObjectAs<MainDialog>(parent)) {}

// The order matters: SetUpList needs the list found by FindControls, and FillList needs the column
// numbers from SetUpList and the saved choice from the general page. Sizing measures against the
// general page's window. created_ is set last, so a failure at any step leaves IsCreated false.
bool CustomizeGeneralPanelDialog::Create(wxWindow* parent) {
    if (!app_ || mainDialog_ == nullptr) return false;
    wxPanel* panel = CreateDialogWithPanel(*this, parent, "CustomizeGeneralPanelDialog");
    if (panel == nullptr || !FindControls(panel)) return false;
    SetUpList();
    if (!FindGeneralPage()) return false;
    FillList();
    list_->SetColumnWidth(nameColumn_, -1);
    UpdateUpDownButtons();
    SetTitle(app_->texts.GetText(text::L10N_CUSTOMIZEGENERALPANEL_LBL_TITLE));
    SizeAndPlace();
    ApplyToGeneralPage(kApplyAtCreation);
    created_ = true;
    return true;
}

// The captions and the Up, Down and Clear buttons may be absent from the layout; OK, Cancel and
// the list may not, and without one of them the result is false.
bool CustomizeGeneralPanelDialog::FindControls(wxWindow* panel) {
    TextsApp& texts = app_->texts;
    for (const auto& [name, row] :
         {std::pair{"CUSTOMIZEGENERALPANEL_LBL_INFO", text::L10N_CUSTOMIZEGENERALPANEL_LBL_INFO},
          std::pair{"CUSTOMIZEGENERALPANEL_GRP_FEATURES", text::L10N_CUSTOMIZEGENERALPANEL_GRP_FEATURES}}) {
        wxWindow* window = panel->FindWindow(name);
        if (window == nullptr) continue;
        texts.SetWindowLabel(window, static_cast<std::uint64_t>(row));
        RelayoutWindow(window);
    }
    upButton_ = FindNamed<wxButton>(panel, "CUSTOMIZEGENERALPANEL_BTN_UP");
    downButton_ = FindNamed<wxButton>(panel, "CUSTOMIZEGENERALPANEL_BTN_DOWN");
    clearButton_ = FindNamed<wxButton>(panel, "CUSTOMIZEGENERALPANEL_BTN_CLEAR");
    texts.SetWindowLabel(upButton_, text::L10N_CUSTOMIZEGENERALPANEL_BTN_UP);
    texts.SetWindowLabel(downButton_, text::L10N_CUSTOMIZEGENERALPANEL_BTN_DOWN);
    texts.SetWindowLabel(clearButton_, text::L10N_CUSTOMIZEGENERALPANEL_BTN_CLEAR);
    if (upButton_ != nullptr) upButton_->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnUp, this);
    if (downButton_ != nullptr) downButton_->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnDown, this);
    if (clearButton_ != nullptr) clearButton_->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnClearAll, this);
    okButton_ = ObjectAs<wxButton>(panel->FindWindow(wxID_OK));
    cancelButton_ = ObjectAs<wxButton>(panel->FindWindow(wxID_CANCEL));
    if (okButton_ == nullptr || cancelButton_ == nullptr) return false;
    okButton_->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnOk, this);
    cancelButton_->Bind(wxEVT_BUTTON, &CustomizeGeneralPanelDialog::OnCancel, this);
    texts.SetWindowLabel(okButton_, text::L10N_CUSTOMPAPER_BTN_OK);
    texts.SetWindowLabel(cancelButton_, text::L10N_CUSTOMPAPER_BTN_CANCEL);
    // OnClose does not skip the event, so the default wxDialog close handling does not run and
    // closing takes the same path as Cancel.
    Bind(wxEVT_CLOSE_WINDOW, &CustomizeGeneralPanelDialog::OnClose, this);
    list_ = FindNamed<PdCcListCtrl>(panel, "CUSTOMIZEGENERALPANEL_LIST_FEATURES");
    return list_ != nullptr;
}

// Three fixed columns: the groups' expanders, the check boxes and the
// names, which take the rest of the list's width; a header that does not
// sort, and no grid.
void CustomizeGeneralPanelDialog::SetUpList() {
    groupColumn_ = list_->AppendColumn(wxString());
    showColumn_ = list_->AppendColumn(app_->texts.GetText(text::L10N_CUSTOMIZEGENERALPANEL_LIST_FEATURES_SHOW));
    nameColumn_ = list_->AppendColumn(wxString());
    list_->SetSelectionMode(DwCcListSelectionMode::Single);
    list_->SetLastColumnStretch(true);
    list_->SetHeaderSortEnabled(false);
    list_->SetGridLines(false);
    for (const int column : {groupColumn_, showColumn_, nameColumn_}) list_->SetColumnFixedWidth(column);
    list_->SetColumnLabel(groupColumn_, kGroupColumnLabel);
    list_->FitAllColumns();
    list_->Bind(EVT_DWCC_LIST_SELECTION_CHANGED, &CustomizeGeneralPanelDialog::OnSelectionChanged, this);
    list_->Bind(EVT_DWCC_LIST_CHECK_TOGGLED, &CustomizeGeneralPanelDialog::OnCheckToggled, this);
}

// Takes the first page that implements CustomizableGeneralPage; a row with a null page fails the
// cast and is passed over. The same object is kept under two types, one for the feature calls and
// one for its window geometry.
bool CustomizeGeneralPanelDialog::FindGeneralPage() {
    for (PageEntry& row : mainDialog_->Pages()) {
        auto* general = dynamic_cast<CustomizableGeneralPage*>(row.page);
        if (general == nullptr) continue;
        generalPage_ = general;
        generalWindow_ = row.page;
        return true;
    }
    return false;
}

// With nothing saved, the defaults are ticked instead, so the dialog starts from what the page
// shows. Features outside the current list are numbered from its size on: with three current
// features, the first other one gets position 3 and the next 4, which places them after the
// existing choice when ticked later.
void CustomizeGeneralPanelDialog::FillList() {
    FeatureList current = generalPage_->SavedFeatures();
    if (current.empty()) current = generalPage_->DefaultFeatures();
    std::uint64_t next = current.size();
    for (PageEntry& row : mainDialog_->Pages()) {
        if (row.page == nullptr || row.button == nullptr) continue;
        // A page whose button is hidden is left out unless it says that it offers its features
        // without one.
        if (!row.button->IsShown() && !row.page->OffersFeaturesWithoutButton()) continue;
        AppendPageGroup(row, current, next);
    }
}

// Adds a heading row and the page's features below it; a page that lists none gets no heading.
// `next` is shared across the pages, so positions go on counting from one group to the next.
void CustomizeGeneralPanelDialog::AppendPageGroup(PageEntry& row, const FeatureList& current, std::uint64_t& next) {
    FeatureList features;
    row.page->ListFeatures(features, kListedFlags);
    if (features.empty()) return;
    // The null data marks this as a group row, which RowData's callers rely on.
    const int group = list_->AppendRow(nullptr);
    if (group < 0) return;
    list_->SetCellText(group, groupColumn_, app_->texts.GetText(static_cast<std::uint64_t>(row.labelRow)));
    list_->SetCellKind(group, groupColumn_, DwCcListCellKind::Expander);
    // The expander's checked state means expanded, as OnGroupToggled reads it; the rows below
    // start out visible.
    list_->SetCellChecked(group, groupColumn_, true);
    list_->DisableRow(group);
    for (const FeatureEntry& feature : features) {
        const auto found = std::find_if(current.begin(), current.end(), [&feature](const FeatureEntry& entry) {
            return entry.featureId == feature.featureId;
        });
        auto data = std::make_unique<FeatureRowData>();
        data->panel = feature.panel;
        data->featureId = feature.featureId;
        // A current feature gets its index in the current list, so a feature offered by two pages
        // has the same position in both rows.
        data->position = found != current.end() ? static_cast<std::uint64_t>(found - current.begin()) : next;
        const int added = list_->AppendRow(data.get());
        // When the row could not be added, the data is freed here and `next` stays as it was, so
        // no position is used up.
        if (added < 0) continue;
        // Moving the pointer leaves the data at its address, so the pointer given to the list
        // stays valid even when the vector grows.
        rowData_.push_back(std::move(data));
        list_->SetCellKind(added, showColumn_, DwCcListCellKind::CheckBox);
        const std::int64_t label = settings::GetOptionTextRow(nullptr, feature.featureId);
        // A feature without a text row keeps an empty name but can still be ticked.
        if (label >= 0) list_->SetCellText(added, nameColumn_, app_->texts.GetText(static_cast<std::uint64_t>(label)));
        if (found != current.end()) list_->SetCellChecked(added, showColumn_, true);
        if (found == current.end()) ++next;
    }
}

// At least 250 pixels wide and as high as the general page, beside the
// page on its left, or on its right when the left lies off its screen.
void CustomizeGeneralPanelDialog::SizeAndPlace() {
    const wxSize pageClient = generalWindow_->GetClientSize();
    SetMinSize(wxDefaultSize);
    const int fitted = GetSizer()->ComputeFittingWindowSize(this).GetWidth();
    SetMinSize(wxSize(std::max(fitted, kMinimumWidth), pageClient.GetHeight()));
    Layout();
    SetSize(GetEffectiveMinSize());
    Layout();
    const wxPoint page = generalWindow_->GetScreenPosition();
    // When the page lies on no display, the first one is used for the width.
    const int screenWidth = wxDisplay(wxDisplay::GetFromWindow(generalWindow_) == wxNOT_FOUND
                                          ? 0u
                                          : static_cast<unsigned>(wxDisplay::GetFromWindow(generalWindow_)))
                                .GetGeometry()
                                .GetWidth();
    int x = page.x - GetSize().GetWidth();
    // Compares which screen-width strip each left edge falls in. With a width of 1920, a page at
    // 2000 and a dialog 250 wide, x is 1750: strip 0 against strip 1, so the dialog goes to the
    // right. The sign test is needed because integer division rounds towards zero: -150 / 1920 is
    // 0, the same strip as a page at 100. The width test also prevents a division by zero.
    if ((screenWidth > 1 && x / screenWidth != page.x / screenWidth) || ((x < 0) != (page.x < 0)))
        x = page.x + pageClient.GetWidth() + kGapToPage;
    Move(x, page.y);
}

// The cast holds because AppendPageGroup gives the list nothing but FeatureRowData pointers or
// null.
FeatureRowData* CustomizeGeneralPanelDialog::RowData(int row) const {
    return list_ != nullptr ? static_cast<FeatureRowData*>(list_->GetRowData(row)) : nullptr;
}

// The cell kind is tested first because a group row has no check box in this column. The list must
// exist.
bool CustomizeGeneralPanelDialog::IsChosen(int row) const {
    return list_->GetCellKind(row, showColumn_) == DwCcListCellKind::CheckBox && list_->IsCellChecked(row, showColumn_);
}

// Collects the ticked rows, orders them by position and hands them over according to the mode.
// Does nothing until both the page and the list are known.
void CustomizeGeneralPanelDialog::ApplyToGeneralPage(int mode) {
    if (generalPage_ == nullptr || list_ == nullptr) return;
    if (mode == kApplyCancel) {
        // Previews store nothing, so rebuilding from the saved list is enough to undo them.
        generalPage_->RebuildSavedFeatures();
        return;
    }
    std::vector<const FeatureRowData*> chosen;
    const int rows = list_->GetRowCount(DwCcListRowSet::All);
    for (int row = 0; row < rows; ++row) {
        const FeatureRowData* data = RowData(row);
        if (data == nullptr || data->duplicate || !IsChosen(row)) continue;
        // FillList ticks all rows of a current feature without marking duplicates, so the same
        // feature can turn up twice here; the first row in list order counts.
        const bool taken = std::any_of(chosen.begin(), chosen.end(), [data](const FeatureRowData* other) {
            return other->featureId == data->featureId;
        });
        if (!taken) chosen.push_back(data);
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const FeatureRowData* a, const FeatureRowData* b) { return a->position < b->position; });
    FeatureList candidate;
    for (const FeatureRowData* data : chosen) candidate.emplace_back(data->panel, data->featureId);
    if (mode == kApplyAtCreation && candidate.empty()) return;
    // A choice equal to the defaults is handed over as an empty list, which the page takes as the
    // defaults. At creation this leads to the return below, so opening the dialog on the defaults
    // rebuilds nothing. A preview keeps the list as it is, because there an empty one would show
    // no features.
    if ((mode == kApplyAtCreation || mode == kApplyOk) && candidate == generalPage_->DefaultFeatures())
        candidate.clear();
    if (mode == kApplyAtCreation && candidate.empty()) return;
    FeatureList leftOut;
    generalPage_->RebuildChosenFeatures(candidate, mode == kApplyPreview, &leftOut);
    DwCcListCtrlUpdateGuard batch(list_);
    for (int row = 0; row < rows; ++row) {
        const FeatureRowData* data = RowData(row);
        if (data == nullptr) continue;
        const bool missing =
            std::find(leftOut.begin(), leftOut.end(), FeatureEntry(data->panel, data->featureId)) != leftOut.end();
        // The null colour takes the red off rows that fit again after an edit.
        list_->SetRowTextColour(row, missing ? *wxRED : wxNullColour);
    }
}

// Edits.

FeatureRowData* CustomizeGeneralPanelDialog::FindPrimaryRow(FeatureRowData* data) const {
    // A row that is no duplicate, or null, is its own answer. A duplicate leads to the row of the
    // same feature that holds the position in use, or to null when there is none.
    if (data == nullptr || !data->duplicate) return data;
    const int rows = list_->GetRowCount(DwCcListRowSet::All);
    for (int row = 0; row < rows; ++row) {
        FeatureRowData* other = RowData(row);
        if (other != nullptr && !other->duplicate && other->featureId == data->featureId) return other;
    }
    return nullptr;
}

FeatureRowData* CustomizeGeneralPanelDialog::FindPreviousChosen(const FeatureRowData* data) const {
    return FindNearestChosen(data, false);
}

FeatureRowData* CustomizeGeneralPanelDialog::FindNextChosen(const FeatureRowData* data) const {
    return FindNearestChosen(data, true);
}

// Among the chosen primary rows, the one whose position is nearest to the
// data's on that side.
FeatureRowData* CustomizeGeneralPanelDialog::FindNearestChosen(const FeatureRowData* data, bool after) const {
    // True when a lies further out than b on the wrong side for the search's start and nearer side
    // for its end: with data at 5 and rows at 9 and 7, searching after it takes 9 first, then
    // replaces it by 7, since 9 > 7. The comparison is strict, so a row with the same position is
    // no neighbour. `data` must not be null.
    const auto before = [after](std::uint64_t a, std::uint64_t b) { return after ? a > b : a < b; };
    FeatureRowData* best = nullptr;
    const int rows = list_->GetRowCount(DwCcListRowSet::All);
    for (int row = 0; row < rows; ++row) {
        FeatureRowData* other = RowData(row);
        if (other == nullptr || other == data || other->duplicate || !IsChosen(row)) continue;
        if (before(other->position, data->position) && (best == nullptr || before(best->position, other->position)))
            best = other;
    }
    return best;
}

// Gives the first selected row's primary data, while `selectedRow` receives the row actually
// selected, which may be a duplicate. It is written only when something is selected.
FeatureRowData* CustomizeGeneralPanelDialog::SelectedPrimary(int* selectedRow) const {
    std::vector<int> selected;
    if (list_ == nullptr || list_->GetSelectedRows(selected) == 0 || selected.empty()) return nullptr;
    if (selectedRow != nullptr) *selectedRow = selected.front();
    return FindPrimaryRow(RowData(selected.front()));
}

void CustomizeGeneralPanelDialog::UpdateUpDownButtons() {
    int row = -1;
    FeatureRowData* primary = SelectedPrimary(&row);
    // The selected row can stand in for its primary, because OnFeatureToggled ticks all rows of a
    // feature together.
    const bool chosen = primary != nullptr && IsChosen(row);
    EnableWindowIfChanged(upButton_, chosen && FindPreviousChosen(primary) != nullptr);
    EnableWindowIfChanged(downButton_, chosen && FindNextChosen(primary) != nullptr);
}

void CustomizeGeneralPanelDialog::FinishEdit() {
    UpdateUpDownButtons();
    ApplyToGeneralPage(kApplyPreview);
}

void CustomizeGeneralPanelDialog::OnUp(wxCommandEvent& /*event*/) { MoveSelected(false); }

void CustomizeGeneralPanelDialog::OnDown(wxCommandEvent& /*event*/) { MoveSelected(true); }

// The selected feature takes the place of the chosen one before (or after)
// it; the features between move one place towards where it was.
void CustomizeGeneralPanelDialog::MoveSelected(bool down) {
    if (list_ == nullptr || generalPage_ == nullptr) return;
    FeatureRowData* moved = SelectedPrimary(nullptr);
    const FeatureRowData* neighbour = moved != nullptr ? FindNearestChosen(moved, down) : nullptr;
    if (neighbour == nullptr) return;
    const std::uint64_t old = moved->position;
    const std::uint64_t target = neighbour->position;
    for (const std::unique_ptr<FeatureRowData>& data : rowData_) {
        if (data.get() == moved) continue;
        if (down && data->position > old && data->position <= target) --data->position;
        if (!down && data->position >= target && data->position < old) ++data->position;
    }
    moved->position = target;
    FinishEdit();
}

// Numbers the feature rows afresh in list order, skipping group rows, so features ticked
// afterwards appear in the order listed until they are moved. The preview then shows an empty
// choice.
void CustomizeGeneralPanelDialog::OnClearAll(wxCommandEvent& /*event*/) {
    if (list_ == nullptr || generalPage_ == nullptr) return;
    std::uint64_t position = 0;
    const int rows = list_->GetRowCount(DwCcListRowSet::All);
    for (int row = 0; row < rows; ++row) {
        FeatureRowData* data = RowData(row);
        if (data == nullptr) continue;
        data->position = position++;
        data->duplicate = false;
        list_->SetCellChecked(row, showColumn_, false);
    }
    FinishEdit();
}

void CustomizeGeneralPanelDialog::OnSelectionChanged(wxCommandEvent& event) {
    event.Skip();
    UpdateUpDownButtons();
}

// Both kinds of toggle arrive here and the column tells them apart. The buttons are updated last,
// since a tick changes which neighbours count as chosen.
void CustomizeGeneralPanelDialog::OnCheckToggled(DwCcListCtrlEvent& event) {
    event.Skip();
    const int row = static_cast<int>(event.GetRow());
    if (row < 0 || list_ == nullptr || generalPage_ == nullptr) return;
    const int column = static_cast<int>(event.GetColumn());
    if (column == showColumn_) OnFeatureToggled(row);
    if (column == groupColumn_) OnGroupToggled(row, column);
    UpdateUpDownButtons();
}

// A feature listed by several pages is chosen in all its rows at once; the
// rows after the first are its duplicates.
void CustomizeGeneralPanelDialog::OnFeatureToggled(int row) {
    FeatureRowData* toggled = RowData(row);
    if (toggled == nullptr) return;
    const bool ticked = list_->IsCellChecked(row, showColumn_);
    // The row the user toggles is the one that keeps the position in use, even when it stands
    // below another row of the same feature. Unticking clears the mark on all of them, so any of
    // them can take that part next time.
    if (!ticked) toggled->duplicate = false;
    const int rows = list_->GetRowCount(DwCcListRowSet::All);
    for (int other = 0; other < rows; ++other) {
        FeatureRowData* data = RowData(other);
        if (data == nullptr || data == toggled || data->featureId != toggled->featureId) continue;
        list_->SetCellChecked(other, showColumn_, ticked);
        data->duplicate = ticked;
    }
    ApplyToGeneralPage(kApplyPreview);
}

// Shows or hides the rows below the group, stopping at the next row whose expander is in the same
// column or further left. Ticks and positions stay untouched, so collapsing does not change the
// choice.
void CustomizeGeneralPanelDialog::OnGroupToggled(int row, int column) {
    if (RowData(row) != nullptr) return;
    const bool expanded = list_->IsCellChecked(row, column);
    DwCcListCtrlUpdateGuard batch(list_);
    const int rows = list_->GetRowCount(DwCcListRowSet::All);
    for (int following = row + 1; following < rows; ++following) {
        const int expander = list_->FindExpanderColumn(following);
        if (expander >= 0 && expander <= column) break;
        list_->ShowRow(following, expanded);
    }
}

void CustomizeGeneralPanelDialog::OnOk(wxCommandEvent& /*event*/) { End(wxID_OK, kApplyOk); }

void CustomizeGeneralPanelDialog::OnCancel(wxCommandEvent& /*event*/) { End(wxID_CANCEL, kApplyCancel); }

void CustomizeGeneralPanelDialog::OnClose(wxCloseEvent& /*event*/) { End(wxID_CANCEL, kApplyCancel); }

// EndModal only asks the modal loop to stop; ShowModal returns after this handler has finished.
// The choice is therefore applied while the list and its row data still exist, before the caller
// destroys the dialog.
void CustomizeGeneralPanelDialog::End(int result, int mode) {
    if (IsModal()) EndModal(result);
    ApplyToGeneralPage(mode);
}

}  // namespace kestrum
