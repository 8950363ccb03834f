// The Paper page's two catalogue lists. The paper-names list shows the
// device's paper catalogue as the application keeps it (number, name,
// type, weight, colour, pre-punching) and lets the user choose with its
// Show column which names the pages' paper-name choices offer; the
// paper-sizes list shows every paper the printer knows with its size in
// the measure unit and its origin. Each list is set up once and filled
// from the application's lists, reusing its rows in place.
#pragma once

#include <wx/string.h>

#include <cstdint>

#include "ui/controls/bound/bound_list_ctrl.h"
#include "ui/pages/framework/page_app.h"

namespace kestrum {

enum PaperNamesColumn : int {
    kPaperNamesNumber,
    kPaperNamesName,
    kPaperNamesType,
    kPaperNamesWeight,
    kPaperNamesColor,
    kPaperNamesPrepunched,
    kPaperNamesShow,
    kPaperNamesColumnCount
};

enum PaperSizesColumn : int {
    kPaperSizesName,
    kPaperSizesWidthMm,
    kPaperSizesHeightMm,
    kPaperSizesWidthInch,
    kPaperSizesHeightInch,
    kPaperSizesOrigin,
    kPaperSizesColumnCount
};

// The texts of a paper's origin, reloaded by the page after every
// language change.
struct PaperOriginTexts {
    wxString deviceCustom;  // a custom size learnt from the device
    wxString computerForm;  // a custom size defined on this computer
    wxString builtIn;       // a paper of the printer
};
PaperOriginTexts LoadPaperOriginTexts(TextsApp& texts);

// Columns, selection, ordering; the paper-names list's Show toggles are
// stored through the application from then on. Nothing for a null list.
void SetUpPaperNamesList(PdCcListCtrl* list, PageApp& app);
void SetUpPaperSizesList(PdCcListCtrl* list, PageApp& app);
// The column titles in the current language, for the page's language
// callback (set-up titles them once).
void TitlePaperNamesList(PdCcListCtrl* list, TextsApp& texts);
void TitlePaperSizesList(PdCcListCtrl* list, TextsApp& texts);

// One row per catalogue entry, bound to its entry until the next fill;
// surplus rows are deleted from the end and the sort order is kept.
void FillPaperNamesList(PdCcListCtrl* list, PageApp& app);
// One row per paper but the host's current custom size; the columns of
// the measure unit shown.
void FillPaperSizesList(PdCcListCtrl* list, PageApp& app, const PaperOriginTexts& origins);

// The Show cell of a row was toggled: its paper is shown or hidden in the
// pages' paper-name choices, unless the settings are read-only.
void OnPaperNameShowToggled(PdCcListCtrl* list, PageApp& app, DwCcListCtrlEvent& event);

// A weight text without its unit: cut off when the text ends with exactly
// the (shorter) unit text, then trimmed at both ends; else as it is.
wxString WeightTextWithoutUnit(const wxString& weight, const wxString& unit);

// Text rows of a catalogue entry's indices; an index outside its table
// (the indices are 32-bit) gives the table's "No Setting" row.
std::int64_t PaperTypeRow(std::int32_t type);
std::int64_t PaperWeightRow(std::int32_t weight, std::int32_t weightUnit);
std::int64_t PaperColorRow(std::int32_t color);
std::int64_t WeightUnitRow(std::int32_t weightUnit);

// Orders of the paper-names list by an entry's value (type, weight class,
// colour or pre-punching index), rows without an entry first; the list
// reverses the order for descending.
class PaperNameTypeCompare final : public DwCcListCompareFunction {
public:
    bool operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool descending) override;
};
class PaperNameWeightCompare final : public DwCcListCompareFunction {
public:
    bool operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool descending) override;
};
class PaperNameColorCompare final : public DwCcListCompareFunction {
public:
    bool operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool descending) override;
};
class PaperNamePrepunchedCompare final : public DwCcListCompareFunction {
public:
    bool operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool descending) override;
};

}  // namespace kestrum
