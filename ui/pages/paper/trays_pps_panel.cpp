// The page-settings page: its chapter controls, the list of entries with
// its columns, rows and in-place edits, the storing of every edit, and the
// observers that keep the stored entries in line with the document.
#include "ui/pages/paper/trays_pps_panel.h"

#include <wx/settings.h>

#include <algorithm>
#include <memory>

#include "rules/page_entries/page_entry_alignment.h"
#include "rules/page_entries/page_entry_conflicts.h"
#include "rules/page_entries/page_entry_paper.h"
#include "rules/page_entries/page_entry_status.h"
#include "rules/page_entries/stored_page_entries.h"
#include "rules/page_entries/tab_entry_rows.h"
#include "settings/lists/finishing_predicates.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"
#include "settings/record/text_rows.h"
#include "ui/app/bindings/window_layout.h"
#include "ui/controls/bound/media_choice.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/controls/list/list_ctrl_editor.h"
#include "ui/controls/model/page_range_compare.h"
#include "ui/controls/text/text_validators.h"
#include "ui/pages/framework/hidden_controls.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/framework/page_callbacks.h"

namespace kestrum {

// Shows the document's stored page entries as rows of an editable list and writes each edit
// straight back into the settings record. Entries are decoded from the record into heap-allocated
// rows that the list holds by pointer; an edit is reconciled by the rules, takes its pages from
// the other rows, and then the whole list is collected and stored. Observers on the installed
// units and the document's fields reconcile the stored entries and rebuild the rows, with
// storeNesting_ telling them how deep in a store they run. The row for new entries has a null data
// pointer, so code that walks the rows must expect null. Columns have to exist before rows are
// filled.
wxIMPLEMENT_DYNAMIC_CLASS(TraysPpsPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;
namespace type = rules::print_type;
using rules::EntryAttribute;
using settings::PageException;
using settings::PageExceptionList;

constexpr int kChapterModeFeature = FeatureIdOf<field::ChapterMode>();
static_assert(kChapterModeFeature == 141);

// What the chapter pages text allows: the length of "9999," 30 times.
constexpr unsigned long kChapterPagesMaxLength = 150;
// The tab insertion page is found by this class name and then used through the PageEntrySelection
// interface, so its own type is not needed here.
constexpr char kTabsPageClass[] = "TabsPpsPanel";

// The items of the print-type choice that only the tab insertion page makes.
constexpr ChoiceKey kTabTypes[] = {type::kTab, type::kTabBefore, type::kTabAfter};

constexpr settings::EnumEntry kNoPaperName[] = {{text::L10N_OPT_PPSPAPERNAME_NONE, "", nullptr}};
// Supplies the one fixed item of the paper-name choice; FillPaperNameChoice appends the device's
// papers after it.
const settings::EnumTable kPaperNameTable{nullptr, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PAPERNAME, 1, 0, kNoPaperName};

// wxString::FromUTF8 gives an empty string for bytes that are not valid UTF-8, so such a text
// shows as blank.
wxString FromUtf8(const std::string& text) { return wxString::FromUTF8(text.data(), text.size()); }

PdCcChoice* FilledEditor(DwCcListCtrlEvent& event) { return ObjectAs<PdCcChoice>(event.GetChoiceEditor()); }

void DisableItems(DwCcChoice& choice, std::initializer_list<ChoiceKey> keys) {
    for (ChoiceKey key : keys) choice.DisableItem(key);
}

void HideItems(DwCcChoice& choice, const rules::EntryValues& values) {
    for (int value : values) choice.HideItem(static_cast<ChoiceKey>(value));
}

}  // namespace

// -1 marks a column not yet appended to the list; RefreshColumns appends those and stores their
// index.
TraysPpsPanel::TraysPpsPanel() { columns_.fill(-1); }

// The list holds the rows as plain pointers, so the panel frees them here, while its child windows
// still exist. The new-entry row's null pointer needs no test, since deleting null does nothing.
TraysPpsPanel::~TraysPpsPanel() {
    if (list_ == nullptr) return;
    for (int row = 0; row < list_->GetRowCount(DwCcListRowSet::All); ++row) delete MutableRow(row);
}

const wxString& TraysPpsPanel::GetPanelName() const {
    static const wxString key = "TRAYSPPS";
    return key;
}

void TraysPpsPanel::ListFeatures(FeatureList& features, unsigned flags) {
    AppendFeature(features, flags, kChapterModeFeature, true, true);
}

FeatureControls TraysPpsPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    if (featureId != kChapterModeFeature) return {};
    FeatureControls controls = CreateCheckBoxControls<field::ChapterMode>(*this, "ChapterMode", parent);
    CreateChapterControls(parent, controls);
    return controls;
}

// The chapter pages text beside the check box: found below the page, or
// created hidden in another page's parent, where the check box becomes its
// label.
void TraysPpsPanel::CreateChapterControls(wxWindow* parent, FeatureControls& controls) {
    PageApp* app = App();
    PdCcTextCtrl* pages = nullptr;
    // A parent means another page hosts the control, which is then created hidden there; without
    // one the text control is looked up among this page's own windows.
    if (parent != nullptr) {
        if (controls.label != nullptr && app != nullptr) {
            const std::int64_t row = settings::GetOptionTextRow(nullptr, kChapterModeFeature);
            // A row of -1 means the option has no text. It has to be caught before the cast, which
            // would turn it into a huge unsigned row number.
            if (row != -1) app->texts.SetWindowLabel(controls.label, static_cast<std::uint64_t>(row));
        }
        pages = CreateHiddenTextCtrl(parent);
    } else {
        pages = ObjectAs<PdCcTextCtrl>(
            FindWindowByNameAndClass(this, MakeControlName("CHAPTERPAGES", "TXT"), wxCLASSINFO(PdCcTextCtrl)));
    }
    if (app != nullptr && controls.control != nullptr && parent == nullptr)
        app->texts.SetWindowLabel(controls.label != nullptr ? controls.label : controls.control,
                                  text::L10N_LBL_CHAPTER);
    if (pages == nullptr || app == nullptr) return;
    // wxWindow::SetValidator stores a clone, so the shared validator itself is not tied to this
    // control.
    pages->SetValidator(*GetSharedTextValidator(kPageListKind));
    pages->SetMaxLength(kChapterPagesMaxLength);
    // The text is filled in before the change handler is connected, so this first fill does not
    // come back through OnChapterPagesChanged as if the user had typed it.
    pages->SetText(FromUtf8(ChapterPagesText(app->changes.Changes().Live())), false);
    pages->ConnectChangeHandler(
        MakeMemberCallback<TraysPpsPanel, wxEvent&>(this, &TraysPpsPanel::OnChapterPagesChanged));
    ChangeEngine& engine = app->changes.Changes();
    // From here on the record drives the control: changes of the field's value, enabled state or
    // visibility arrive in OnChapterPagesUpdate.
    engine.AddFieldObserver(engine.FieldAddress<field::ChapterPages>(),
                            MakeControlObserver(this, &TraysPpsPanel::OnChapterPagesUpdate, ControlSource(app, pages)));
    if (parent != nullptr) controls = {pages, pages, controls.control, 1, 192, 0, {}};
}

