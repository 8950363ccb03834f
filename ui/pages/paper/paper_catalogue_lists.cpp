// The paper-name and paper-size lists of the Paper page: set-up, filling,
// the Show toggle and the orders by an entry's indices.
#include "ui/pages/paper/paper_catalogue_lists.h"

#include <wx/settings.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "settings/localisation/media_weight_rows.h"
#include "settings/paper/paper_entry.h"
#include "settings/record/enum_tables.h"
#include "settings/record/text_rows.h"
#include "settings/util/number_text.h"
#include "ui/app/bindings/window_layout.h"
#include "ui/app/engine/models/length_format.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/pages/options/options_tables.h"

namespace kestrum {

namespace {

namespace text = settings::text;

// The host's current custom page size, which the list leaves out.
constexpr std::uint32_t kHostCustomPaperCode = 0x7FFF;
// The paper id of a custom size defined on this computer.
constexpr std::uint32_t kComputerCustomPaperId = 36;

// One column's title text row and alignment; its position in the array is its column number.
struct ColumnLayout {
    std::int64_t titleRow;
    DwCcListAlignment alignment;
};

// The order must be that of PaperNamesColumn, because FillPaperNameRow writes cells by those
// numbers. One entry too many does not compile, but one too few leaves a zero title row without
// any error.
constexpr std::array<ColumnLayout, kPaperNamesColumnCount> kPaperNamesColumns = {{
    {text::L10N_PAPER_LIST_PAPERNAMES_NUMBER, DwCcListAlignment::Left},
    {text::L10N_PAPER_LIST_PAPERNAMES_PAPERNAME, DwCcListAlignment::Left},
    {text::L10N_PAPER_LIST_PAPERNAMES_TYPE, DwCcListAlignment::Left},
    {text::L10N_PAPER_LIST_PAPERNAMES_WEIGHT, DwCcListAlignment::Right},
    {text::L10N_PAPER_LIST_PAPERNAMES_COLOR, DwCcListAlignment::Left},
    {text::L10N_PAPER_LIST_PAPERNAMES_PREPUNCHED, DwCcListAlignment::Left},
    {text::L10N_PAPER_LIST_PAPERNAMES_SHOW, DwCcListAlignment::Left},
}};

// Same order as PaperSizesColumn. Both units have their own pair of columns, and
// FillPaperSizesList hides the pair that is not wanted.
constexpr std::array<ColumnLayout, kPaperSizesColumnCount> kPaperSizesColumns = {{
    {text::L10N_PAPER_LIST_PAPERSIZES_NAME, DwCcListAlignment::Left},
    {text::L10N_PAPER_LIST_PAPERSIZES_WIDTHMM, DwCcListAlignment::Right},
    {text::L10N_PAPER_LIST_PAPERSIZES_HEIGHTMM, DwCcListAlignment::Right},
    {text::L10N_PAPER_LIST_PAPERSIZES_WIDTHINCH, DwCcListAlignment::Right},
    {text::L10N_PAPER_LIST_PAPERSIZES_HEIGHTINCH, DwCcListAlignment::Right},
    {text::L10N_PAPER_LIST_PAPERSIZES_ORIGIN, DwCcListAlignment::Left},
}};

// The list is at least as wide as its fitted columns and a scroll bar, so
// that the page gives it room for its last column.
void KeepColumnsInView(PdCcListCtrl& list) {
    // For example, columns of 400 pixels and a scroll bar of 17 ask for 419 pixels.
    const int wanted = list.GetTotalColumnWidth() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) + 2;
    // The minimum width grows but does not shrink here, so a later fill with narrower columns
    // leaves the page's layout alone.
    if (list.GetMinSize().GetWidth() >= wanted) return;
    list.SetMinSize(wxSize(wanted, list.GetMinSize().GetHeight()));
    RelayoutWindow(&list);
}

// Appends in array order, so the list must have no columns yet for the numbers to agree with the
// enum.
template <std::size_t N>
void AppendColumns(PdCcListCtrl& list, TextsApp& texts, const std::array<ColumnLayout, N>& columns) {
    for (const ColumnLayout& column : columns)
        list.AppendColumn(texts.GetText(static_cast<std::uint64_t>(column.titleRow)), column.alignment);
}

// Changes the titles of existing columns by index; AppendColumns must have run on the list with
// the same array before.
template <std::size_t N>
void TitleColumns(PdCcListCtrl* list, TextsApp& texts, const std::array<ColumnLayout, N>& columns) {
    if (list == nullptr) return;
    for (std::size_t column = 0; column < N; ++column)
        list->SetColumnLabel(static_cast<int>(column),
                             texts.GetText(static_cast<std::uint64_t>(columns[column].titleRow)));
}

// The table's text row of the index, or `none` outside the table.
std::int64_t TableRow(const settings::EnumTable& table, std::int32_t index, std::int64_t none) {
    // The negative test comes first, since the cast would turn -1 into a huge number. With five
    // values, index 4 is the last valid one and 5 gives `none`.
    if (index < 0 || static_cast<std::uint32_t>(index) >= table.valueCount) return none;
    return table.entries[index].textId;
}

wxString TextOf(TextsApp& texts, std::int64_t row) { return texts.GetText(static_cast<std::uint64_t>(row)); }

// The cast holds for the paper-names list, whose row data are entry pointers set by
// FillPaperNamesList; the paper-sizes list stores null there.
const device::PaperNameEntry* EntryOf(const DwCcListSortItem& item) {
    return static_cast<const device::PaperNameEntry*>(item.data);
}

// The member to compare is a template argument, so the four compare classes share this strict
// "less than". Two equal values, or two rows without an entry, give false in both directions, as
// sorting needs.
template <std::int32_t device::PaperNameEntry::*value>
bool EntryBefore(const DwCcListSortItem& a, const DwCcListSortItem& b) {
    const device::PaperNameEntry* x = EntryOf(a);
    const device::PaperNameEntry* y = EntryOf(b);
    if (x == nullptr) return y != nullptr;
    return y != nullptr && x->*value < y->*value;
}

// The row at the position, appended when the list is shorter.
int RowAt(PdCcListCtrl& list, int position, void* data) {
    // Positions must be asked for in rising order without gaps, as an append adds just one row at
    // the end. Reused rows get the new data pointer, because the old one may point to an entry
    // that is gone.
    if (list.GetRowCount(DwCcListRowSet::All) > position) {
        list.SetRowData(position, data);
        return position;
    }
    return list.AppendRow(data);
}

// Deletes from the end, so the rows still to be kept do not move. With five rows and a count of 3,
// rows 4 and 3 go.
void DeleteRowsFrom(PdCcListCtrl& list, int count) {
    while (list.GetRowCount(DwCcListRowSet::All) > count) list.DeleteRow(list.GetRowCount(DwCcListRowSet::All) - 1);
}

// A negative sort column means that no sorting is chosen, and the rows then stay in the order of
// the fill.
void Resort(PdCcListCtrl& list) {
    if (list.GetSortColumn() >= 0) list.SortByColumn(list.GetSortColumn(), list.IsSortDescending(), nullptr);
}

bool ReadOnly(PageApp& app) { return app.identity.ReadOnly() != 0; }

// The name is a fixed-size array that may be full without a closing zero, so its length is bounded
// by the array's size.
wxString EntryName(const device::PaperNameEntry& entry) {
    return wxString::FromUTF8(entry.name, strnlen(entry.name, sizeof entry.name));
}

void FillPaperNameRow(PdCcListCtrl& list, int row, const device::PaperNameEntry& entry, PageApp& app) {
    TextsApp& texts = app.texts;
    // Unit and weight texts come from the same unit preference, so the unit at the end of the
    // weight text can be recognised and cut off.
    const wxString weightUnit = TextOf(texts, WeightUnitRow(app.preferences.WeightUnit()));
    const wxString weight = TextOf(texts, PaperWeightRow(entry.weight, app.preferences.WeightUnit()));
    list.SetCellText(row, kPaperNamesNumber, wxString::FromUTF8(settings::UInt16ToString(entry.paperNumber)));
    list.SetCellText(row, kPaperNamesName, EntryName(entry));
    list.SetCellText(row, kPaperNamesType, TextOf(texts, PaperTypeRow(entry.type)));
    list.SetCellText(row, kPaperNamesWeight, WeightTextWithoutUnit(weight, weightUnit));
    list.SetCellText(row, kPaperNamesColor, TextOf(texts, PaperColorRow(entry.color)));
    list.SetCellText(row, kPaperNamesPrepunched,
                     TextOf(texts, entry.prepunched == 1 ? text::L10N_PAPER_LIST_PAPERNAMES_PREPUNCHED_YES
                                                         : text::L10N_PAPER_LIST_PAPERNAMES_PREPUNCHED_NO));
    // The flag works in reverse: 0 means shown, other values mean hidden.
    list.SetCellChecked(row, kPaperNamesShow, entry.userFlag == 0);
    // This locks the cell for the user; OnPaperNameShowToggled checks the read-only state again
    // before it stores anything.
    if (ReadOnly(app)) list.SetCellEditable(row, kPaperNamesShow, DwCcListCellEditable::ReadOnly);
}

// The kind is tested before the paper id, so the id tells a computer's form from a built-in paper
// just among printer papers. Other kinds get an empty text, static because a reference is
// returned.
const wxString& OriginText(const settings::PaperEntry& paper, const PaperOriginTexts& origins) {
    static const wxString none;
    if (paper.kind == settings::kPaperKindDeviceCustom) return origins.deviceCustom;
    if (paper.kind != settings::kPaperKindPrinter) return none;
    return paper.paperId == kComputerCustomPaperId ? origins.computerForm : origins.builtIn;
}

// Paper lengths are held in 1/1000 mm.
wxString Length(std::uint32_t value, std::int32_t unit) { return FromUtf16(FormatLength(value, 1000, unit)); }

// All four lengths are written whatever the measure unit is, so showing or hiding columns needs no
// new texts.
void FillPaperSizeRow(PdCcListCtrl& list, int row, const settings::PaperEntry& paper, const PaperOriginTexts& origins) {
    list.SetCellText(row, kPaperSizesName, wxString::FromUTF8(paper.name));
    list.SetCellText(row, kPaperSizesWidthMm, Length(paper.width, kLengthMillimetres));
    list.SetCellText(row, kPaperSizesHeightMm, Length(paper.height, kLengthMillimetres));
    list.SetCellText(row, kPaperSizesWidthInch, Length(paper.width, kLengthInches));
    list.SetCellText(row, kPaperSizesHeightInch, Length(paper.height, kLengthInches));
    list.SetCellText(row, kPaperSizesOrigin, OriginText(paper, origins));
}

}  // namespace

