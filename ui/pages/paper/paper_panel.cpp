// The Paper page: its features, windows and the device gather, and its tray
// list: the list's columns and their order, the rows of the installed trays
// with the record's media and the device's papers, and the in-place edits
// that change the media fields.
#include "ui/pages/paper/paper_panel.h"

#include <wx/string.h>
#include <wx/utils.h>

#include <memory>
#include <string>

#include "driver-shared/printer/printer_bins.h"
#include "settings/localisation/media_weight_rows.h"
#include "settings/paper/tray_media.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/record/installable_options.h"
#include "settings/record/text_rows.h"
#include "ui/app/bindings/control_events.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/bound_choice_view.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_list_ctrl.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/bound/bound_value_choices.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/options/options_tables.h"
#include "ui/pages/paper/general_option_bindings.h"
#include "ui/pages/paper/paper_catalogue_lists.h"
#include "ui/pages/paper/paper_extensions_dialog.h"
#include "ui/pages/paper/paper_tray_rows.h"

namespace kestrum {

// Lets wxWidgets create the page by its class name, which needs the constructor without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(PaperPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// A feature of the page, and whether the page has controls of its own for
// it (the others it creates only in a parent another page gives).
struct PaperFeature {
    PageFeature feature;
    bool ownControls;
};

// Both ListFeatures and CreateFeatureControls walk this table, so a new feature needs just a row
// here to be listed and created.
const PaperFeature kPaperFeatures[] = {
    {FeatureRow<field::InputSlot, &CreateInputSlotControls>(), true},
    {FeatureRow<field::InputSlotPaperName, &CreatePaperNameChoiceControls<field::InputSlotPaperName>>(), true},
    {FeatureRow<field::MediaTypeAuto, &CreateMediaTypeAutoControls>(), false},
    {FeatureRow<field::MediaWeightAuto, &CreateMediaWeightAutoControls>(), false},
    {FeatureRow<field::MediaColorAuto, &CreateMediaColorAutoControls>(), false},
    {FeatureRow<field::MediaPrepunchedAuto, &CreateMediaPrepunchedAutoControls>(), false},
};

// Pairs a window's name with the row of its text; CreateControls hands the whole table to
// SetWindowLabels.
constexpr WindowLabel kCaptions[] = {
    {"PAPER_GRP_PAPER", text::L10N_PAPER_GRP_PAPER},
    {"PAPER_GRP_PAPERSIZES", text::L10N_PAPER_GRP_PAPERSIZES},
    {"PAPER_GRP_TRAYSETTINGS", text::L10N_PAPER_GRP_TRAYSETTINGS},
    {"PAPER_GRP_PAPERNAMES", text::L10N_PAPER_GRP_PAPERNAMES},
    {"PAPER_BTN_ADDCUSTOMSIZE", text::L10N_PAPER_BTN_ADDCUSTOMSIZE},
    {"PAPER_BTN_GATHER", text::L10N_PAPER_BTN_GATHER},
};

// Raised for the length of a gather: the tray list waits for its end.
class GatherDepthStep {
public:
    // Counts rather than sets a flag, so a gather started inside another (0, 1, 2, 1, 0) keeps the
    // list waiting until the outer one ends.
    explicit GatherDepthStep(int& depth) : depth_(depth) { ++depth_; }
    ~GatherDepthStep() { --depth_; }
    // A copy would lower the depth a second time for a single raise.
    GatherDepthStep(const GatherDepthStep&) = delete;
    GatherDepthStep& operator=(const GatherDepthStep&) = delete;

private:
    int& depth_;
};

}  // namespace

// -1 marks a column that the list does not have yet; TrayColumnAt never matches it.
PaperPanel::PaperPanel() { trayColumns_.fill(-1); }

const wxString& PaperPanel::GetPanelName() const {
    // Static because the caller gets a reference, which must outlive the call.
    static const wxString key = "PAPER";
    return key;
}

void PaperPanel::ListFeatures(FeatureList& features, unsigned flags) {
    for (const PaperFeature& row : kPaperFeatures)
        AppendFeature(features, flags, row.feature.featureId, row.feature.offered, row.ownControls);
}

