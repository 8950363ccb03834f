// The tab insertion page's controls, its handlers and the preview of the
// selected tab.
#include "ui/pages/tabs/tabs_pps_panel.h"

#include <wx/dcclient.h>

#include <algorithm>

#include "settings/defaults/field_defaults.h"
#include "settings/lists/finishing_predicates.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "settings/util/wide_text.h"
#include "tab/tab_drawing.h"
#include "tab/tab_set_values.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/controls/text/refusal_beep.h"
#include "ui/pages/finishing/finishing_page_parts.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/framework/window_group.h"
#include "ui/pages/tabs/tabs_pps_edits.h"

namespace kestrum {

// Keeps a working list of tab entries in step with a list box and a set of editing controls. A
// change handler reads the selected rows, applies an edit to the model, sets the list's row count,
// commits to the record through the change engine, then reselects and refreshes the controls. A
// refused commit puts the record's list back into the model, so entry pointers gathered earlier
// must not be used after it. Programmatic selection does not run the selection handler, so code
// that changes the selection refreshes the controls itself where they must follow.
wxIMPLEMENT_DYNAMIC_CLASS(TabsPpsPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;
using settings::EnumEntry;
using settings::EnumTable;

// N is deduced from the array, so the table's entry count follows the array when a choice is added
// or removed.
template <std::size_t N>
constexpr EnumTable MakeTable(std::int64_t labelRow, const EnumEntry (&entries)[N]) {
    return EnumTable{nullptr, labelRow, static_cast<std::uint32_t>(N), 0, entries};
}

// The page's four choices; the item index is the value.
constexpr EnumEntry kPageModeEntries[] = {
    {text::L10N_OPT_PAGEMODE_TAB, "Tab", nullptr},
    {text::L10N_OPT_PAGEMODE_NOTAB, "NoTab", nullptr},
};
// Order matters, because the position is the stored mode: Off is 0, Before is 1 and After is 2.
constexpr EnumEntry kInsertEntries[] = {
    {text::L10N_OPT_INSERT_OFF, "Off", nullptr},
    {text::L10N_OPT_INSERT_BEFORE, "Before", nullptr},
    {text::L10N_OPT_INSERT_AFTER, "After", nullptr},
};
// Tab1 gets key 0 and Tab2 key 1, the same numbers that TabCountOf and GetTabSetLabel test for.
constexpr EnumEntry kTabTypeEntries[] = {
    {text::L10N_OPT_TABTYPE_TAB1, "Tab1", nullptr},
    {text::L10N_OPT_TABTYPE_TAB2, "Tab2", nullptr},
};
// The tab numbers follow "Auto" when the shown rows share a tab set.
constexpr EnumEntry kTabPositionEntries[] = {
    {text::L10N_OPT_TABPOSITION_PREVIOUSPAGE, "PreviousPage", nullptr},
};
constexpr EnumTable kPageModeValues = MakeTable(text::L10N_LBL_PAGEMODE, kPageModeEntries);
constexpr EnumTable kInsertValues = MakeTable(text::L10N_LBL_INSERT, kInsertEntries);
constexpr EnumTable kTabTypeValues = MakeTable(text::L10N_LBL_TABTYPE, kTabTypeEntries);
constexpr EnumTable kTabPositionValues = MakeTable(text::L10N_LBL_TABPOSITION, kTabPositionEntries);

// The group box and the headings, which belong to no single input control. The labels of the input
// controls get their text in the SetUp methods, where each is tied to its control.
constexpr WindowLabel kLabels[] = {
    {"TABSPPS_GRP_TABSPERPAGESETTINGS", text::L10N_TABSPPS_GRP_TABSPERPAGESETTINGS},
    {"TABSPPS_LBL_PAGE", text::L10N_TABSPPS_LBL_PAGE},
    {"TABSPPS_LBL_TAB1", text::L10N_TABSPPS_LBL_TAB1},
    {"TABSPPS_LBL_TAB2", text::L10N_TABSPPS_LBL_TAB2},
};

// The sample shown when the selection has no one tab to show: a 40.3 mm
// centred tab on Letter tab paper.
constexpr std::int32_t kSamplePageSizeId = 31;
// The sample's height is given in this unit: 403000 / 10000 = 40.3 mm. The tab set values use
// kTabSetUnit instead, where the same height would be 403, so each height must be passed to
// DrawTab with its own unit.
constexpr std::uint32_t kRecordUnit = 10000;
constexpr std::uint32_t kSampleTabHeight = 403000;
constexpr double kSampleLineSpacing = 1.2;
constexpr double kSampleFontSize = 12.0;
// The unit of the tab set values (tenths of a millimetre).
constexpr std::uint32_t kTabSetUnit = 10;

// Key-down events carry the upper-case code for a letter whatever the Shift state, so this one
// constant covers Ctrl+A.
constexpr int kCtrlAKey = 'A';

// The key of the choice's selected item; nothing when none is selected.
std::optional<std::uint8_t> SelectedKey(const PdCcChoice* choice) {
    // Key 0 is a real choice (Tab, Off, Tab1), so "nothing selected" has to be a separate state
    // and cannot be signalled by 0.
    if (choice == nullptr || choice->GetSelection() < 0) return std::nullopt;
    return static_cast<std::uint8_t>(choice->GetItemKey(choice->GetSelection()));
}

void SelectKeyQuietly(PdCcChoice* choice, const std::optional<std::uint8_t>& key) {
    // An empty key clears the selection, which is how a choice shows that the selected rows differ
    // or that there are none.
    if (choice != nullptr) choice->SetSelection(key ? choice->FindItemByKey(*key) : wxNOT_FOUND);
}

void ShowSpinValue(PdCcSpinCtrl* spin, const std::optional<std::int32_t>& value) {
    if (spin == nullptr) return;
    if (value) {
        spin->ChangeValue(*value);
    } else {
        // Blank rather than a number, so that differing rows are not shown as sharing a value.
        spin->ClearText();
    }
}

// Gives a spin its range and starts it at the lower bound, so it holds a valid number before any
// row is selected.
void SetUpCountSpin(PdCcSpinCtrl* spin, std::int32_t minimum, std::int32_t maximum) {
    if (spin == nullptr) return;
    option_bindings_detail::SetSpinScale(*spin, false, SpinSetup{.minimum = minimum, .maximum = maximum});
    spin->ChangeValue(minimum);
}

// How many positions a tab set offers. A set other than 0 or 1 counts as having one tab, so the
// position list would then offer just "1 / 1".
std::uint16_t TabCountOf(const settings::CoreData& record, std::uint8_t tabSet) {
    if (tabSet == 0) return settings::Get<field::Tab1NumOfTabs>(record);
    if (tabSet == 1) return settings::Get<field::Tab2NumOfTabs>(record);
    return 1;
}

}  // namespace

const wxString& TabsPpsPanel::GetPanelName() const {
    static const wxString key = "TABSPPS";
    return key;
}

wxWindow* TabsPpsPanel::GetTabSetLabel(int tabSet) const {
    if (tabSet == 0) return tab1Heading_;
    if (tabSet == 1) return tab2Heading_;
    return nullptr;
}

// Answers for the rows selected in the list at the time of the call, not for the selection
// remembered when the page was left.
bool TabsPpsPanel::GetSelectedEntries(settings::PageExceptionList& out) {
    return model_.GetSelectedEntries(SelectedRows(), out);
}

std::vector<int> TabsPpsPanel::SelectedRows() const {
    std::vector<int> rows;
    if (list_ == nullptr) return rows;
    unsigned long cookie = 0;
    for (int row = list_->GetFirstSelected(cookie); row != wxNOT_FOUND; row = list_->GetNextSelected(cookie))
        rows.push_back(row);
    // SummariseRows requires ascending rows, and DeleteSelectedRows takes the first element as the
    // topmost selected row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The order counts. FindControls fills the pointers that the later steps use, and ReloadEntries
// must fill the model before SetUpSections reads the section pages from it.
void TabsPpsPanel::CreateControls() {
    Base4Panels::CreateControls();
    FindControls();
    SetUpCurrentPage();
    SetUpList();
    ReloadEntries();
    SetUpSections();
    SetUpButtons();
    SetUpEditingControls();
    SetUpPreview();
    SetUpLabels();
}

// A control that is not found leaves a null pointer. The other methods therefore test the pointers
// they dereference, and the page goes on working with the controls it has.
void TabsPpsPanel::FindControls() {
    currentPage_ = FindPageWindow<PdCcSpinCtrl>(*this, "TABSPPS_SPIN_CURRENTPAGE");
    pageMode_ = FindPageWindow<PdCcChoice>(*this, "TABSPPS_CH_PAGEMODE");
    insert_ = FindPageWindow<PdCcChoice>(*this, "TABSPPS_CH_INSERT");
    insertions_ = FindPageWindow<PdCcSpinCtrl>(*this, "TABSPPS_SPIN_INSERTIONS");
    tabType_ = FindPageWindow<PdCcChoice>(*this, "TABSPPS_CH_TABTYPE");
    tabPosition_ = FindPageWindow<PdCcChoice>(*this, "TABSPPS_CH_TABPOSITION");
    tabText_ = FindPageWindow<PdCcTextCtrl>(*this, "TABSPPS_TXT_TABTEXT");
    sections_ = FindPageWindow<PdCcTextCtrl>(*this, "TABSPPS_TXT_SECTIONS");
    list_ = FindPageWindow<PdCcTabListBox>(*this, "TABSPPS_LIST_TABTREE");
    preview_ = FindPageWindow<PdCcParentDrawnPanel>(*this, "TABSPPS_IMG_TABPREVIEW");
    update_ = FindPageWindow<wxButton>(*this, "TABSPPS_BTN_UPDATE");
    delete_ = FindPageWindow<wxButton>(*this, "TABSPPS_BTN_DELETE");
    pageHeading_ = FindLabel("PAGE");
    tab1Heading_ = FindLabel("TAB1");
    tab2Heading_ = FindLabel("TAB2");
}

// Skips a null control, so callers can connect handlers without testing first. It is a template
// because the spins, choices and text boxes are different types with the same connect method.
template <class Control>
void TabsPpsPanel::ConnectChange(Control* control, void (TabsPpsPanel::*handler)(wxEvent&)) {
    if (control != nullptr) control->ConnectChangeHandler(MakeMemberCallback<TabsPpsPanel, wxEvent&>(this, handler));
}

void TabsPpsPanel::SetUpCurrentPage() {
    if (currentPage_ == nullptr) return;
    SetUpCountSpin(currentPage_, 1, kLastTabPage);
    currentPage_->SetLabelWindowText(FindLabel("CURRENTPAGE"), App() ? &App()->texts : nullptr,
                                     text::L10N_LBL_CURRENTPAGE);
    ConnectChange(currentPage_, &TabsPpsPanel::OnCurrentPageChanged);
}

// The key handler sees the keys before the list does, so it has to skip those it does not use or
// the list would lose its own navigation.
void TabsPpsPanel::SetUpList() {
    if (list_ == nullptr) return;
    list_->Bind(wxEVT_KEY_DOWN, &TabsPpsPanel::OnTreeKeyDown, this);
    list_->Bind(wxEVT_LISTBOX, &TabsPpsPanel::OnTreeSelectionChanged, this);
    list_->Bind(wxEVT_LISTBOX_DCLICK, &TabsPpsPanel::OnTreeDoubleClicked, this);
}

void TabsPpsPanel::SetUpSections() {
    if (sections_ == nullptr) return;
    if (const wxValidator* validator = GetSharedTextValidator(kPageListKind)) sections_->SetValidator(*validator);
    sections_->SetMaxLength(kMaxSectionsTextLength);
    settings::PageRangeList pages;
    model_.CollectSectionPages(pages);
    sections_->SetText(wxString::FromUTF8(settings::FormatPageRanges(pages)), false);
    if (PageApp* app = App())
        sections_->SetLinkedWindowText(FindLabel("SECTIONS"), &app->texts, text::L10N_TABSPPS_LBL_SECTIONS);
}

void TabsPpsPanel::SetUpButtons() {
    PageApp* app = App();
    if (update_ != nullptr) {
        if (app != nullptr) app->texts.SetWindowLabel(update_, text::L10N_TABSPPS_BTN_UPDATE);
        update_->Bind(wxEVT_BUTTON, &TabsPpsPanel::OnUpdateClicked, this);
    }
    if (delete_ != nullptr) {
        if (app != nullptr) app->texts.SetWindowLabel(delete_, text::L10N_TABSPPS_BTN_DELETE);
        delete_->Bind(wxEVT_BUTTON, &TabsPpsPanel::OnDeleteClicked, this);
    }
}

void TabsPpsPanel::SetUpEditingControls() {
    TextsApp* texts = App() ? &App()->texts : nullptr;
    const std::pair<PdCcChoice*, const EnumTable*> choices[] = {{pageMode_, &kPageModeValues},
                                                                {insert_, &kInsertValues},
                                                                {tabType_, &kTabTypeValues},
                                                                {tabPosition_, &kTabPositionValues}};
    for (const auto& [choice, table] : choices) {
        if (choice == nullptr) continue;
        choice->FillFromEnumTable(*table, texts, 0);
        // The label's name is the last part of the control's name: "TABSPPS_CH_PAGEMODE" gives
        // "PAGEMODE". Renaming one of these choices therefore also changes which label is looked
        // up.
        choice->SetLabelWindowText(FindLabel(choice->GetName().AfterLast('_')), texts,
                                   static_cast<std::uint64_t>(table->labelTextId));
    }
    ConnectChange(pageMode_, &TabsPpsPanel::OnPageModeChanged);
    ConnectChange(insert_, &TabsPpsPanel::OnInsertChanged);
    ConnectChange(tabType_, &TabsPpsPanel::OnTabTypeChanged);
    ConnectChange(tabPosition_, &TabsPpsPanel::OnTabPositionChanged);
    if (insertions_ != nullptr) {
        SetUpCountSpin(insertions_, kMinInsertions, kMaxInsertions);
        insertions_->SetLabelWindowText(FindLabel("INSERTIONS"), texts, text::L10N_LBL_INSERTIONS);
        ConnectChange(insertions_, &TabsPpsPanel::OnInsertionsChanged);
    }
    if (tabText_ != nullptr) {
        tabText_->SetMinLength(0);
        tabText_->SetMaxLength(kMaxTabTextLength);
        if (texts != nullptr) tabText_->SetLinkedWindowText(FindLabel("TABTEXT"), texts, text::L10N_LBL_TABTEXT);
        ConnectChange(tabText_, &TabsPpsPanel::OnTabTextChanged);
    }
}

void TabsPpsPanel::SetUpPreview() { BindPaintHandler(this, preview_, &TabsPpsPanel::OnPaintPreview); }

void TabsPpsPanel::SetUpLabels() { SetWindowLabels(*this, kLabels); }

void TabsPpsPanel::OnPageLeave() {
    // The model can turn the remembered rows back into row numbers later, which OnPageShow relies
    // on when the list was reloaded in between.
    model_.RememberSelection(SelectedRows());
    Base4Panels::OnPageLeave();
}

// Reloads first, because the record may have changed while another page was shown, and only then
// restores the selection against the new rows. If the model has no selection change noted, the
// trays page's selection is applied as well. The controls are refreshed last, so they show the
// final selection.
void TabsPpsPanel::OnPageShow(bool firstTime) {
    Base4Panels::OnPageShow(firstTime);
    ReloadEntries();
    if (list_ != nullptr) {
        list_->Freeze();
        list_->DeselectAll();
        if (App() != nullptr && settings::TabInsertionPossible(App()->live.LiveSettings()) &&
            !model_.RememberedSelection().empty())
            SelectRows(model_.RowsOf(model_.RememberedSelection()));
        list_->Thaw();
    }
    if (!model_.SelectionChanged()) SyncSelectionFromTraysPps();
    RefreshControls();
    UpdateEnabling();
}

void TabsPpsPanel::OnSettingsLoaded(bool defaultsLoaded) {
    Base4Panels::OnSettingsLoaded(defaultsLoaded);
    ReloadEntries();
    RefreshControls();
    RepaintPreview();
    UpdateEnabling();
}

// The model is reloaded first, since the row count and the sections text are both derived from it.
// Without an app the model keeps its entries, and the views are still brought in line with them.
void TabsPpsPanel::ReloadEntries() {
    if (PageApp* app = App()) model_.ReloadEntries(app->live.LiveSettings());
    SetRowCount(model_.RowCount());
    RepaintPreview();
    RewriteSectionsText();
}

// Writes the working list to the record and tells whether it was kept. False also comes back when
// there is no list or app, and then without a beep. After false, entry pointers and row numbers
// taken before the call may no longer fit the model.
bool TabsPpsPanel::CommitEntries() {
    PageApp* app = App();
    if (list_ == nullptr || app == nullptr) return false;
    ChangeEngine& engine = app->changes.Changes();
    const bool stored = model_.CommitEntries(engine.Live(), [&engine](rules::PageSpecificTraysBytes bytes) {
        engine.UserSetPageSpecificTrays(reinterpret_cast<const char*>(bytes.data()));
    });
    // Needed on both outcomes: a refusal restores the record's list, which can have another
    // length. If an edit took the list from 10 rows to 8 and was refused, this sets it back to 10.
    SetRowCount(model_.RowCount());
    if (stored) return true;
    // The edit was not kept: the model went back to the record's list.
    list_->Refresh();
    RewriteSectionsText();
    RefreshControls();
    BeepRefusal();
    return false;
}

void TabsPpsPanel::SetRowCount(unsigned count) {
    if (list_ == nullptr) return;
    list_->Freeze();
    // The selection is dropped only when the count changes, because the old row numbers may then
    // mean other rows. With an equal count it stays, so edits such as a new tab number need not
    // reselect.
    if (list_->GetItemCount() != count) {
        list_->SetItemCount(count);
        list_->DeselectAll();
    }
    if (PageApp* app = App()) list_->SetTabsPrintable(settings::TabInsertionPossible(app->live.LiveSettings()));
    list_->Thaw();
    // Row contents can change while the count stays the same, so the repaint is not tied to the
    // count.
    list_->Refresh();
}

// Adds to the current selection and does not clear it; callers that want just these rows call
// DeselectAll first. Rows outside the list's own item count are ignored, so SetRowCount must run
// before this when the model has grown.
void TabsPpsPanel::SelectRows(const std::vector<int>& rows) {
    if (list_ == nullptr) return;
    for (int row : rows)
        if (row >= 0 && static_cast<std::size_t>(row) < list_->GetItemCount()) list_->Select(row, true);
}

// The pointers must belong to the model's current list. The entries' page rows are selected, so a
// selection that held sheet rows moves to the pages owning them.
void TabsPpsPanel::ReselectEntries(const std::vector<settings::PageException*>& entries) {
    if (list_ == nullptr) return;
    list_->Freeze();
    list_->DeselectAll();
    SelectRows(model_.PageRowsOf(entries));
    list_->Thaw();
}

void TabsPpsPanel::RewriteSectionsText() {
    if (sections_ != nullptr) sections_->SetTextChecked(wxString::FromUTF8(NormalisedSectionsText(model_)));
}

void TabsPpsPanel::RepaintPreview() {
    if (preview_ != nullptr) preview_->Refresh();
}

bool TabsPpsPanel::TabImageShiftOn() const {
    return App() != nullptr && settings::Get<field::TabImageShift>(App()->live.LiveSettings()) == 1;
}

// Covers the parts that depend on the job and not on the selection: they are usable only when the
// dialog is not read-only and both Layout and NUpCount are 0. RefreshControls handles the controls
// that depend on the selected rows.
void TabsPpsPanel::UpdateEnabling() {
    PageApp* app = App();
    if (app == nullptr) return;
    const settings::CoreData& record = app->live.LiveSettings();
    const bool editable = app->identity.ReadOnly() == 0 && settings::Get<field::Layout>(record) == 0 &&
                          settings::Get<field::NUpCount>(record) == 0;
    EnableWindowIfChanged(update_, editable);
    EnableWindowIfChanged(sections_, editable);
    EnableWindowIfChanged(list_, editable);
}

// Derives enabled states and shown values from one summary of the current selection, so the two
// agree. Call it after any change to the selection or to the model.
void TabsPpsPanel::RefreshControls() {
    if (list_ == nullptr) return;
    const TabRowsSummary summary = SummariseRows(model_, SelectedRows());
    const TabControlStates states = ControlStatesFor(summary, TabImageShiftOn());
    EnableWindowIfChanged(delete_, states.deleteRows);
    EnableWindowIfChanged(currentPage_, states.currentPage);
    EnableWindowIfChanged(pageMode_, states.pageMode);
    EnableWindowIfChanged(insert_, states.insert);
    EnableWindowIfChanged(insertions_, states.insertions);
    EnableWindowIfChanged(tabType_, states.tabType);
    EnableWindowIfChanged(tabPosition_, states.tabPosition);
    EnableWindowIfChanged(tabText_, states.tabText);
    // The position list must be refilled before a key is selected in it: tab 4 can be found only
    // once the list holds the positions of a set with at least four tabs.
    RefreshTabPositions(summary.tabSet.Common());
    SelectKeyQuietly(tabPosition_, summary.tabNumber.Common());
    ShowCommonValues(summary);
    RepaintPreview();
}

void TabsPpsPanel::RefreshTabPositions(const std::optional<std::uint8_t>& tabSet) {
    PageApp* app = App();
    // Without one common tab set there is no single count to list, so the items stay as they were.
    if (tabPosition_ == nullptr || !tabSet || app == nullptr) return;
    const unsigned count = TabCountOf(app->live.LiveSettings(), *tabSet);
    tabPosition_->Freeze();
    tabPosition_->FillFromEnumTable(kTabPositionValues, &app->texts, 0);
    // The key of an added item is its tab number, and key 0 stays with the fixed first entry. A
    // set of 5 tabs adds "1 / 5" to "5 / 5" with keys 1 to 5.
    for (unsigned tab = 1; tab <= count; ++tab)
        tabPosition_->Append(wxString::Format("%u / %u", tab, count),
                             DwCcChoiceBase::NewItemData(static_cast<ChoiceKey>(tab), "", wxString()));
    tabPosition_->Thaw();
}

void TabsPpsPanel::ShowCommonValues(const TabRowsSummary& summary) {
    const std::optional<std::uint16_t> page = summary.page.Common();
    const std::optional<unsigned> sheets = summary.sheets.Common();
    ShowSpinValue(currentPage_, page ? std::optional<std::int32_t>(*page) : std::nullopt);
    SelectKeyQuietly(pageMode_, summary.pageMode.Common());
    SelectKeyQuietly(insert_, summary.insertMode.Common());
    ShowSpinValue(insertions_, sheets ? std::optional<std::int32_t>(static_cast<std::int32_t>(*sheets)) : std::nullopt);
    SelectKeyQuietly(tabType_, summary.tabSet.Common());
    // Differing texts and an empty selection both show as empty text.
    if (tabText_ != nullptr) tabText_->SetTextChecked(wxString::FromUTF8(summary.text.Common().value_or("")));
}

// Takes entries and not rows, because an edit that adds or removes sheets shifts the row numbers
// below it. The controls are refreshed on either outcome, as the selection may have changed in
// both.
void TabsPpsPanel::CommitAndReselect(const std::vector<settings::PageException*>& entries) {
    // A commit that was refused reloaded the list, and the entries with it.
    if (CommitEntries()) ReselectEntries(entries);
    RefreshControls();
}

void TabsPpsPanel::OnCurrentPageChanged(wxEvent& event) {
    event.Skip();
    if (list_ == nullptr || currentPage_ == nullptr) return;
    const std::vector<int> rows = SelectedRows();
    // A page can hold only one single-page tab entry, so several rows cannot be moved to one
    // number together.
    if (rows.size() != 1) return;
    settings::PageException* entry = model_.GetRowEntry(rows.front());
    const std::int32_t page = currentPage_->GetValue();
    // Also ends the handler when the number is the entry's own page, since that page is already
    // taken.
    if (entry == nullptr || !IsFreeTabPage(model_, page)) return;
    model_.MoveEntryToPage(entry, static_cast<std::uint16_t>(page));
    // Moving an entry changes its place in page order, so the list is sorted before rows are
    // counted and committed. The row is then found again by page number, because the old row
    // number and the entry pointer may no longer fit.
    model_.Entries().Sort();
    SetRowCount(model_.RowCount());
    CommitEntries();
    list_->DeselectAll();
    SelectRows({model_.PageRowIndex(static_cast<std::uint16_t>(page))});
    RefreshControls();
    RewriteSectionsText();
}

void TabsPpsPanel::OnPageModeChanged(wxEvent& event) {
    event.Skip();
    const std::optional<std::uint8_t> mode = SelectedKey(pageMode_);
    if (list_ == nullptr || !mode) return;
    const auto entries = SetPageMode(model_, SelectedRows(), *mode);
    // The list must have the new number of rows before CommitAndReselect selects any, as
    // SelectRows ignores rows beyond the list's count.
    SetRowCount(model_.RowCount());
    CommitAndReselect(entries);
}

void TabsPpsPanel::OnInsertChanged(wxEvent& event) {
    event.Skip();
    const std::optional<std::uint8_t> mode = SelectedKey(insert_);
    if (list_ == nullptr || !mode) return;
    // The spin may be blank when the selected rows differ. SheetCountOf turns a missing or
    // non-positive value into 1 and caps the rest, so 250 becomes 100 and switching insertion on
    // gives at least one sheet.
    const unsigned sheets =
        SheetCountOf(insertions_ != nullptr ? std::optional<std::int32_t>(insertions_->GetValue()) : std::nullopt);
    const auto entries = SetInsertMode(model_, SelectedRows(), *mode, sheets);
    SetRowCount(model_.RowCount());
    CommitAndReselect(entries);
}

void TabsPpsPanel::OnInsertionsChanged(wxEvent& event) {
    event.Skip();
    if (list_ == nullptr || insertions_ == nullptr) return;
    // Without an insertion mode shown the sheets follow the spin as well.
    const bool inserting = SelectedKey(insert_).value_or(rules::kInsertBefore) != rules::kInsertOff;
    // Off means no sheets whatever number the spin holds.
    const unsigned sheets = inserting ? SheetCountOf(insertions_->GetValue()) : 0;
    const auto entries = SetInsertions(model_, SelectedRows(), sheets);
    SetRowCount(model_.RowCount());
    CommitAndReselect(entries);
}

void TabsPpsPanel::OnTabTypeChanged(wxEvent& event) {
    event.Skip();
    const std::optional<std::uint8_t> tabSet = SelectedKey(tabType_);
    if (list_ == nullptr || !tabSet) return;
    // A tab set change adds no rows, so the row numbers returned here are still right after a
    // successful commit. The selection narrows to the rows whose tab did change. After a refusal
    // they are not used, because the model was reloaded.
    const std::vector<int> changed = SetTabSet(model_, SelectedRows(), *tabSet);
    if (CommitEntries()) {
        list_->Freeze();
        list_->DeselectAll();
        SelectRows(changed);
        list_->Thaw();
    }
    RefreshControls();
}

void TabsPpsPanel::OnTabPositionChanged(wxEvent& event) {
    event.Skip();
    const std::optional<std::uint8_t> number = SelectedKey(tabPosition_);
    if (list_ == nullptr || !number) return;
    // The row count stays the same, so a successful commit leaves the selection in place and
    // nothing has to be reselected.
    SetTabNumber(model_, SelectedRows(), *number);
    CommitEntries();
}

void TabsPpsPanel::OnTabTextChanged(wxEvent& event) {
    event.Skip();
    if (list_ == nullptr || tabText_ == nullptr) return;
    const wxString typed = tabText_->GetValue();
    // The model gets the limited text, never the raw input. A fourth line, for example, is cut
    // here before it can reach the record.
    const std::string kept = LimitTabText(std::string(typed.utf8_str()));
    SetTabText(model_, SelectedRows(), kept);
    const wxString shown = wxString::FromUTF8(kept);
    // The box is rewritten only when limiting changed something, so ordinary typing does not
    // disturb it. Replacing the text can move the caret, so the selection is read before and put
    // back if it differs.
    if (shown != typed) {
        long from = 0;
        long to = 0;
        tabText_->GetSelection(&from, &to);
        tabText_->SetText(shown, false);
        long newFrom = 0;
        long newTo = 0;
        tabText_->GetSelection(&newFrom, &newTo);
        if (newFrom != from || newTo != to) tabText_->SetSelection(from, to);
    }
    CommitEntries();
    RepaintPreview();
}

void TabsPpsPanel::OnUpdateClicked(wxCommandEvent& event) {
    event.Skip();
    if (sections_ == nullptr) return;
    settings::PageRangeList pages;
    // The page cap bounds how many entries one text can create: "1-3,10" names the four pages 1,
    // 2, 3 and 10.
    settings::ParsePageRanges(std::string(sections_->GetValue().utf8_str()), &pages, kMaxSectionPages);
    // Taken before ApplySections, which can add and remove rows and so shift the numbers. The
    // pairs are turned back into row numbers afterwards, once the list has its new count.
    const std::vector<rules::RememberedRow> selected = model_.PairsOf(SelectedRows());
    model_.ApplySections(pages);
    SetRowCount(model_.RowCount());
    CommitEntries();
    // Replaces what the user typed by the normalised form of the entries that now exist, including
    // after a refused commit.
    RewriteSectionsText();
    if (list_ != nullptr) {
        SelectRows(model_.RowsOf(selected));
        list_->Refresh();
    }
    RefreshControls();
    RepaintPreview();
}

void TabsPpsPanel::OnDeleteClicked(wxCommandEvent& event) {
    event.Skip();
    DeleteSelectedRows();
}

void TabsPpsPanel::DeleteSelectedRows() {
    const std::vector<int> rows = SelectedRows();
    if (list_ == nullptr || rows.empty() || model_.RowCount() == 0) return;
    // Cleared before the model changes, so the list does not keep rows selected that are about to
    // go or to mean something else.
    list_->DeselectAll();
    model_.DeleteRows(rows);
    SetRowCount(model_.RowCount());
    CommitEntries();
    RewriteSectionsText();
    if (const unsigned count = model_.RowCount(); count > 0)
        list_->Select(std::min(rows.front(), static_cast<int>(count) - 1), true);
    RepaintPreview();
}

void TabsPpsPanel::OnTreeKeyDown(wxKeyEvent& event) {
    if (list_ == nullptr) return;
    if (event.GetKeyCode() == WXK_DELETE) {
        DeleteSelectedRows();
    } else if (event.GetKeyCode() == kCtrlAKey && event.ControlDown()) {
        list_->SelectAll();
        // SelectAll sends no selection event, so the two steps of OnTreeSelectionChanged are done
        // here directly.
        RefreshControls();
        model_.NoteSelectionChanged();
    } else {
        // The list's own keys: navigation and selection.
        event.Skip();
    }
}

void TabsPpsPanel::OnTreeSelectionChanged(wxCommandEvent& event) {
    event.Skip();
    if (list_ == nullptr) return;
    RefreshControls();
    // Marks the selection as the user's own; while this mark stands, OnPageShow does not take over
    // the trays page's selection.
    model_.NoteSelectionChanged();
}

// A double click on a page row selects the page rows of all entries; one on a sheet row or outside
// the rows does nothing more.
void TabsPpsPanel::OnTreeDoubleClicked(wxCommandEvent& event) {
    event.Skip();
    const int row = event.GetInt();
    if (list_ == nullptr || row < 0 || static_cast<unsigned>(row) >= model_.RowCount() || !model_.Row(row).IsPageRow())
        return;
    std::vector<settings::PageException*> entries;
    for (settings::PageException& entry : model_.Entries().entries) entries.push_back(&entry);
    ReselectEntries(entries);
}

void TabsPpsPanel::SyncSelectionFromTraysPps() {
    MainDialog* owner = Owner();
    if (owner == nullptr || list_ == nullptr) return;
    const PageEntry* row = owner->FindPageEntry("TraysPpsPanel");
    if (row == nullptr || row->page == nullptr) return;
    // The other page is reached only through the selection interface, so this page needs no
    // knowledge of its class. If the page does not offer that interface, the selection is left
    // alone.
    auto* other = dynamic_cast<rules::PageEntrySelection*>(row->page);
    if (other == nullptr) return;
    settings::PageExceptionList candidates;
    // The present selection is cleared only when the other page reports one; otherwise the
    // restored rows stay selected.
    if (other->GetSelectedEntries(candidates)) list_->DeselectAll();
    SelectRows(model_.RowsMatching(candidates));
}

void TabsPpsPanel::OnPaintPreview(wxPaintEvent& event) {
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (window == nullptr) return;
    // Created before the early return below, because a paint handler must construct a wxPaintDC
    // even if it draws nothing; on Windows the area would otherwise stay invalid and be painted
    // again and again.
    wxPaintDC dc(window);
    PageApp* app = App();
    if (list_ == nullptr || app == nullptr) return;
    const wxRect rect(wxPoint(0, 0), window->GetClientSize());
    const TabRowsSummary summary = SummariseRows(model_, SelectedRows());
    const bool oneTab = summary.tabSet.IsCommon() && summary.tabNumber.IsCommon() && summary.text.IsCommon();
    // Body page rows alone show the sheet edge. Rows without body pages show their tab if set,
    // number and text agree. A mix of both kinds, differing tabs or no selection fall through to
    // the sample.
    if (model_.RowCount() > 0 && summary.selected > 0 &&
        (summary.allBodyPageRows || (summary.noBodyPageRows && oneTab))) {
        // Body page rows may have no common tab set, so the first set's layout is used unless the
        // rows agree on the second.
        const tab::TabSetValues set =
            tab::ReadTabSetValues(app->live.LiveSettings(), summary.tabSet.Common().value_or(0) == 1 ? 1 : 0);
        const std::u16string shown = settings::Utf8ToWideText(summary.text.Common().value_or(""));
        tab::DrawTab(dc, rect, set.orientation, set.position, set.pageSizeId, kTabSetUnit, set.height, set.textPosition,
                     set.lineSpacing, set.bold, set.italic, set.fontSize, set.fontName.c_str(), *wxBLACK, shown,
                     summary.allBodyPageRows ? tab::kSheetEdgePreview : tab::kTabPreview);
        return;
    }
    const std::string faceName = settings::DefaultTabFontName();
    const std::u16string sample =
        settings::Utf8ToWideText(std::string(app->texts.GetText(text::L10N_TABSETTINGS_TXT_SAMPLE).utf8_str()));
    tab::DrawTab(dc, rect, tab::kTextNormal, tab::kTextCenter, kSamplePageSizeId, kRecordUnit, kSampleTabHeight, 0,
                 kSampleLineSpacing, 0, 0, kSampleFontSize, faceName.c_str(), *wxBLACK, sample, tab::kTabPreview);
}

}  // namespace kestrum