// Takes what the user typed into the record. The text is filtered by the control's validator
// first, so characters the validator rejects do not reach the parser, and the parsed bytes are
// then set as a user change. The update this raises finds the control focused while the user types
// and leaves its text alone.
void TraysPpsPanel::OnChapterPagesChanged(wxEvent& event) {
    event.Skip();
    auto* pages = ObjectAs<PdCcTextCtrl>(event.GetEventObject());
    PageApp* app = App();
    if (pages == nullptr || app == nullptr) return;
    const wxString typed = FilterTextWithValidator(pages->GetValue(), pages->GetValidator());
    const auto bytes = ChapterPagesFromText(typed.ToStdString(wxConvUTF8));
    app->changes.Changes().UserSet<field::ChapterPages>(reinterpret_cast<const char*>(bytes.data()));
}

void TraysPpsPanel::OnChapterPagesUpdate(int flags, const ObservedValues*, const ControlSource& source) {
    namespace flag = change_flags;
    auto* pages = ObjectAs<PdCcTextCtrl>(source.Control());
    if (pages == nullptr || source.App() == nullptr) return;
    // A focused control keeps its text: writing the formatted form of the stored pages over a
    // half-typed list would disturb the user's typing. Value changes made while the control has no
    // focus are shown at once.
    if ((flags & flag::kValueChanged) != 0 && !pages->HasFocus()) {
        const wxString shown = FromUtf8(ChapterPagesText(source.App()->changes.Changes().Live()));
        if (pages->GetValue() != shown) pages->SetTextChecked(shown);
    }
    constexpr int kEnableFlags =
        flag::kSomeValuesDisabled | flag::kDisabled | flag::kSomeValuesEnabled | flag::kEnabled;
    if ((flags & kEnableFlags) != 0) {
        // When some of the observed values are enabled and others disabled, both kinds of flag can
        // be set; the enabling one then wins. The show flags below are decided in the same way.
        const bool enable = (flags & (flag::kSomeValuesEnabled | flag::kEnabled)) != 0;
        if (pages->IsEnabled() != enable) pages->Enable(enable);
    }
    constexpr int kShowFlags = flag::kSomeValuesShown | flag::kShown | flag::kSomeValuesHidden | flag::kHidden;
    if ((flags & kShowFlags) != 0) {
        const bool show = (flags & (flag::kSomeValuesShown | flag::kShown)) != 0;
        if (pages->IsShown() != show) {
            // Hiding or showing the control changes the space its neighbours have, so the layout
            // is redone, but just on a real change.
            pages->Show(show);
            RelayoutWindow(pages);
        }
    }
}

// Builds the page in a fixed order: the list is found, gets its narrow first column, then its data
// columns, and its handlers and buttons, and last the stored entries. FillList addresses cells by
// the indexes in columns_, so the columns must be in place before it runs.
void TraysPpsPanel::CreateControls() {
    Base4Panels::CreateControls();
    list_ = ObjectAs<PdCcListCtrl>(FindWindowByNameAndClass(this, "TRAYSPPS_LIST_PAGES", wxCLASSINFO(PdCcListCtrl)));
    PrepareList();
    RefreshColumns();
    ConnectList();
    ConnectButtons();
    if (PageApp* app = App()) {
        app->texts.SetWindowLabel(FindWindowByNameAndClass(this, "TRAYSPPS_GRP_PAGESPECIFICOPTIONS", nullptr),
                                  text::L10N_TRAYSPPS_GRP_PAGESPECIFICOPTIONS);
        // No text is wanted here, hence the empty row; the binding serves to have
        // OnLanguageChanged called, which renews the headers and cells.
        app->texts.BindText(MakeFlagsObserver(this, &TraysPpsPanel::OnLanguageChanged), false, settings::kEmptyTextRow);
    }
    PageExceptionList entries;
    LoadEntries(entries);
    FillList(entries);
    if (list_ != nullptr) list_->ApplyColumnWidths();
    UpdateButtons();
}

// Every editable choice cell shows its button; several rows can be
// selected; a narrow first column leads.
void TraysPpsPanel::PrepareList() {
    if (list_ == nullptr) return;
    list_->SetChoiceButtonMode(DwCcListChoiceButtonMode::Always);
    list_->Refresh();
    list_->SetSelectionMode(DwCcListSelectionMode::Multiple);
    // This column is not entered in columns_, so ColumnAt reports it as unknown and the edit
    // handlers ignore events from it.
    firstColumn_ = list_->AppendColumn(wxString(), DwCcListAlignment::Left, false);
    list_->SetColumnDefaultCellKind(static_cast<int>(firstColumn_), DwCcListCellKind::None);
    list_->SetColumnFixedWidth(static_cast<int>(firstColumn_));
}

// Several event types share one handler, which tells them apart by GetEventType. A new event type
// bound to OnListTextEdit or OnListChoiceEdit therefore needs a branch there as well.
void TraysPpsPanel::ConnectList() {
    if (list_ == nullptr) return;
    list_->Bind(wxEVT_KEY_DOWN, &TraysPpsPanel::OnListKeyDown, this);
    list_->Bind(EVT_DWCC_LIST_SELECTION_CHANGED, &TraysPpsPanel::OnListSelectionChanged, this);
    list_->Bind(EVT_DWCC_LIST_TEXT_EDIT_BEGIN, &TraysPpsPanel::OnListTextEdit, this);
    list_->Bind(EVT_DWCC_LIST_TEXT_EDIT_CHANGING, &TraysPpsPanel::OnListTextEdit, this);
    list_->Bind(EVT_DWCC_LIST_TEXT_EDIT_END, &TraysPpsPanel::OnListTextEdit, this);
    list_->Bind(EVT_DWCC_LIST_TEXT_EDIT_APPLY, &TraysPpsPanel::OnListTextEdit, this);
    list_->Bind(EVT_DWCC_LIST_CHOICE_EDITOR_REQUEST, &TraysPpsPanel::OnListChoiceEdit, this);
    list_->Bind(EVT_DWCC_LIST_CHOICE_EDIT_BEGIN, &TraysPpsPanel::OnListChoiceEdit, this);
    list_->Bind(EVT_DWCC_LIST_CHOICE_EDIT_APPLY, &TraysPpsPanel::OnListChoiceEdit, this);
    list_->Bind(EVT_DWCC_LIST_CHECK_TOGGLED, &TraysPpsPanel::OnListCellChecked, this);
}

void TraysPpsPanel::ConnectButtons() {
    // Finds a button by name, labels it and binds its click. A page layout without the button
    // gives null, which UpdateButtons and OnListSelectionChanged test before they use the stored
    // pointers.
    const auto connect = [this](const char* name, std::uint64_t labelRow,
                                void (TraysPpsPanel::*handler)(wxCommandEvent&)) -> wxWindow* {
        auto* button = ObjectAs<wxButton>(FindWindowByNameAndClass(this, name, wxCLASSINFO(wxButton)));
        if (button == nullptr) return nullptr;
        if (PageApp* app = App()) app->texts.SetWindowLabel(button, labelRow);
        button->Bind(wxEVT_BUTTON, handler, this);
        return button;
    };
    deleteSelected_ = connect("TRAYSPPS_BTN_DELETESELECTEDPPS", text::L10N_TRAYSPPS_BTN_DELETESELECTEDPPS,
                              &TraysPpsPanel::OnDeleteSelectedClicked);
    deleteAll_ =
        connect("TRAYSPPS_BTN_DELETEALLPPS", text::L10N_TRAYSPPS_BTN_DELETEALLPPS, &TraysPpsPanel::OnDeleteAllClicked);
}

// The entries and their record.