FeatureControls PaperPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    for (const PaperFeature& row : kPaperFeatures) {
        if (row.feature.featureId != featureId) continue;
        FeatureControls controls = row.feature.create(*this, parent);
        if (parent != nullptr) LabelCreatedFeature(App(), featureId, controls);
        return controls;
    }
    // An id that is not in the table gives the empty record.
    return {};
}

// The order matters: the setup steps find the lists and add the tray columns, and the rebuild and
// fill at the end write into them. Filling first would find null list pointers.
void PaperPanel::CreateControls() {
    Base4Panels::CreateControls();
    SetUpTrayList();
    SetUpCatalogueLists();
    FindPageWindows();
    SetWindowLabels(*this, kCaptions);
    RebuildTrayList();
    FillCatalogueLists();
}

void PaperPanel::SetUpCatalogueLists() {
    PageApp* app = App();
    if (app == nullptr) return;
    namesList_ = dynamic_cast<PdCcListCtrl*>(FindWindow("PAPER_LIST_PAPERNAMES"));
    sizesList_ = dynamic_cast<PdCcListCtrl*>(FindWindow("PAPER_LIST_PAPERSIZES"));
    SetUpPaperNamesList(namesList_, *app);
    SetUpPaperSizesList(sizesList_, *app);
    app->texts.BindText(MakeFlagsObserver(this, &PaperPanel::OnCatalogueListsLanguageChanged), true,
                        settings::kEmptyTextRow);
    // One observer serves both units, since a change of either refills both lists.
    app->changes.Changes().AddGroupObserver({app->preferences.WeightUnitField(), app->preferences.MeasureUnitField()},
                                            MakeFlagsObserver(this, &PaperPanel::OnCatalogueUnitsChanged));
}

void PaperPanel::FillCatalogueLists() {
    PageApp* app = App();
    if (app == nullptr) return;
    FillPaperNamesList(namesList_, *app);
    FillPaperSizesList(sizesList_, *app, paperOrigins_);
}

void PaperPanel::OnCatalogueListsLanguageChanged(int) {
    PageApp* app = App();
    if (app == nullptr) return;
    // Loaded before the refill because the size rows are built with these texts. No other method
    // loads them, so a language change has to pass through here.
    paperOrigins_ = LoadPaperOriginTexts(app->texts);
    TitlePaperNamesList(namesList_, app->texts);
    TitlePaperSizesList(sizesList_, app->texts);
    FillCatalogueLists();
}

void PaperPanel::OnCatalogueUnitsChanged(int flags) {
    // The observer also hears of changes other than the value; these leave the row texts as they
    // are.
    if ((flags & change_flags::kValueChanged) != 0) FillCatalogueLists();
}

void PaperPanel::FindPageWindows() {
    addCustomSizeButton_ = dynamic_cast<wxButton*>(FindWindow("PAPER_BTN_ADDCUSTOMSIZE"));
    if (addCustomSizeButton_ != nullptr)
        addCustomSizeButton_->Bind(wxEVT_BUTTON, &PaperPanel::OnAddCustomSizeClicked, this);
    gatherButton_ = dynamic_cast<wxButton*>(FindWindow("PAPER_BTN_GATHER"));
    if (gatherButton_ != nullptr) {
        gatherButton_->Bind(wxEVT_BUTTON, &PaperPanel::OnGatherClicked, this);
        PageApp* app = App();
        // A read-only record keeps the button disabled. GatherFromDevice applies the same test
        // when it gives the button back.
        gatherButton_->Enable(app == nullptr || app->identity.ReadOnly() == 0);
    }
    resultPanel_ = dynamic_cast<PdCcSuccessFailurePanel*>(FindWindow("PAPER_PNL_RESULT"));
}

void PaperPanel::OnPageShow(bool) {
    FinishEditingHook();
    // Takes away the outcome of an earlier gather, which would otherwise look like the result of
    // this visit.
    if (resultPanel_ != nullptr) resultPanel_->SetState(kOutcomeNone);
    RebuildTrayList();
    FillCatalogueLists();
}