// The texts are given in the member order of PaperOriginTexts. All three are of the same type, so
// a swap would compile and show the wrong origin.
PaperOriginTexts LoadPaperOriginTexts(TextsApp& texts) {
    return {TextOf(texts, text::L10N_PAPER_LIST_PAPERSIZES_ENGINE),
            TextOf(texts, text::L10N_PAPER_LIST_PAPERSIZES_FORM),
            TextOf(texts, text::L10N_PAPER_LIST_PAPERSIZES_BUILTIN)};
}

void SetUpPaperNamesList(PdCcListCtrl* list, PageApp& app) {
    if (list == nullptr) return;
    AppendColumns(*list, app.texts, kPaperNamesColumns);
    list->SetSelectionMode(DwCcListSelectionMode::Single);
    // Compared as numbers, 9 comes before 10; as texts it would come after.
    list->SetColumnCompareMode(kPaperNamesNumber, DwCcListCompareMode::Number);
    // These columns show translated texts but sort by the entry's index, so their order does not
    // change with the language.
    list->SetColumnCompareFunction(kPaperNamesType, std::make_unique<PaperNameTypeCompare>());
    list->SetColumnCompareFunction(kPaperNamesWeight, std::make_unique<PaperNameWeightCompare>());
    list->SetColumnCompareFunction(kPaperNamesColor, std::make_unique<PaperNameColorCompare>());
    list->SetColumnCompareFunction(kPaperNamesPrepunched, std::make_unique<PaperNamePrepunchedCompare>());
    list->SetColumnDefaultCellKind(kPaperNamesShow, DwCcListCellKind::CheckBox);
    // The handler holds its own copy of the PageApp, and is mutable because OnPaperNameShowToggled
    // takes it by non-const reference. The list is held as a pointer.
    list->Bind(EVT_DWCC_LIST_CHECK_TOGGLED,
               [list, app](DwCcListCtrlEvent& event) mutable { OnPaperNameShowToggled(list, app, event); });
}