rules::PageEntryRules TraysPpsPanel::Rules() const {
    // App() must not be null here. The rules are built anew on each call from the live record and
    // the installed units, so an object kept across a change of either should not be relied on to
    // answer for the new state.
    const ChangeEngine& engine = App()->changes.Changes();
    return rules::PageEntryRules(engine.Live(), engine.Installed());
}

// Without an app the page counts as writable; the methods that store test for the app themselves.
bool TraysPpsPanel::ReadOnly() const {
    PageApp* app = App();
    return app != nullptr && app->identity.ReadOnly() != 0;
}

// Empties the list first, so a page without an app yields no entries instead of whatever the
// caller's list held before.
void TraysPpsPanel::LoadEntries(PageExceptionList& list) const {
    list.entries.clear();
    if (PageApp* app = App()) rules::DecodeStoredPageExceptions(app->changes.Changes().Live(), list);
}

// Writes a list of entries into the record as a user change. storeNesting_ is raised for the whole
// call and lowered by a destructor, so an exception cannot leave it raised. ReloadIfCurrent reads
// the count to decide whether the rows may be rebuilt at that moment.
void TraysPpsPanel::StoreEntries(const PageExceptionList& list) {
    PageApp* app = App();
    if (app == nullptr) return;
    // The observers the store reaches see it in progress, also when the
    // change fails.
    struct Nesting {
        explicit Nesting(int& count) : count_(count) { ++count_; }
        ~Nesting() { --count_; }
        int& count_;
    } nesting(storeNesting_);
    // RestoreShiftedTabEntries changes the list, so it works on a copy and the caller's entries
    // stay as passed. It also reads the live record, which still holds the earlier entries at this
    // point; it must therefore run before the new bytes are set.
    PageExceptionList kept = list;
    rules::RestoreShiftedTabEntries(app->changes.Changes().Live(), kept);
    const std::vector<std::uint8_t> bytes = rules::EncodeFittingPageExceptions(kept);
    app->changes.Changes().UserSetPageSpecificTrays(reinterpret_cast<const char*>(bytes.data()));
}

// Brings the stored entries in line with the rules after the units or the document changed. It
// works on the record and not on the rows; the observers follow it with ReloadIfCurrent to show
// the result.
void TraysPpsPanel::ReconcileAllEntries() {
    PageApp* app = App();
    if (app == nullptr) return;
    const PaperNames& papers = app->lists.GetLastPaperNames();
    const rules::PaperNameSet known = rules::PaperNamesOf(papers);
    PageExceptionList entries;
    // An empty catalogue is passed as null, which keeps "no paper names are known" apart from "the
    // names are known and this one is not among them".
    const bool changed = rules::ReconcileAllEntries(Rules(), papers.empty() ? nullptr : &known, entries);
    UpdateRowStatus(-1, nullptr);
    // The document observer calls this method, and a store can reach that observer again. Storing
    // just a changed list lets such a round come to an end once the entries are settled.
    if (changed) StoreEntries(entries);
}

// The rows.

PpsRow* TraysPpsPanel::MutableRow(int row) const {
    // Gives null for the new-entry row and when there is no list. The pointer stays valid until
    // the row is deleted, which FillList and ClearRows do for all rows.
    return list_ != nullptr ? static_cast<PpsRow*>(list_->GetRowData(row)) : nullptr;
}

const PpsRow* TraysPpsPanel::RowAt(int row) const { return MutableRow(row); }

// Finds the row for new entries by its null data pointer, not by its position. Gives -1 in a
// read-only page, where FillList does not append that row.
int TraysPpsPanel::NewEntryRow() const {
    if (list_ == nullptr) return -1;
    for (int row = 0; row < list_->GetRowCount(DwCcListRowSet::All); ++row)
        if (list_->GetRowData(row) == nullptr) return row;
    return -1;
}

std::vector<const PpsRow*> TraysPpsPanel::ListRows() const {
    std::vector<const PpsRow*> rows;
    if (list_ == nullptr) return rows;
    for (int row = 0; row < list_->GetRowCount(DwCcListRowSet::All); ++row)
        if (const PpsRow* data = RowAt(row)) rows.push_back(data);
    return rows;
}

std::vector<int> TraysPpsPanel::SelectedRows() const {
    std::vector<int> rows;
    if (list_ != nullptr) list_->GetSelectedRows(rows);
    // Two callers rely on ascending order: DeleteSelectedRows walks the result backwards, and
    // OnListSelectionChanged compares it with the snapshot element by element, where the same rows
    // in another order would count as a change.
    std::sort(rows.begin(), rows.end());
    return rows;
}

PpsColumn TraysPpsPanel::ColumnAt(int listColumn, bool& known) const {
    for (std::size_t i = 0; i < kPpsColumnCount; ++i) {
        // Columns not yet appended are -1 in columns_, so without the test for a non-negative
        // number a list column of -1 would match one of them.
        if (columns_[i] == listColumn && listColumn >= 0) {
            known = true;
            return static_cast<PpsColumn>(i);
        }
    }
    known = false;
    // Just a filler value; callers have to look at known before they use the column.
    return PpsColumn::Type;
}

int TraysPpsPanel::AppendListRow(PpsRow row) {
    // Read before the row is moved from in the next line. The list gets a raw pointer, which
    // DeleteListRow or the destructor frees later.
    const bool hidden = row.hidden;
    const int index = list_->AppendRow(new PpsRow(std::move(row)));
    if (hidden) list_->ShowRow(index, false);
    RefreshRow(index);
    return index;
}

// The last row takes new entries: any of its cells opens the type choice.
void TraysPpsPanel::AppendNewEntryRow() {
    // The null data is what marks this row. RowAt gives null for it, so it is left out when
    // entries are collected, counted, deleted or coloured.
    const int row = list_->AppendRow(nullptr);
    for (const PpsColumnSpec& spec : kPpsColumns) {
        const int column = ColumnIndex(spec.column);
        if (column < 0) continue;
        // Set cell by cell, because the column's default kind may be text or a check box, while
        // here each data column has to open a choice.
        list_->SetCellKind(row, column, DwCcListCellKind::Choice);
        list_->SetCellEditable(row, column, DwCcListCellEditable::Editable);
    }
    if (PageApp* app = App())
        list_->SetCellText(row, ColumnIndex(PpsColumn::Type),
                           app->texts.GetText(text::L10N_TRAYSPPS_HINT_TRAYSPERPAGESETTINGS));
}

// Frees the row's data and clears the pointer before the list removes the row, so a handler that
// the removal may call finds null instead of freed memory. The new-entry row can be passed too, as
// its pointer is already null.
void TraysPpsPanel::DeleteListRow(int row) {
    delete MutableRow(row);
    list_->SetRowData(row, nullptr);
    list_->DeleteRow(row);
}

void TraysPpsPanel::ClearRows() {
    if (list_ == nullptr) return;
    // Goes from the last row to the first, so the indexes of the rows still to be deleted do not
    // shift.
    for (int row = list_->GetRowCount(DwCcListRowSet::All) - 1; row >= 0; --row) DeleteListRow(row);
    list_->SetCurrentRow(-1, true);
    list_->UpdateScrollRange();
}