void PaperPanel::OnSettingsLoaded(bool) {
    FinishEditingHook();
    // Asks for the trays alone, not for names or sizes. The flag stays set after the first
    // successful tray query, even if a later one fails, so later loads keep asking.
    if (traysGathered_) GatherFromDevice(paper_gather::kTrays);
}

void PaperPanel::OnGatherClicked(wxCommandEvent&) { GatherFromDevice(paper_gather::kAll); }

void PaperPanel::OnAddCustomSizeClicked(wxCommandEvent& event) {
    event.Skip();
    ShowPaperExtensionsDialog(App(), 0);
    PageApp* app = App();
    // The sizes are filled again however the dialog ended, since its result is not looked at here.
    if (app != nullptr) FillPaperSizesList(sizesList_, *app, paperOrigins_);
}

// Runs the queries that the flags ask for, keeps the answers, and fills again just the lists whose
// query succeeded. A part that was not asked for stays false and so counts neither as a success
// nor as a reason to refill.
void PaperPanel::GatherFromDevice(unsigned flags) {
    PageApp* app = App();
    if (app == nullptr) return;
    const wxBusyCursor busy;
    bool namesOk = false;
    bool traysOk = false;
    bool sizesOk = false;
    {
        // The inner block ends before the tray list is rebuilt. RebuildTrayList returns at once
        // while gatherDepth_ is above 0, so a rebuild moved into the block would do nothing.
        const GatherDepthStep step(gatherDepth_);
        // Keeps a second click from starting another gather while this one waits for the device.
        if (gatherButton_ != nullptr) gatherButton_->Disable();
        if ((flags & paper_gather::kPaperNames) != 0) namesOk = app->lists.RefreshLastPaperNames();
        // The answer goes into a local table first, so a failed query leaves the papers of the
        // last good one in deviceTrays_.
        device::DeviceTrayTable trays{};
        if ((flags & paper_gather::kTrays) != 0) {
            // Refreshed ahead of the tray query. If this changes the units,
            // OnInstalledOptionsUpdate may ask for a rebuild, which the raised depth holds back
            // until the new papers are stored.
            app->units.RefreshInstalledOptions();
            traysOk = app->device.QueryTrayPapers(trays);
        }
        if ((flags & paper_gather::kPaperSizes) != 0) sizesOk = app->papers.RefreshPaperList(1) != 0;
        if (traysOk) deviceTrays_ = trays;
        traysGathered_ = traysGathered_ || traysOk;
        // A gather of sizes alone leaves the panel as it was: 4 & (1 | 2) is 0. With kAll (7) the
        // test passes, and one answer out of three is enough to show success.
        if (resultPanel_ != nullptr && (flags & (paper_gather::kTrays | paper_gather::kPaperNames)) != 0)
            resultPanel_->SetState(traysOk || namesOk || sizesOk ? kOutcomeSuccess : kOutcomeFailure);
        if (gatherButton_ != nullptr) gatherButton_->Enable(app->identity.ReadOnly() == 0);
    }
    // The depth is back down here, so the rebuild takes effect and reads the trays just stored.
    if ((flags & paper_gather::kTrays) != 0 && traysOk) RebuildTrayList();
    // The paper-names rows point into the catalogue the gather replaced.
    if (namesOk) FillPaperNamesList(namesList_, *app);
    if (sizesOk) FillPaperSizesList(sizesList_, *app, paperOrigins_);
}