void SetUpPaperSizesList(PdCcListCtrl* list, PageApp& app) {
    if (list == nullptr) return;
    AppendColumns(*list, app.texts, kPaperSizesColumns);
    list->SetSelectionMode(DwCcListSelectionMode::None);
    for (int column : {kPaperSizesWidthMm, kPaperSizesHeightMm, kPaperSizesWidthInch, kPaperSizesHeightInch})
        list->SetColumnCompareMode(column, DwCcListCompareMode::Number);
}

void TitlePaperNamesList(PdCcListCtrl* list, TextsApp& texts) { TitleColumns(list, texts, kPaperNamesColumns); }
void TitlePaperSizesList(PdCcListCtrl* list, TextsApp& texts) { TitleColumns(list, texts, kPaperSizesColumns); }

void FillPaperNamesList(PdCcListCtrl* list, PageApp& app) {
    if (list == nullptr) return;
    // The guard lives to the end of the function and so covers the rows, the column widths and the
    // sorting together.
    DwCcListCtrlUpdateGuard guard(list);
    const PaperNames& catalogue = app.lists.GetLastPaperNames();
    int position = 0;
    for (const device::PaperNameEntry& entry : catalogue) {
        // Row data has no const, hence the cast; the code here reads it back as const. The pointer
        // leads into the catalogue itself, so the list must be filled again when the catalogue is
        // replaced.
        const int row = RowAt(*list, position++, const_cast<device::PaperNameEntry*>(&entry));
        FillPaperNameRow(*list, row, entry, app);
    }
    DeleteRowsFrom(*list, position);
    list->ApplyColumnWidths();
    // Comes after the widths are applied, as it measures the total column width.
    KeepColumnsInView(*list);
    // Rows were written in catalogue order, so a sorting chosen by the user has to be applied
    // again.
    Resort(*list);
}