// Rebuilds all rows from the given entries and keeps the selection, the current row and the anchor
// by content, since the indexes may differ afterwards. The order matters: remember, clear, append,
// colour, sort, add the new-entry row, restore.
void TraysPpsPanel::FillList(const PageExceptionList& entries) {
    if (list_ == nullptr) return;
    // An open edit is ended while the row it belongs to still exists.
    if (DwCcListCtrlEditor* editor = list_->GetActiveEditor()) editor->Commit();
    list_->BeginUpdate();
    RefreshColumns();
    // These are copies, not pointers, because ClearRows frees the rows they are taken from.
    const std::vector<PpsRow> selected = RowsAtIndices(SelectedRows());
    const std::vector<PpsRow> current = RowsAtIndices({list_->GetCurrentRow()});
    const std::vector<PpsRow> anchor = RowsAtIndices({list_->GetAnchorRow()});
    ClearRows();
    for (PpsRow& row : RowsOfEntries(entries)) AppendListRow(std::move(row));
    UpdateRowStatus(-1, nullptr);
    // The rows are sorted before the new-entry row is appended, so that row ends up last whatever
    // the sort order is. RestoreRows has to come after both, as it selects by final index.
    if (list_->GetSortColumn() >= 0) list_->SortByColumn(list_->GetSortColumn(), list_->IsSortDescending(), nullptr);
    if (!ReadOnly()) AppendNewEntryRow();
    RestoreRows(selected, current, anchor);
    list_->EndUpdate();
    UpdateButtons();
}

std::vector<PpsRow> TraysPpsPanel::RowsAtIndices(const std::vector<int>& rows) const {
    std::vector<PpsRow> copies;
    for (int row : rows)
        if (const PpsRow* data = RowAt(row)) copies.push_back(*data);
    return copies;
}

// The rebuilt list selects the rows that show what the selected ones
// showed, each once, and finds its current row and anchor the same way.
void TraysPpsPanel::RestoreRows(std::vector<PpsRow> selected, const std::vector<PpsRow>& current,
                                const std::vector<PpsRow>& anchor) {
    for (int row = 0; row < list_->GetRowCount(DwCcListRowSet::All); ++row) {
        const PpsRow* data = RowAt(row);
        if (data == nullptr) continue;
        if (!anchor.empty() && *data == anchor.front()) list_->SetCurrentRow(row, true);
        if (!current.empty() && *data == current.front()) list_->SetCurrentRow(row, false);
        const auto same = std::find(selected.begin(), selected.end(), *data);
        if (same == selected.end()) continue;
        list_->SelectRow(row, kSelectRow, false);
        // Each remembered row is used up by its first match. If one of two equal rows was
        // selected, one is selected again; if both were, the second copy still waits for the
        // second row.
        selected.erase(same);
    }
}

PageExceptionList TraysPpsPanel::CollectEntries() {
    if (list_ == nullptr) return {};
    // Ends an open edit first, so a value still in the editor is part of the collected entries.
    if (DwCcListCtrlEditor* editor = list_->GetActiveEditor()) editor->Commit();
    return EntriesOfRows(ListRows());
}

// Removes the selected rows that hold an entry and returns how many went. It does not store
// anything; the caller does that when the count is above zero.
int TraysPpsPanel::DeleteSelectedRows() {
    if (list_ == nullptr) return 0;
    list_->BeginUpdate();
    const std::vector<int> selected = SelectedRows();
    int deleted = 0;
    // Runs from the highest index down: with rows 2 and 5 selected, removing 2 first would move
    // the other to 4 and the wrong row would go next.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row) {
        if (RowAt(*row) == nullptr) continue;
        DeleteListRow(*row);
        ++deleted;
    }
    if (deleted > 0) UpdateRowStatus(-1, nullptr);
    list_->EndUpdate();
    return deleted;
}

// The new-entry row counts neither as a selected row nor as a row to delete, so selecting it alone
// leaves the delete button disabled. Enable is called just when the state differs.
void TraysPpsPanel::UpdateButtons() {
    const bool writable = !ReadOnly();
    const std::vector<int> selected = SelectedRows();
    const bool anySelected =
        std::any_of(selected.begin(), selected.end(), [this](int row) { return RowAt(row) != nullptr; });
    if (deleteSelected_ != nullptr && deleteSelected_->IsEnabled() != (writable && anySelected))
        deleteSelected_->Enable(writable && anySelected);
    const bool anyRow = !ListRows().empty();
    if (deleteAll_ != nullptr && deleteAll_->IsEnabled() != (writable && anyRow))
        deleteAll_->Enable(writable && anyRow);
}

// The columns and cells.

void TraysPpsPanel::RefreshColumns() {
    PageApp* app = App();
    if (app == nullptr || list_ == nullptr) return;
    // Appends the columns still marked -1; on later calls they have their index, and just
    // visibility and editability are brought up to date.
    for (const PpsColumnSpec& spec : kPpsColumns) {
        std::int64_t& column = columns_[static_cast<int>(spec.column)];
        if (column == -1)
            column = list_->AppendColumn(app->texts.GetText(static_cast<std::uint64_t>(spec.headerRow)),
                                         DwCcListAlignment::Left, false);
    }
    const rules::PageEntryRules rules = Rules();
    SetColumnShown(PpsColumn::Sheets, rules.CanInsertSheets());
    SetColumnShown(PpsColumn::Punch, rules.IsPunchAvailable());
    SetColumnShown(PpsColumn::Staple, rules.IsStapleAvailable());
    SetColumnShown(PpsColumn::FinishStapling, rules.IsStapleAvailable());
    const bool documentStaples = settings::Get<field::Staple>(rules.Record()) != settings::values::Staple::kNone;
    // A column-wide switch is enough, because RefreshRow sets editable cells to AsColumn and these
    // follow the column. While the document does not staple, the whole column is locked.
    list_->SetColumnEditable(ColumnIndex(PpsColumn::FinishStapling), documentStaples);
    if (!HasControls() && list_->GetRowCount(DwCcListRowSet::All) == 0) SetColumnKinds();
}

void TraysPpsPanel::SetColumnShown(PpsColumn column, bool shown) {
    const int index = ColumnIndex(column);
    if (list_->IsColumnShown(index) != shown) list_->ShowColumn(index, shown);
}

void TraysPpsPanel::SetColumnKinds() {
    for (const PpsColumnSpec& spec : kPpsColumns) {
        const int column = ColumnIndex(spec.column);
        switch (spec.kind) {
        case PpsCellKind::Text: list_->SetColumnDefaultCellKind(column, DwCcListCellKind::OwnerEditedText); break;
        case PpsCellKind::Choice: list_->SetColumnDefaultCellKind(column, DwCcListCellKind::Choice); break;
        case PpsCellKind::Check: list_->SetColumnDefaultCellKind(column, DwCcListCellKind::CheckBox); break;
        }
    }
    // Compared as plain text, "10" would sort before "2". The pages get a comparison made for page
    // ranges, and the sheet counts are compared as numbers.
    list_->SetColumnCompareFunction(ColumnIndex(PpsColumn::Pages), std::make_unique<PageRangeColumnCompare>());
    list_->SetColumnCompareMode(ColumnIndex(PpsColumn::Sheets), DwCcListCompareMode::Number);
}