namespace {

constexpr int kFlagValue = change_flags::kValueChanged;
// Any one of these four flags means that the set of installed trays may have changed, and with it
// the rows.
constexpr int kFlagsShownOrHidden =
    change_flags::kSomeValuesShown | change_flags::kShown | change_flags::kSomeValuesHidden | change_flags::kHidden;

struct TrayColumnSpec {
    std::int64_t titleRow;
    DwCcListAlignment alignment;
    DwCcListCellKind kind;
};

// The entries must stand in the order of TrayColumn, because SpecOf uses the enumerator as the
// index. The assertion below checks the count but not the order.
constexpr TrayColumnSpec kTrayColumns[] = {
    {text::L10N_PAPER_LIST_TRAYSETTINGS_TRAYNAME, DwCcListAlignment::Left, DwCcListCellKind::Text},
    {text::L10N_PAPER_LIST_TRAYSETTINGS_PAPERSIZE, DwCcListAlignment::Left, DwCcListCellKind::Text},
    {text::L10N_PAPER_LIST_TRAYSETTINGS_PAPERNAME, DwCcListAlignment::Left, DwCcListCellKind::Text},
    {text::L10N_PAPER_LIST_TRAYSETTINGS_MEDIATYPE, DwCcListAlignment::Left, DwCcListCellKind::Choice},
    {text::L10N_PAPER_LIST_TRAYSETTINGS_MEDIAWEIGHT, DwCcListAlignment::Right, DwCcListCellKind::Choice},
    {text::L10N_PAPER_LIST_TRAYSETTINGS_MEDIACOLOR, DwCcListAlignment::Left, DwCcListCellKind::Choice},
    {text::L10N_PAPER_LIST_TRAYSETTINGS_MEDIAPREPUNCHED, DwCcListAlignment::Left, DwCcListCellKind::CheckBox},
};
static_assert(std::size(kTrayColumns) == kTrayColumnCount);

const TrayColumnSpec& SpecOf(TrayColumn column) { return kTrayColumns[static_cast<std::size_t>(column)]; }

std::int32_t MediaValue(const settings::TrayMedia& media, MediaField field) {
    switch (field) {
    case MediaField::Type: return media.mediaType;
    case MediaField::Weight: return media.mediaWeight;
    case MediaField::Color: return media.mediaColor;
    case MediaField::Prepunched: return media.mediaPrepunched;
    }
    // Reached just for a number that is no enumerator of MediaField.
    return 0;
}

// The order of a column's rows, the Auto row first in both directions: by
// tray number, by text, or by the stored index of a media field.
class TrayRowCompare final : public DwCcListCompareFunction {
public:
    // Keeps the bare pointer, so the app must outlive the list column that owns this object.
    TrayRowCompare(TrayColumn column, PageApp* app, std::optional<MediaField> media)
        : column_(column), app_(app), media_(media) {}

    // The value of a sort item is the tray number that RebuildTrayList gave the row. The direction
    // matters to the Auto row test alone; the other comparisons answer in ascending order either
    // way.
    bool operator()(const DwCcListSortItem& x, const DwCcListSortItem& y, bool descending) override {
        if (const std::optional<bool> autoFirst = AutoRowPrecedes(x.value, y.value, descending)) return *autoFirst;
        if (media_ && app_ != nullptr) {
            // Reads the live record at every comparison, so a sort right after an edit already
            // sees the new value. Comparing stored indices gives the order of the value table,
            // which does not change with the language as the cell texts do.
            const settings::CoreData& record = app_->changes.Changes().Live();
            return MediaValue(settings::GetTrayMedia(static_cast<std::int32_t>(x.value), record), *media_) <
                   MediaValue(settings::GetTrayMedia(static_cast<std::int32_t>(y.value), record), *media_);
        }
        if (column_ == TrayColumn::Tray) return x.value < y.value;
        return TextLessIgnoringCase(wxString(x.text), wxString(y.text));
    }

private:
    TrayColumn column_;
    PageApp* app_;
    std::optional<MediaField> media_;
};

// The entry of an index of the table; the default entry outside it.
const settings::EnumEntry& EntryOf(const settings::EnumTable& table, std::int32_t index) {
    // With a valueCount of 5, the indices 0 to 4 give their own entries, while 5 and -1 give the
    // default entry.
    const bool inTable = index >= 0 && static_cast<std::uint32_t>(index) < table.valueCount;
    return table.entries[inTable ? static_cast<std::uint32_t>(index) : table.defaultIndex];
}

wxString EntryText(TextsApp& texts, const settings::EnumTable& table, std::int32_t index) {
    return texts.GetText(static_cast<std::uint64_t>(EntryOf(table, index).textId));
}

// The weight in the user's weight unit, without the unit when it ends
// with it.
wxString WeightText(PageApp& app, const settings::EnumTable& table, std::int32_t index) {
    const std::int32_t unit = app.preferences.WeightUnit();
    const std::int64_t ownRow = EntryOf(table, index).textId;
    // A negative result means that there is no text row for this unit; the entry's own row is then
    // shown.
    const std::int64_t unitRow = settings::MediaWeightRowForUnit(ownRow, unit);
    const wxString weight = app.texts.GetText(static_cast<std::uint64_t>(unitRow >= 0 ? unitRow : ownRow));
    const wxString unitText = EntryText(app.texts, kWeightUnitValues, unit);
    return wxString(WeightWithoutUnit(weight.ToStdWstring(), unitText.ToStdWstring()));
}

// Has three cases. An unknown size shows the custom name, or nothing without one; the custom paper
// code shows the custom name, or the general text for custom sizes; any other code is looked up in
// the size table, where a code outside it gets the default entry's text.
wxString DevicePaperSizeText(const device::DeviceTrayInfo& tray, TextsApp& texts) {
    const wxString sizeName = wxString::FromUTF8(tray.customName);
    if (tray.sizeKnown == 0) return tray.customNameKnown != 0 ? sizeName : wxString();
    if (tray.size == device::kCustomPaperCode)
        return tray.customNameKnown != 0 ? sizeName : texts.GetText(text::L10N_OPT_PAGESIZE_CUSTOM);
    return EntryText(texts, settings::kTargetPaperSizeValues, tray.size);
}

// The Auto row shows the printer's own name of its automatic bin.
wxString TrayName(PageApp& app, std::int32_t tray) {
    if (tray == kAutoTray) {
        for (const driver_shared::PrinterBinEntry& bin : app.papers.GetBinList()) {
            if (bin.tray == kAutoTray) return FromUtf16(bin.name);
        }
    }
    // Also serves the Auto tray when the bin list has no entry for it.
    return app.texts.GetText(static_cast<std::uint64_t>(TrayNameRow(tray)));
}

}  // namespace