void FillPaperSizesList(PdCcListCtrl* list, PageApp& app, const PaperOriginTexts& origins) {
    if (list == nullptr) return;
    DwCcListCtrlUpdateGuard guard(list);
    int position = 0;
    for (const settings::PaperEntry& paper : app.papers.GetPaperList()) {
        // Skipped before `position` moves on, so the left-out paper leaves no empty row behind.
        if (paper.paperCode == kHostCustomPaperCode) continue;
        const int row = RowAt(*list, position++, nullptr);
        FillPaperSizeRow(*list, row, paper, origins);
    }
    DeleteRowsFrom(*list, position);
    // 0 shows the millimetre columns, 1 the inch columns, and another value shows all four.
    const std::uint8_t unit = app.preferences.MeasureUnit();
    list->ShowColumn(kPaperSizesWidthInch, unit != 0);
    list->ShowColumn(kPaperSizesHeightInch, unit != 0);
    list->ShowColumn(kPaperSizesWidthMm, unit != 1);
    list->ShowColumn(kPaperSizesHeightMm, unit != 1);
    // The fit follows the showing and hiding of columns, and the minimum width below is measured
    // from its result.
    list->FitAllColumns();
    KeepColumnsInView(*list);
    Resort(*list);
}

void OnPaperNameShowToggled(PdCcListCtrl* list, PageApp& app, DwCcListCtrlEvent& event) {
    event.Skip();
    // Check boxes in other columns and toggles under read-only settings end here; the event was
    // skipped first, so other handlers still see it.
    if (list == nullptr || ReadOnly(app) || event.GetColumn() != kPaperNamesShow) return;
    const int row = static_cast<int>(event.GetRow());
    if (row < 0 || row >= list->GetRowCount(DwCcListRowSet::All)) return;
    const auto* entry = static_cast<const device::PaperNameEntry*>(list->GetRowData(row));
    if (entry == nullptr) return;
    // The name, not the row, identifies the paper to the application. It is copied with a bounded
    // length, and the new state is read from the cell.
    app.lists.SetPaperNameShown(std::string(entry->name, strnlen(entry->name, sizeof entry->name)),
                                list->IsCellChecked(row, kPaperNamesShow));
}

wxString WeightTextWithoutUnit(const wxString& weight, const wxString& unit) {
    // A text that is nothing but the unit stays as it is, so the cell does not become empty. For
    // example, "60-80 g/m2" with the unit "g/m2" is cut to "60-80 " and trimmed to "60-80".
    if (unit.length() >= weight.length() || !weight.EndsWith(unit)) return weight;
    wxString cut = weight.Left(weight.length() - unit.length());
    return cut.Trim(true).Trim(false);
}

std::int64_t PaperTypeRow(std::int32_t type) {
    return TableRow(settings::kMediaTypeAutoValues, type, text::L10N_OPT_MEDIATYPE_NOSET);
}

// Works in two steps: the index gives a row of the weight table, or the "no setting" row, and that
// row is then exchanged for the one of the wanted unit.
std::int64_t PaperWeightRow(std::int32_t weight, std::int32_t weightUnit) {
    const std::int64_t row = TableRow(settings::kMediaWeightAutoValues, weight, text::L10N_OPT_MEDIAWEIGHT_NOSET_GM2);
    return settings::MediaWeightRowForUnit(row, weightUnit);
}

std::int64_t PaperColorRow(std::int32_t color) {
    return TableRow(settings::kMediaColorAutoValues, color, text::L10N_OPT_MEDIACOLOR_NOSET);
}

// An index outside the table falls back to g/m2, a real unit, unlike the three functions above.
std::int64_t WeightUnitRow(std::int32_t weightUnit) {
    return TableRow(kWeightUnitValues, weightUnit, text::L10N_OPT_WEIGHTUNIT_GM2);
}

// The four compare functions differ in the compared member alone and ignore the descending flag.
bool PaperNameTypeCompare::operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool) {
    return EntryBefore<&device::PaperNameEntry::type>(a, b);
}
bool PaperNameWeightCompare::operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool) {
    return EntryBefore<&device::PaperNameEntry::weight>(a, b);
}
bool PaperNameColorCompare::operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool) {
    return EntryBefore<&device::PaperNameEntry::color>(a, b);
}
bool PaperNamePrepunchedCompare::operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool) {
    return EntryBefore<&device::PaperNameEntry::prepunched>(a, b);
}

}  // namespace kestrum