// Gives the text a cell shows for an entry. Callers need an app for tab entries, whose tray text
// depends on the live record; for other values a missing app or a negative text row gives an empty
// text.
wxString TraysPpsPanel::CellText(const PpsRow& data, PpsColumn column) const {
    PageApp* app = App();
    const PageException& entry = data.entry;
    const auto textOf = [app](std::int64_t row) {
        return row >= 0 && app != nullptr ? app->texts.GetText(static_cast<std::uint64_t>(row)) : wxString();
    };
    switch (column) {
    case PpsColumn::Pages: return FromUtf8(settings::FormatPageRanges(entry.pages));
    case PpsColumn::Tray:
        if (settings::IsTabKind(entry.kind)) return textOf(TabTrayTextRow(entry, app->changes.Changes().Live()));
        return textOf(ValueTextRow(column, entry.tray));
    case PpsColumn::PaperName:
        return entry.paperName.empty() ? textOf(text::L10N_OPT_PPSPAPERNAME_NONE) : FromUtf8(entry.paperName);
    // A count of 0 shows as an empty cell, not as "0".
    case PpsColumn::Sheets: return entry.insertCount == 0 ? wxString() : wxString::Format("%u", entry.insertCount);
    default: return textOf(ValueTextRow(column, GetColumnValue(&entry, column)));
    }
}

// Renews the texts, editability and check mark of one row from its entry. Code that changes an
// entry has to call it, because the list keeps its own copy of the cell texts. The new-entry row
// has no data and is left as it is.
void TraysPpsPanel::RefreshRow(int row) {
    const PpsRow* data = RowAt(row);
    if (data == nullptr || App() == nullptr) return;
    const rules::PageEntryRules rules = Rules();
    for (const PpsColumnSpec& spec : kPpsColumns) {
        const int column = ColumnIndex(spec.column);
        if (column < 0) continue;
        list_->SetCellText(row, column, CellText(*data, spec.column));
        const bool editable = IsCellEditable(data->entry, spec.column, rules);
        // AsColumn leaves the last word to the column, which is how OnListSelectionChanged can
        // lock all page cells at once. A cell set to ReadOnly here stays locked whatever the
        // column says.
        list_->SetCellEditable(row, column, editable ? DwCcListCellEditable::AsColumn : DwCcListCellEditable::ReadOnly);
    }
    list_->SetCellChecked(row, ColumnIndex(PpsColumn::FinishStapling), data->entry.setEnd != 0);
    // The qualified name calls the ListModel version directly, without virtual dispatch.
    list_->ListModel::RefreshRow(row);
}

// Collects the entries for the rules, with two parallel lists: rows[i] is the entry and
// listRows[i] its row in the list. They are needed because rows without data are skipped: if row 1
// had none, list row 3 would be position 2. For a row of -1 or without data, edited keeps its
// initial value, which the callers test for being negative.
TraysPpsPanel::ListEntryRows TraysPpsPanel::EntryRowsOfList(int row) const {
    ListEntryRows entryRows;
    for (int i = 0; i < list_->GetRowCount(DwCcListRowSet::All); ++i) {
        const PpsRow* data = RowAt(i);
        if (data == nullptr) continue;
        if (i == row) entryRows.edited = static_cast<int>(entryRows.rows.size());
        entryRows.rows.emplace_back(data->entry);
        entryRows.listRows.push_back(i);
    }
    return entryRows;
}

// Colours the rows by their status. With a row and an edited entry the colours are worked out as
// if the row already held that entry, which gives a preview while the user types; -1 and null mean
// the rows as they stand.
void TraysPpsPanel::UpdateRowStatus(int row, const PageException* edited) {
    if (list_ == nullptr || App() == nullptr) return;
    ListEntryRows entryRows = EntryRowsOfList(row);
    rules::EntryRows& rows = entryRows.rows;
    const std::vector<int>& listRows = entryRows.listRows;
    const int editedRow = entryRows.edited;
    std::optional<PageException> editedCopy;
    if (edited != nullptr && editedRow >= 0) editedCopy = *edited;
    PageExceptionList stored;
    LoadEntries(stored);
    const std::vector<rules::RowStatus> statuses =
        rules::RowStatuses(rows, editedRow, editedCopy ? &*editedCopy : nullptr, Rules(), stored);
    list_->BeginUpdate();
    // The loop ends at the shorter of the two lists, so neither index can run past its end.
    for (std::size_t i = 0; i < statuses.size() && i < listRows.size(); ++i) {
        const rules::RowStatusColor& colour = rules::kRowStatusColors[static_cast<std::size_t>(statuses[i])];
        list_->SetRowBackgroundColour(listRows[i], colour.windowColor
                                                       ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)
                                                       : wxColour(colour.red, colour.green, colour.blue));
    }
    list_->EndUpdate();
}

// An edit of one row goes into the record at once: the entry's other
// values follow the edited one, the other rows give up the pages it takes
// (a row left without pages goes), and the list is stored.
void TraysPpsPanel::CommitEntryEdit(int row, EntryAttribute attribute, bool isNew) {
    PpsRow* data = MutableRow(row);
    if (data == nullptr || App() == nullptr) return;
    const rules::PageEntryRules rules = Rules();
    // Done before the conflicts are resolved, because the edited entry's final values decide what
    // the other rows have to give up.
    rules.ReconcileEntry(data->entry, attribute);
    RefreshRow(row);
    ResolveConflictsOf(row);
    if (isNew && ListRows().size() == 1) list_->ApplyColumnWidths();
    // From here on data must not be used: the store can reach ReloadIfCurrent, which rebuilds the
    // list and frees all rows.
    StoreEntries(CollectEntries());
    // Conflicts may have removed rows, so the old index is limited to the last row: row 6 of a
    // list now 5 rows long becomes 4. After a new entry the new-entry row is brought into view,
    // ready for the next one.
    const int shown = isNew ? NewEntryRow() : std::min(row, list_->GetRowCount(DwCcListRowSet::All) - 1);
    if (shown >= 0) list_->EnsureRowVisible(shown);
    UpdateRowStatus(-1, nullptr);
    UpdateButtons();
}

void TraysPpsPanel::ResolveConflictsOf(int row) {
    PageExceptionList stored;
    LoadEntries(stored);
    ListEntryRows entryRows = EntryRowsOfList(row);
    rules::EntryRows& rows = entryRows.rows;
    const std::vector<int>& listRows = entryRows.listRows;
    const int editedRow = entryRows.edited;
    // The row holds no entry, so there is nothing that could take pages from others.
    if (editedRow < 0) return;
    // The rows the resolution removes: those the edited entry takes all
    // pages of.
    const PageException edited = *rows[editedRow];
    std::vector<bool> removed(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        settings::PageRangeList rest;
        // If the edited entry has pages 3-5, a conflicting row with page 4 has nothing left and is
        // marked. One with pages 1-4 keeps 1-2 and stays.
        removed[i] = static_cast<int>(i) != editedRow && !rules::EntriesCompatible(edited, *rows[i], &rest, stored) &&
                     rest.Empty();
    }
    rules::ResolveConflicts(rows, editedRow, Rules(), stored);
    // Counts the surviving rows, to pair the shortened result with the list. With three rows of
    // which the second goes, the result has two: list row 0 takes rows[0], row 1 is skipped and
    // row 2 takes rows[1].
    std::size_t kept = 0;
    for (std::size_t i = 0; i < listRows.size(); ++i) {
        if (removed[i] || kept >= rows.size()) continue;
        PpsRow* data = MutableRow(listRows[i]);
        if (!(data->entry == *rows[kept])) {
            data->entry = *rows[kept];
            RefreshRow(listRows[i]);
        }
        ++kept;
    }
    list_->BeginUpdate();
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping and an
    // empty list is skipped. Deleting backwards keeps the smaller row numbers in listRows valid.
    for (std::size_t i = listRows.size(); i-- > 0;)
        if (removed[i]) DeleteListRow(listRows[i]);
    list_->EndUpdate();
}