void PaperPanel::SetUpTrayList() {
    trayList_ = dynamic_cast<PdCcListCtrl*>(FindWindowByNameAndClass(this, "PAPER_LIST_TRAYSETTINGS", nullptr));
    PageApp* app = App();
    // Without the list or the app, no columns are added and no observers registered; the other
    // tray methods test the list for null before they use it.
    if (trayList_ == nullptr || app == nullptr) return;
    AppendTrayColumns(*app);
    trayList_->SetChoiceButtonMode(DwCcListChoiceButtonMode::AlwaysPlainText);
    trayList_->Refresh();
    trayList_->SetSelectionMode(DwCcListSelectionMode::None);
    // One handler takes all four events and tells them apart by type, so the in-progress flag is
    // set in a single place.
    for (const auto event : {EVT_DWCC_LIST_CHECK_TOGGLED, EVT_DWCC_LIST_CHOICE_EDITOR_REQUEST,
                             EVT_DWCC_LIST_CHOICE_EDIT_BEGIN, EVT_DWCC_LIST_CHOICE_EDIT_APPLY})
        trayList_->Bind(event, &PaperPanel::OnTrayListEvent, this);
    ObserveTrayListFields(*app);
}

void PaperPanel::AppendTrayColumns(PageApp& app) {
    for (std::size_t index = 0; index < kTrayColumnCount; ++index) {
        const auto column = static_cast<TrayColumn>(index);
        const TrayColumnSpec& spec = SpecOf(column);
        const int added =
            trayList_->AppendColumn(app.texts.GetText(static_cast<std::uint64_t>(spec.titleRow)), spec.alignment);
        // The list's own column number is kept, and cells and events are matched through it, so it
        // need not equal the enumerator.
        trayColumns_[index] = added;
        // The list takes ownership of the comparison object. The tray, size and paper name columns
        // get no media field and so are compared by number or text.
        trayList_->SetColumnCompareFunction(added,
                                            std::make_unique<TrayRowCompare>(column, &app, MediaFieldOfColumn(column)));
        if (spec.kind != DwCcListCellKind::Text) trayList_->SetColumnDefaultCellKind(added, spec.kind);
    }
    app.texts.BindText(MakeFlagsObserver(this, &PaperPanel::OnTrayListLanguageChanged), false, settings::kEmptyTextRow);
}

void PaperPanel::ObserveTrayListFields(PageApp& app) {
    ChangeEngine& engine = app.changes.Changes();
    std::vector<const void*> units;
// The include expands this macro once for each installed unit, so a unit added to
// installed_units.def is observed without a change here.
#define INSTALLED_UNIT(name, byte) units.push_back(engine.UnitAddress(settings::InstalledUnit::name));
#include "settings/record/installed_units.def"
    engine.AddGroupObserver(std::move(units), MakeFlagsObserver(this, &PaperPanel::OnInstalledOptionsUpdate));
    // All media fields share one group, and the handler gets flags but no field, which is why it
    // rebuilds every row.
    engine.AddGroupObserver(TrayMediaFieldAddresses(engine), MakeFlagsObserver(this, &PaperPanel::OnTrayMediaUpdate));
}

void PaperPanel::OnTrayListLanguageChanged(int) {
    PageApp* app = App();
    if (trayList_ == nullptr || app == nullptr) return;
    for (std::size_t index = 0; index < kTrayColumnCount; ++index) {
        trayList_->SetColumnLabel(static_cast<int>(trayColumns_[index]),
                                  app->texts.GetText(static_cast<std::uint64_t>(kTrayColumns[index].titleRow)));
    }
    // The cells hold translated texts too, so new titles alone would leave the rows in the former
    // language.
    RebuildTrayList();
}

std::optional<MediaField> PaperPanel::MediaFieldOfColumn(TrayColumn column) {
    switch (column) {
    case TrayColumn::Type: return MediaField::Type;
    case TrayColumn::Weight: return MediaField::Weight;
    case TrayColumn::Color: return MediaField::Color;
    case TrayColumn::Prepunched: return MediaField::Prepunched;
    // The tray name, paper size and paper name columns show no field of the record, so they have
    // nothing to edit.
    default: return std::nullopt;
    }
}

std::optional<TrayColumn> PaperPanel::TrayColumnAt(std::int64_t index) const {
    for (std::size_t column = 0; column < kTrayColumnCount; ++column) {
        // The test for a negative index is needed because columns not yet added hold -1, and an
        // event without a column would otherwise match the first of them.
        if (trayColumns_[column] == index && index >= 0) return static_cast<TrayColumn>(column);
    }
    return std::nullopt;
}

// Writes over the rows that exist, appends those missing and deletes the surplus. If the list has
// five rows and three trays are installed, rows 0 to 2 are filled again, then row 4 and row 3 are
// deleted.
void PaperPanel::RebuildTrayList() {
    PageApp* app = App();
    if (trayList_ == nullptr || app == nullptr || gatherDepth_ > 0) return;
    const DwCcListCtrlUpdateGuard guard(trayList_);
    int rows = 0;
    for (const std::int32_t tray : TrayRowsFor(app->units.InstalledOptions())) {
        if (trayList_->GetRowCount(DwCcListRowSet::All) <= rows) trayList_->AppendRow(nullptr);
        // The row value ties a row to its tray. Edits, updates and sorting read the tray from it,
        // since the row number changes when the list is sorted.
        trayList_->SetRowValue(rows, tray);
        FillTrayRowCells(rows, tray, *app);
        ++rows;
    }
    while (trayList_->GetRowCount(DwCcListRowSet::All) > rows)
        trayList_->DeleteRow(trayList_->GetRowCount(DwCcListRowSet::All) - 1);
    FitTrayListHeight(rows);
    RelayoutWindow(trayList_);
    trayList_->ApplyColumnWidths();
    // The loop above wrote the rows in tray order, so the user's chosen sort has to be applied
    // once more.
    SortTrayListAgain();
}

void PaperPanel::FitTrayListHeight(int rows) {
    const int height = TrayListHeight(trayList_->GetRowHeight(0), trayList_->GetHeaderHeight(), rows);
    // The minimum height still holds the value of the last fit, so an unchanged number of rows
    // costs no new layout.
    if (trayList_->GetEffectiveMinSize().GetHeight() == height) return;
    // Read before SetInitialSize, which may replace the width because -1 leaves it open; SetSize
    // then puts the former width back.
    const int width = trayList_->GetSize().GetWidth();
    trayList_->SetInitialSize(wxSize(-1, height));
    trayList_->SetSize(wxSize(width, height));
}