// Observers and page events.

void TraysPpsPanel::ReloadIfCurrent(int allowedNesting) {
    // With a limit of 0 the rows are not rebuilt during any store; with 1 they are during a store
    // but not during one nested in it. If an edit's store wakes the document observer and that
    // stores again, the inner update sees a count of 2 and skips, and the outer one reloads at 1.
    // A page not on view needs no reload, since OnPageShow fills the list.
    if (storeNesting_ > allowedNesting || Owner() == nullptr || Owner()->GetCurrentPage() != this) return;
    PageExceptionList entries;
    LoadEntries(entries);
    FillList(entries);
}

// The units decide which columns are shown, so the columns are renewed first. Then the stored
// entries are reconciled, and the rows are read from the result.
void TraysPpsPanel::OnInstalledOptionsUpdate(int flags) {
    if ((flags & change_flags::kValueChanged) == 0) return;
    if (list_ != nullptr) RefreshColumns();
    ReconcileAllEntries();
    ReloadIfCurrent(0);
}

void TraysPpsPanel::OnDocumentSettingsUpdate(int flags) {
    if ((flags & change_flags::kValueChanged) == 0) return;
    ReconcileAllEntries();
    // The limit of 1 allows a reload while an edit is being stored, so other fields that change
    // along with it show in the rows at once.
    ReloadIfCurrent(1);
}

void TraysPpsPanel::OnPageCreated() {
    PageApp* app = App();
    if (app == nullptr) return;
    ChangeEngine& engine = app->changes.Changes();
    std::vector<const void*> units;
#define INSTALLED_UNIT(name, byte) units.push_back(engine.UnitAddress(settings::InstalledUnit::name));
#include "settings/record/installed_units.def"
    std::vector<const void*> fields;
// The entries' own field is left out. OnDocumentSettingsUpdate can itself store that field, so
// observing it would have the page react to its own writing.
#define CORE_DATA_FIELD(index, name, ...) \
    if (!std::is_same_v<field::name, field::PageSpecificTrays>) fields.push_back(engine.FieldAddress<field::name>());
#include "settings/record/core_data_fields.def"
    engine.AddGroupObserver(std::move(units), MakeFlagsObserver(this, &TraysPpsPanel::OnInstalledOptionsUpdate));
    engine.AddGroupObserver(std::move(fields), MakeFlagsObserver(this, &TraysPpsPanel::OnDocumentSettingsUpdate));
}

void TraysPpsPanel::OnPageShow(bool firstTime) {
    Base4Panels::OnPageShow(firstTime);
    PageApp* app = App();
    // The selection is dropped before FillList, which would otherwise restore it by content.
    if (list_ != nullptr && app != nullptr && !settings::PageSettingsPossible(app->changes.Changes().Live()))
        list_->SelectRow(-1, kSelectRow, true);
    PageExceptionList entries;
    LoadEntries(entries);
    FillList(entries);
    // The tab insertion page's selection is taken over unless this page's own selection has
    // changed since it was last handed out by GetSelectedEntries.
    if (!selectionChanged_) ImportTabsPageSelection();
    if (list_ == nullptr) return;
    // Taken after the fill and the import, so later selection events are compared with what the
    // page showed on opening.
    selectionSnapshot_ = SelectedRows();
    // Must follow FillList, because RefreshRow sets the cells by their entry and does not look at
    // the read-only state.
    if (!ReadOnly() || list_->GetColumnCount() == 0) return;
    for (int row = 0; row < list_->GetRowCount(DwCcListRowSet::All); ++row)
        for (int column = 0; column < list_->GetColumnCount(); ++column)
            list_->SetCellEditable(row, column, DwCcListCellEditable::ReadOnly);
}

void TraysPpsPanel::OnSettingsLoaded(bool defaultsLoaded) {
    Base4Panels::OnSettingsLoaded(defaultsLoaded);
    if (list_ == nullptr) return;
    list_->BeginUpdate();
    // Dropped first, so the rows of the newly loaded settings do not inherit a selection from
    // equal-looking earlier ones.
    list_->SelectRow(-1, kSelectRow, true);
    PageExceptionList entries;
    LoadEntries(entries);
    FillList(entries);
    list_->ApplyColumnWidths();
    list_->EndUpdate();
}

// Nothing is stored here, because each applied edit has gone into the record already. Just the
// rows are freed; OnPageShow fills them again from the record.
void TraysPpsPanel::OnApply() { ClearRows(); }

// Cell texts are looked up when a row is filled, so new headers alone are not enough and the rows
// are rebuilt. Since ClearRows runs before FillList, no selection is left for it to restore.
void TraysPpsPanel::OnLanguageChanged(int) {
    if (list_ == nullptr || App() == nullptr) return;
    for (const PpsColumnSpec& spec : kPpsColumns)
        list_->SetColumnLabel(ColumnIndex(spec.column),
                              App()->texts.GetText(static_cast<std::uint64_t>(spec.headerRow)));
    list_->BeginUpdate();
    ClearRows();
    PageExceptionList entries;
    LoadEntries(entries);
    FillList(entries);
    list_->EndUpdate();
}

// The selection mirrored with the tab insertion page.

bool TraysPpsPanel::GetSelectedEntries(PageExceptionList& out) {
    std::vector<const PpsRow*> selected;
    for (int row : SelectedRows())
        if (const PpsRow* data = RowAt(row)) selected.push_back(data);
    AppendSelectedEntries(selected, out);
    const bool changed = selectionChanged_;
    selectionChanged_ = false;
    return changed;
}

void TraysPpsPanel::ImportTabsPageSelection() {
    if (list_ == nullptr || Owner() == nullptr) return;
    PageEntry* tabs = Owner()->FindPageEntry(kTabsPageClass);
    auto* other = tabs != nullptr ? dynamic_cast<rules::PageEntrySelection*>(tabs->page) : nullptr;
    if (other == nullptr) return;
    PageExceptionList wanted;
    // If the other page reports a changed selection, it replaces the one here. Otherwise the
    // matching rows are added to what is already selected.
    if (other->GetSelectedEntries(wanted)) list_->SelectRow(-1, kSelectRow, true);
    std::vector<const PpsRow*> rows;
    std::vector<int> listRows;
    for (int row = 0; row < list_->GetRowCount(DwCcListRowSet::All); ++row) {
        // May be null for the new-entry row. It is kept in the list so that positions in rows and
        // listRows agree.
        rows.push_back(RowAt(row));
        listRows.push_back(row);
    }
    const std::vector<bool> matched = RowsMatchingEntries(rows, wanted);
    for (std::size_t i = 0; i < matched.size(); ++i)
        if (matched[i]) list_->SelectRow(listRows[i], kSelectRow, false);
}

void TraysPpsPanel::OnListSelectionChanged(wxCommandEvent& event) {
    event.Skip();
    if (list_ == nullptr || deleteSelected_ == nullptr) return;
    UpdateButtons();
    const std::vector<int> selected = SelectedRows();
    // A page text belongs to one entry, so the pages column can be edited with at most one row
    // selected.
    list_->SetColumnEditable(ColumnIndex(PpsColumn::Pages), selected.size() < 2);
    // Once set, the flag stays until GetSelectedEntries resets it, even if the user returns to the
    // original selection.
    if (!selectionChanged_ && selected != selectionSnapshot_) selectionChanged_ = true;
}

// Deleting.