void PaperPanel::SortTrayListAgain() {
    // -1 means that the user has sorted by no column, and the rows keep their tray order.
    if (trayList_->GetSortColumn() != -1)
        trayList_->SortByColumn(trayList_->GetSortColumn(), trayList_->IsSortDescending(), nullptr);
}

void PaperPanel::UpdateTrayRow(std::int32_t tray) {
    PageApp* app = App();
    if (trayList_ == nullptr || app == nullptr || gatherDepth_ > 0) return;
    const DwCcListCtrlUpdateGuard guard(trayList_);
    for (int row = 0; row < trayList_->GetRowCount(DwCcListRowSet::All); ++row) {
        // Searches by tray because sorting may have moved the row. A tray that is not listed
        // changes nothing.
        if (trayList_->GetRowValue(row) != tray) continue;
        FillTrayRowCells(row, tray, *app);
        return;
    }
}

void PaperPanel::FillTrayRowCells(int row, std::int32_t tray, PageApp& app) {
    const auto column = [this](TrayColumn which) { return static_cast<int>(TrayColumnIndex(which)); };
    const settings::TrayMedia media = settings::GetTrayMedia(tray, app.changes.Changes().Live());
    trayList_->SetCellText(row, column(TrayColumn::Tray), TrayName(app, tray));
    wxString sizeText;
    wxString nameText;
    if (tray != kAutoTray) {
        // The device table has no entry for the Auto tray, so tray 1 is at index 0 and tray 3 at
        // index 2. The Auto row keeps both paper texts empty.
        const device::DeviceTrayInfo& reported = deviceTrays_[static_cast<std::size_t>(tray - 1)];
        sizeText = DevicePaperSizeText(reported, app.texts);
        // The device's paper name is checked against the record's media, so an edit of the media
        // can change this cell as well; that is why an edit refills the whole row.
        if (reported.trayNameKnown != 0 && DevicePaperNameApplies(reported, media))
            nameText = wxString::FromUTF8(reported.trayName);
    }
    trayList_->SetCellText(row, column(TrayColumn::PaperSize), sizeText);
    trayList_->SetCellText(row, column(TrayColumn::PaperName), nameText);
    const TrayMediaCells& cells = MediaCellsOfTray(tray);
    // Takes the value table from this tray's own cell, so that a stored index is read with the
    // list it belongs to.
    const auto cell = [&cells](MediaField field) -> const settings::EnumTable& {
        return cells[static_cast<std::size_t>(field)].values();
    };
    trayList_->SetCellText(row, column(TrayColumn::Type),
                           EntryText(app.texts, cell(MediaField::Type), media.mediaType));
    trayList_->SetCellText(row, column(TrayColumn::Weight),
                           WeightText(app, cell(MediaField::Weight), media.mediaWeight));
    trayList_->SetCellText(row, column(TrayColumn::Color),
                           EntryText(app.texts, cell(MediaField::Color), media.mediaColor));
    // A stored 1 ticks the box; any other value leaves it empty.
    trayList_->SetCellChecked(row, column(TrayColumn::Prepunched), media.mediaPrepunched == 1);
}

void PaperPanel::OnTrayListEvent(DwCcListCtrlEvent& event) {
    event.Skip();
    PageApp* app = App();
    if (trayList_ == nullptr || app == nullptr) return;
    // While the flag is set, the two observers do not rebuild the list, which would rewrite rows
    // in the middle of an edit. The destructor lowers it on every way out of the handler.
    struct EventFlag {
        explicit EventFlag(bool& flag) : flag_(flag) { flag_ = true; }
        ~EventFlag() { flag_ = false; }
        bool& flag_;
    } const inProgress(trayListEventInProgress_);
    const wxEventType type = event.GetEventType();
    if (type == EVT_DWCC_LIST_CHOICE_EDITOR_REQUEST) {
        OnTrayChoiceRequested(event);
    } else if (type == EVT_DWCC_LIST_CHOICE_EDIT_BEGIN) {
        OnTrayChoiceReady(event, *app);
    } else if (type == EVT_DWCC_LIST_CHOICE_EDIT_APPLY) {
        OnTrayChoiceApplied(event, *app);
    } else if (type == EVT_DWCC_LIST_CHECK_TOGGLED) {
        OnTrayCheckToggled(event, *app);
    }
}

// The weights are offered in the user's weight unit.
void PaperPanel::OnTrayChoiceRequested(DwCcListCtrlEvent& event) {
    // An editor that the event already carries is kept. For the type and colour columns none is
    // supplied here.
    if (TrayColumnAt(event.GetColumn()) == TrayColumn::Weight && event.GetChoiceEditor() == nullptr)
        event.SetChoiceEditor(new PdCcWeightChoice);
}

void PaperPanel::OnTrayChoiceReady(DwCcListCtrlEvent& event, PageApp& app) {
    auto* editor = ObjectAs<PdCcChoice>(event.GetChoiceEditor());
    const std::optional<TrayColumn> column = TrayColumnAt(event.GetColumn());
    if (editor == nullptr || !column) return;
    const std::optional<MediaField> field = MediaFieldOfColumn(*column);
    // The pre-punched cell has a null bind, so going on would call through a null pointer.
    if (!field || *field == MediaField::Prepunched) return;
    const auto tray = static_cast<std::int32_t>(trayList_->GetRowValue(static_cast<int>(event.GetRow())));
    // The editor is bound to the field of the row's own tray, so the same column edits a different
    // field in each row.
    MediaCellOf(tray, *field).bind(*editor, &app);
    app.changes.Changes().RefreshWindowObservers(editor);
}

void PaperPanel::OnTrayChoiceApplied(DwCcListCtrlEvent& event, PageApp& app) {
    auto* editor = ObjectAs<DwCcChoice>(event.GetChoiceEditor());
    const std::optional<TrayColumn> column = TrayColumnAt(event.GetColumn());
    if (editor == nullptr || !column) return;
    const std::optional<MediaField> field = MediaFieldOfColumn(*column);
    // The key, not the position in the list, is the value to store.
    const ChoiceKey key = editor->GetItemKey(editor->GetSelection());
    // The missing key must be caught before the cast to a byte below, which would turn it into an
    // ordinary-looking index. A disabled item is refused as well, so the record keeps its value.
    if (!field || *field == MediaField::Prepunched || key == kNoChoiceKey || editor->IsItemDisabled(key)) return;
    // Read before the sort below, after which the event's row number may belong to another tray.
    const auto tray = static_cast<std::int32_t>(trayList_->GetRowValue(static_cast<int>(event.GetRow())));
    MediaCellOf(tray, *field).set(app.changes.Changes(), static_cast<std::uint8_t>(key));
    // Done by hand because the observer that would rebuild the list is held back during the event.
    UpdateTrayRow(tray);
    // The edited column may be the one sorted by, so the row may have to move.
    SortTrayListAgain();
}

void PaperPanel::OnTrayCheckToggled(DwCcListCtrlEvent& event, PageApp& app) {
    const int row = static_cast<int>(event.GetRow());
    const auto tray = static_cast<std::int32_t>(trayList_->GetRowValue(row));
    if (TrayColumnAt(event.GetColumn()) == TrayColumn::Prepunched) {
        // The cell has already changed when the event arrives, so its state is the new value and
        // is not inverted here.
        const bool ticked = trayList_->IsCellChecked(row, static_cast<int>(event.GetColumn()));
        MediaCellOf(tray, MediaField::Prepunched).set(app.changes.Changes(), ticked ? 1 : 0);
    }
    // Runs for any column and fills the row from the record, so the box ends up showing what the
    // record holds.
    UpdateTrayRow(tray);
    SortTrayListAgain();
}

void PaperPanel::OnInstalledOptionsUpdate(int flags) {
    // A change of value alone adds or removes no tray, so it is ignored here.
    if ((flags & kFlagsShownOrHidden) != 0 && !trayListEventInProgress_) RebuildTrayList();
}

void PaperPanel::OnTrayMediaUpdate(int flags) {
    // Catches changes of the media made outside the list, such as a loaded record or another
    // page's controls; the list's own edits refresh their row themselves.
    if ((flags & kFlagValue) != 0 && !trayListEventInProgress_) RebuildTrayList();
}

}  // namespace kestrum