void TraysPpsPanel::DeleteSelectedAndStore() {
    // The Delete key arrives here without passing the button, so the button's disabled state is
    // not enough to protect a read-only page.
    if (ReadOnly()) return;
    list_->BeginUpdate();
    // With just the new-entry row selected nothing is deleted, and neither a store nor a refill
    // follows.
    if (DeleteSelectedRows() > 0) {
        const PageExceptionList entries = CollectEntries();
        StoreEntries(entries);
        FillList(entries);
    }
    list_->EndUpdate();
}

void TraysPpsPanel::OnListKeyDown(wxKeyEvent& event) {
    event.Skip();
    if (event.GetKeyCode() == WXK_DELETE) DeleteSelectedAndStore();
}

void TraysPpsPanel::OnDeleteSelectedClicked(wxCommandEvent& event) {
    if (list_ == nullptr) return;
    event.Skip();
    DeleteSelectedAndStore();
}

void TraysPpsPanel::OnDeleteAllClicked(wxCommandEvent& event) {
    if (list_ == nullptr) return;
    event.Skip();
    list_->BeginUpdate();
    ClearRows();
    // After ClearRows the collected list is empty, and storing it removes the entries from the
    // record.
    StoreEntries(CollectEntries());
    list_->EndUpdate();
    PageExceptionList entries;
    // Reads the record back instead of assuming it is empty, because StoreEntries passes the list
    // through RestoreShiftedTabEntries before writing. FillList also brings back the new-entry row
    // that ClearRows removed.
    LoadEntries(entries);
    FillList(entries);
}

// Text edits: the pages and the number of sheets.

void TraysPpsPanel::OnListTextEdit(DwCcListCtrlEvent& event) {
    event.Skip();
    if (event.GetEventObject() != list_ || list_ == nullptr) return;
    auto* editor = ObjectAs<wxTextCtrl>(event.GetTextEditor());
    const int row = static_cast<int>(event.GetRow());
    PpsRow* data = MutableRow(row);
    if (editor == nullptr || data == nullptr) return;
    bool known = false;
    const PpsColumn column = ColumnAt(static_cast<int>(event.GetColumn()), known);
    if (!known) return;
    const wxEventType kind = event.GetEventType();
    if (kind == EVT_DWCC_LIST_TEXT_EDIT_BEGIN) {
        // A tab entry's page is typed as plain digits, as is a sheet count; other entries accept a
        // list of pages.
        const bool digitsOnly = column == PpsColumn::Sheets || settings::IsTabKind(data->entry.kind);
        editor->SetValidator(*GetSharedTextValidator(digitsOnly ? kDigitsKind : kPageListKind));
        editor->SelectAll();
    } else if (kind == EVT_DWCC_LIST_TEXT_EDIT_CHANGING || kind == EVT_DWCC_LIST_TEXT_EDIT_END) {
        // A copy, so a text that is still being typed colours the rows without touching the entry.
        // For the sheets column the preview equals the entry.
        PageException preview = data->entry;
        if (column == PpsColumn::Pages)
            ParseRowPages(FilterTextWithValidator(editor->GetValue(), editor->GetValidator()).ToStdString(), preview);
        UpdateRowStatus(row, &preview);
    } else if (kind == EVT_DWCC_LIST_TEXT_EDIT_APPLY) {
        const wxString typed = FilterTextWithValidator(editor->GetValue(), editor->GetValidator());
        if (column == PpsColumn::Pages) ApplyPagesEdit(row, typed);
        if (column == PpsColumn::Sheets) ApplySheetsEdit(row, typed);
    }
}

// A tab entry's new page takes its inserted-tab rows along.
void TraysPpsPanel::ApplyPagesEdit(int row, const wxString& typed) {
    PpsRow* data = MutableRow(row);
    // Copied before the entry is parsed anew, because the old pages are the link by which the rows
    // belonging to this tab are found.
    const settings::PageRangeList before = data->entry.pages;
    ParseRowPages(typed.ToStdString(), data->entry);
    // If a tab moves from page 5 to page 8, other rows of tab kind whose first range is 5 move to
    // 8 as well. Rows of kind kTab are entries of their own and stay.
    if (settings::IsTabKind(data->entry.kind) && !(before == data->entry.pages) && !before.Empty()) {
        for (int other = 0; other < list_->GetRowCount(DwCcListRowSet::All); ++other) {
            PpsRow* tab = MutableRow(other);
            if (tab == nullptr || other == row || !settings::IsTabKind(tab->entry.kind) ||
                tab->entry.kind == type::kTab)
                continue;
            if (tab->entry.pages.Empty() || !(tab->entry.pages.ranges.front() == before.ranges.front())) continue;
            tab->entry.pages = data->entry.pages;
            RefreshRow(other);
        }
    }
    list_->BeginUpdate();
    // The new pages may no longer fit the sorted order. The sort is dropped before the commit,
    // since its store can lead to a FillList, which would sort by that column again.
    list_->ClearSort();
    CommitEntryEdit(row, EntryAttribute::Pages, false);
    list_->EndUpdate();
}

void TraysPpsPanel::ApplySheetsEdit(int row, const wxString& typed) {
    MutableRow(row)->entry.insertCount = SheetCountFromText(typed.ToStdString());
    list_->ClearSort();
    CommitEntryEdit(row, EntryAttribute::Sheets, false);
}

// Choice edits.

void TraysPpsPanel::OnListChoiceEdit(DwCcListCtrlEvent& event) {
    event.Skip();
    if (event.GetEventObject() != list_ || list_ == nullptr) return;
    const wxEventType kind = event.GetEventType();
    if (kind == EVT_DWCC_LIST_CHOICE_EDITOR_REQUEST) return;
    PdCcChoice* editor = FilledEditor(event);
    if (editor == nullptr) return;
    const int row = static_cast<int>(event.GetRow());
    // NewEntryRow gives -1 when there is no such row, which matches no real row.
    const bool newRow = row == NewEntryRow();
    bool known = false;
    PpsColumn column = ColumnAt(static_cast<int>(event.GetColumn()), known);
    if (!known) return;
    // Any data column of the new-entry row chooses the type, since an entry has to exist before
    // its other values can be set.
    if (newRow) column = PpsColumn::Type;
    if (kind == EVT_DWCC_LIST_CHOICE_EDIT_BEGIN) {
        switch (column) {
        case PpsColumn::Type: FillTypeChoice(row, *editor); break;
        case PpsColumn::Punch: FillPunchChoice(row, *editor); break;
        case PpsColumn::Tray: FillTrayChoice(row, *editor); break;
        case PpsColumn::PaperName: FillPaperNameChoice(row, *editor); break;
        case PpsColumn::Staple: FillStapleChoice(row, *editor); break;
        default: break;
        }
    } else if (kind == EVT_DWCC_LIST_CHOICE_EDIT_APPLY) {
        ApplyChoice(row, column, *editor, newRow);
    }
}

// Puts the chosen item into the entry and commits it. No selection or a disabled item changes
// nothing, so these tests have to come before a new row is made.
void TraysPpsPanel::ApplyChoice(int row, PpsColumn column, DwCcChoice& editor, bool newRow) {
    const int item = editor.GetSelection();
    if (item < 0) return;
    const ChoiceKey key = editor.GetItemKey(item);
    if (editor.IsItemDisabled(key)) return;
    if (!newRow && RowAt(row) == nullptr) return;
    if (newRow) {
        // The new-entry row is replaced by a real one and a fresh new-entry row follows. With
        // entries in rows 0 to 2, row 3 is deleted, the new entry becomes row 3 and the new-entry
        // row is 4 again.
        DeleteListRow(row);
        row = list_->AppendRow(new PpsRow());
        AppendNewEntryRow();
    }
    PageException& entry = MutableRow(row)->entry;
    const auto value = static_cast<std::uint8_t>(key);
    EntryAttribute attribute = EntryAttribute::PrintType;
    switch (column) {
    case PpsColumn::Type: entry.kind = value; break;
    case PpsColumn::Tray:
        entry.tray = value;
        attribute = EntryAttribute::Tray;
        break;
    case PpsColumn::PaperName:
        // The paper is identified by the item's stored name and not by its key, unlike the other
        // columns.
        rules::SetPaperName(entry, editor.GetItemValueNameNarrow(item), App()->lists.GetLastPaperNames());
        attribute = EntryAttribute::PaperName;
        break;
    case PpsColumn::Punch:
        entry.punch = value;
        attribute = EntryAttribute::Punch;
        break;
    case PpsColumn::Staple:
        entry.staple = value;
        attribute = EntryAttribute::Staple;
        break;
    default: return;
    }
    list_->BeginUpdate();
    list_->ClearSort();
    CommitEntryEdit(row, attribute, newRow);
    list_->EndUpdate();
}

void TraysPpsPanel::OnListCellChecked(DwCcListCtrlEvent& event) {
    event.Skip();
    if (event.GetEventObject() != list_ || list_ == nullptr) return;
    const int row = static_cast<int>(event.GetRow());
    PpsRow* data = MutableRow(row);
    bool known = false;
    const PpsColumn column = ColumnAt(static_cast<int>(event.GetColumn()), known);
    if (data == nullptr || !known || column != PpsColumn::FinishStapling) return;
    // The list already shows the toggled mark, so the entry copies its state instead of switching
    // its own value.
    data->entry.setEnd = list_->IsCellChecked(row, ColumnIndex(column)) ? 1 : 0;
    CommitEntryEdit(row, EntryAttribute::FinishStapling, false);
}

// The choice editors' items.

void TraysPpsPanel::FillTypeChoice(int row, DwCcChoice& editor) {
    auto* choice = ObjectAs<PdCcChoice>(&editor);
    const PpsRow* data = RowAt(row);
    const PageException entry = data != nullptr ? data->entry : PageException();
    // The type of a tab entry is not changed on this page, so its editor is left unfilled.
    if (choice == nullptr || settings::IsTabKind(entry.kind)) return;
    choice->FillFromEnumTable(kPpsPrintTypeTable, &App()->texts, entry.kind);
    for (ChoiceKey key : kTabTypes) choice->HideItem(key);
    const std::vector<const PpsRow*> rows = ListRows();
    // A blank sheet before the first page can belong to one row. The edited row itself is left out
    // of the search, so it may keep that type; for a new entry data is null and all rows are
    // checked.
    const bool otherBlankFirst = std::any_of(rows.begin(), rows.end(), [data](const PpsRow* other) {
        return other != data && other->entry.kind == type::kBlankBeforeFirstPage;
    });
    if (SelectedRows().size() >= 2 || otherBlankFirst) choice->DisableItem(type::kBlankBeforeFirstPage);
    const int mode = Rules().SheetInsertionMode();
    // Mode 1 disables the three printing types and mode 2 the two blank-sheet types as well.
    // Disabled items stay visible, but ApplyChoice refuses them.
    if (mode == 1 || mode == 2) DisableItems(*choice, {type::kSameAsBody, type::kSingleSided, type::kDoubleSided});
    if (mode == 2) DisableItems(*choice, {type::kBlankBeforeFirstPage, type::kBlankAfterPage});
}

void TraysPpsPanel::FillTrayChoice(int row, DwCcChoice& editor) {
    auto* choice = ObjectAs<PdCcChoice>(&editor);
    const PpsRow* data = RowAt(row);
    const PageException entry = data != nullptr ? data->entry : PageException();
    // A tab entry of this kind gets no tray choice, so the editor stays unfilled.
    if (choice == nullptr || (settings::IsTabKind(entry.kind) && entry.tab.kind == rules::kPrintOnTab)) return;
    choice->FillFromEnumTable(kPpsTrayTable, &App()->texts, entry.tray);
    const rules::PageEntryRules rules = Rules();
    if (rules.SheetInsertionMode() != 0) {
        // The loop relies on the tray values from Auto to the roll feeder being consecutive.
        for (ChoiceKey tray = rules::entry_tray::kAuto; tray <= rules::entry_tray::kRollFeeder; ++tray)
            choice->DisableItem(tray);
    }
    rules::EntryValues hidden;
    rules.ListHiddenInputTrays(hidden);
    rules.DefaultInserterTray(&hidden);
    HideItems(*choice, hidden);
}

void TraysPpsPanel::FillStapleChoice(int row, DwCcChoice& editor) {
    FillFinishingChoice(row, editor, PpsColumn::Staple, &rules::PageEntryRules::ListHiddenStapleValues);
}

void TraysPpsPanel::FillPunchChoice(int row, DwCcChoice& editor) {
    FillFinishingChoice(row, editor, PpsColumn::Punch, &rules::PageEntryRules::ListHiddenPunchValues);
}

// The column's values with the entry's selected, less those the units and
// the document leave no use for.
void TraysPpsPanel::FillFinishingChoice(int row, DwCcChoice& editor, PpsColumn column, HiddenValues hiddenValues) {
    auto* choice = ObjectAs<PdCcChoice>(&editor);
    if (choice == nullptr) return;
    const PpsRow* data = RowAt(row);
    const int value = data != nullptr ? GetColumnValue(&data->entry, column) : 0;
    const settings::EnumTable& table = column == PpsColumn::Staple ? kPpsStapleTable : kPpsPunchTable;
    choice->FillFromEnumTable(table, &App()->texts, static_cast<std::uint64_t>(value));
    rules::EntryValues hidden;
    const rules::PageEntryRules rules = Rules();
    (rules.*hiddenValues)(hidden);
    HideItems(*choice, hidden);
}

// The device's papers that are not hidden follow the fixed item; the
// entry's paper is selected when the catalogue holds it.
void TraysPpsPanel::FillPaperNameChoice(int row, DwCcChoice& editor) {
    auto* choice = ObjectAs<PdCcChoice>(&editor);
    const PpsRow* data = RowAt(row);
    if (choice == nullptr) return;
    PageApp* app = App();
    choice->FillFromEnumTable(kPaperNameTable, &app->texts, 0);
    const wxString current = data != nullptr ? FromUtf8(data->entry.paperName) : wxString();
    int selected = -1;
    for (const device::PaperNameEntry& paper : app->lists.GetLastPaperNames()) {
        if (paper.userFlag != 0) continue;
        const std::string name(rules::CataloguePaperName(paper));
        const wxString label = FromUtf8(name);
        const int item = choice->Append(label, DwCcChoiceBase::NewItemData(paper.paperNumber, name.c_str(),
                                                                           DescribeNamedPaper(&app->texts, &paper)));
        // An entry without a paper name matches nothing and keeps the fixed item. Should two
        // papers have the same label, the later one is selected.
        if (!current.empty() && label == current) selected = item;
    }
    if (selected >= 0) choice->SetSelectionNotify(selected, false);
}

}  // namespace kestrum
