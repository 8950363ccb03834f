// The general page: its own features, the quick-print buttons with their
// pictures and presets, the stored choice of features, and the builder of
// the chosen features: each feature's controls, created and bound by the
// page that owns it inside the custom panel, as one row of a grid of one or
// two columns that fits the page's height.
#include "ui/pages/general/generic_panel.h"

#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "settings/record/text_rows.h"
#include "ui/app/engine/models/paper_description.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/pages/finishing/finishing_page_parts.h"
#include "ui/pages/finishing/finishing_panel.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/general/generic_panel_config.h"
#include "ui/pages/layout/layout_panel.h"
#include "ui/pages/paper/general_option_bindings.h"
#include "ui/pages/paper/paper_extensions_dialog.h"
#include "ui/preview/print_preview.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(GenericPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

using NamedCreator = FeatureControls (*)(Base4Panels& page, const wxString& optionName, wxWindow* parent);

// After a change of its control, the binding edge follows the paper.
enum class AfterChange { kNothing, kSuggestBinding };

struct GenericFeature {
    int featureId;
    std::string_view optionName;
    NamedCreator create;
    AfterChange after;
    bool customSizeButton;
};

template <class F>
constexpr GenericFeature Feature(NamedCreator create, AfterChange after = AfterChange::kNothing,
                                 bool customSizeButton = false) {
    return {FeatureIdOf<F>(), F::kName, create, after, customSizeButton};
}

// The page's own features, in the order it lists them.
const std::array<GenericFeature, 5>& GenericFeatures() {
    static const std::array<GenericFeature, 5> features = {
        Feature<field::PageSize>(&CreatePageSizeControls, AfterChange::kSuggestBinding, true),
        Feature<field::Orientation>(&CreateOrientationControls, AfterChange::kSuggestBinding),
        Feature<field::InputSlot>(&CreateInputSlotControls),
        Feature<field::Staple>(&FinishingPanel::CreateStapleControls),
        Feature<field::Punch>(&FinishingPanel::CreatePunchControls),
    };
    return features;
}
static_assert(FeatureIdOf<field::PageSize>() == 2 && FeatureIdOf<field::Orientation>() == 7 &&
              FeatureIdOf<field::InputSlot>() == 8 && FeatureIdOf<field::Staple>() == 27 &&
              FeatureIdOf<field::Punch>() == 28);

struct QuickButtonRow {
    const char* name;
    std::uint64_t textRow;
};
// By QuickPreset.
constexpr std::array<QuickButtonRow, kQuickPresets.size()> kQuickButtonRows = {{
    {"GENERIC_BTN_SIMPLEX", text::L10N_GENERIC_BTN_SIMPLEX},
    {"GENERIC_BTN_DUPLEX", text::L10N_GENERIC_BTN_DUPLEX},
    {"GENERIC_BTN_BOOKLET", text::L10N_GENERIC_BTN_BOOKLET},
}};

// The order in which a match is looked for.
constexpr std::array<QuickPreset, 3> kMatchOrder = {QuickPreset::kBooklet, QuickPreset::kDuplex, QuickPreset::kSimplex};

constexpr int kPaperNameAlignment = wxALIGN_RIGHT | wxALIGN_BOTTOM;
// Between the picture and the button's content block.
constexpr int kPictureGap = 3;

bool IsUsable(const wxWindow* window) { return window != nullptr && !window->IsBeingDeleted(); }

}  // namespace

const wxString& GenericPanel::GetPanelName() const {
    static const wxString key = "GENERIC";
    return key;
}

void GenericPanel::ListFeatures(FeatureList& features, unsigned flags) {
    for (const GenericFeature& feature : GenericFeatures())
        AppendFeature(features, flags, feature.featureId, true, false);
    features.emplace_back(GetClassInfo()->GetClassName(), kQuickPrintFeatureId);
}

FeatureControls GenericPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    if (featureId == kQuickPrintFeatureId) return CreateQuickPrintControls();
    const GenericFeature* feature = FindFeatureRow<GenericFeature>(GenericFeatures(), featureId);
    if (feature == nullptr) return {};
    FeatureControls controls = feature->create(*this, OptionNameOf(feature->optionName), parent);
    if (controls.control == nullptr) return controls;
    if (parent != nullptr) LabelCreatedFeature(App(), featureId, controls);
    if (controls.binding != nullptr && feature->after == AfterChange::kSuggestBinding)
        controls.binding->ConnectChangeHandler(MakeMemberCallback(this, &GenericPanel::OnPaperChangedSuggestBinding));
    if (feature->customSizeButton)
        AttachCustomSizeButton(*this, parent, "GENERIC_BTN_CUSTOMPAGESIZE", text::L10N_GENERIC_BTN_CUSTOMPAGESIZE,
                               kCustomSizeAsPageSize, controls);
    return controls;
}

FeatureControls GenericPanel::CreateQuickPrintControls() {
    if (quickPrintGroup_ == nullptr) {
        quickPrintGroup_ = FindPageWindow<wxStaticBox>(*this, "GENERIC_GRP_QUICKPRINTBUTTONS");
        if (PageApp* app = App(); app != nullptr && quickPrintGroup_ != nullptr)
            app->texts.SetWindowLabel(quickPrintGroup_, text::L10N_GENERIC_GRP_QUICKPRINTBUTTONS);
    }
    FeatureControls controls;
    controls.control = quickPrintGroup_;
    return controls;
}

void GenericPanel::CreateControls() {
    Base4Panels::CreateControls();
    if (App() == nullptr) return;
    FindGeneralGroup();
    ObservePreviewFields();
    SetUpQuickButtons();
    Bind(wxEVT_SIZE, &GenericPanel::OnPageResized, this);
    UpdateQuickButtonsEnabled();
    customPanel_ = FindPageWindow<wxPanel>(*this, "GENERIC_PNL_CUSTOMCONTROLS");
    // The rows are fitted to the page's height, so they never make the page
    // taller: in the main dialog's scrolling area it keeps the shown height.
    // The panel takes all the height the quick-print group leaves, which is
    // the height the rows are fitted into.
    if (customPanel_ != nullptr) customPanel_->SetMinSize(wxSize(-1, 0));
    defaults_.clear();
    ListFeatures(defaults_, feature_flags::kOffered);
    LoadCustomPanelConfig();
}

void GenericPanel::OnPageShow(bool firstTime) {
    Base4Panels::OnPageShow(firstTime);
    if (firstTime) QueueRowsBuild();
    UpdateQuickButtonsEnabled();
    RenderQuickButtons(change_flags::kValueChanged);
}

void GenericPanel::RebuildChosenFeatures(const FeatureList& candidate, bool preview, FeatureList* leftOut) {
    BuildCustomControls(candidate, preview, leftOut);
}

void GenericPanel::RebuildSavedFeatures() { BuildCustomControls(current_, false, nullptr); }

// The group's height is what BuildCustomControls fits the rows into.
void GenericPanel::FindGeneralGroup() {
    generalGroup_ = FindPageWindow<wxStaticBox>(*this, "GENERIC_GRP_GENERIC");
    if (generalGroup_ != nullptr) App()->texts.SetWindowLabel(generalGroup_, text::L10N_GENERIC_GRP_GENERIC);
}

void GenericPanel::ObservePreviewFields() {
    PageApp& app = *App();
    app.changes.Changes().AddGroupObserver(PrintPreviewFields(app.live.LiveSettings()),
                                           MakeFlagsObserver(this, &GenericPanel::RenderQuickButtons));
}

void GenericPanel::SetUpQuickButtons() {
    PageApp& app = *App();
    for (QuickPreset preset : kQuickPresets) {
        const QuickButtonRow& row = kQuickButtonRows[static_cast<std::size_t>(preset)];
        auto* button = FindPageWindow<PdCcBitmapButton>(*this, row.name);
        app.texts.SetWindowLabel(button, row.textRow);
        quickButtons_[static_cast<std::size_t>(preset)] = button;
        if (button == nullptr) continue;
        button->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
        button->Bind(wxEVT_SIZE, [this, preset](wxSizeEvent& event) { OnQuickButtonSize(event, preset); });
        button->Bind(wxEVT_PAINT, [this, preset](wxPaintEvent& event) { OnQuickButtonPaint(event, preset); });
        button->Bind(wxEVT_BUTTON, [this, preset](wxCommandEvent&) { OnQuickButtonClicked(preset); });
    }
}

void GenericPanel::UpdateQuickButtonsEnabled() {
    PageApp* app = App();
    if (app == nullptr) return;
    const bool writable = app->identity.ReadOnly() == 0;
    for (PdCcBitmapButton* button : quickButtons_) {
        if (IsUsable(button) && button->IsEnabled() != writable) button->Enable(writable);
    }
}

// The pictures are rendered when the buttons are next drawn: at the
// page's first showing the buttons do not have their final sizes yet.
void GenericPanel::RenderQuickButtons(int flags) {
    if ((flags & change_flags::kValueChanged) == 0 || App() == nullptr) return;
    for (QuickPreset preset : kQuickPresets) {
        if (PdCcBitmapButton* button = QuickButton(preset); IsUsable(button)) {
            stalePictures_[static_cast<std::size_t>(preset)] = true;
            button->Refresh();
        }
    }
    HighlightMatchingButton();
}

// The picture fills the button above its label; when the paper name cannot
// stand beside the picture, the picture leaves room for it below.
void GenericPanel::RenderQuickButton(PdCcBitmapButton& button, QuickPreset preset) {
    stalePictures_[static_cast<std::size_t>(preset)] = false;
    PageApp& app = *App();
    settings::CoreData copy = app.live.LiveSettings();
    ApplyQuickPreset(preset, copy, app.changes.Changes().Installed());
    button.SetStateLabel(kPaperNameAlignment, FromUtf16(app.lists.DescribePaper(&copy, kPaperNameOnly)));
    const wxSize client = button.GetClientSize();
    wxSize area(client.GetWidth(), client.GetHeight() - button.GetContentSize().GetHeight() - kPictureGap);
    if (area.GetWidth() <= 0 || area.GetHeight() <= 0) return;
    wxImage image;
    ComposePrintPreview(image, copy, area);
    if (image.IsOk() && !button.CornerTextBesidePicture(image.GetWidth())) {
        area.SetHeight(area.GetHeight() - button.GetStateLabelExtent().GetHeight());
        if (area.GetHeight() > 0) ComposePrintPreview(image, copy, area);
    }
    if (image.IsOk()) button.SetBitmap(wxBitmap(image), DwCcBitmapButton::kNormal);
}

void GenericPanel::HighlightMatchingButton() {
    PageApp& app = *App();
    const settings::CoreData& live = app.live.LiveSettings();
    bool found = false;
    for (QuickPreset preset : kMatchOrder) {
        PdCcBitmapButton* button = QuickButton(preset);
        if (!IsUsable(button)) continue;
        const bool matches = !found && MatchesQuickPreset(preset, live, app.changes.Changes().Installed());
        button->SetHighlighted(matches);
        found = found || matches;
    }
}

void GenericPanel::FocusMatchingQuickButton() {
    PageApp* app = App();
    if (app == nullptr) return;
    for (QuickPreset preset : kMatchOrder) {
        PdCcBitmapButton* button = QuickButton(preset);
        if (!MatchesQuickPreset(preset, app->live.LiveSettings(), app->changes.Changes().Installed())) continue;
        if (IsUsable(button)) button->SetFocus();
        return;
    }
}

void GenericPanel::OnQuickButtonSize(wxSizeEvent& event, QuickPreset preset) {
    event.Skip();
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window == nullptr) return;
    const auto found = renderedSizes_.find(window);
    if (found != renderedSizes_.end() && found->second == event.GetSize()) return;
    renderedSizes_[window] = event.GetSize();
    // The other buttons' pictures still fit their sizes; each follows a
    // size of its own in its own event, and every button a value change.
    // The picture is rendered when the button is next drawn: while the
    // dialog is laid out a button takes several sizes before it shows.
    if (QuickButton(preset) == window) {
        stalePictures_[static_cast<std::size_t>(preset)] = true;
        window->Refresh();
    }
}

void GenericPanel::OnQuickButtonPaint(wxPaintEvent& event, QuickPreset preset) {
    event.Skip();
    PdCcBitmapButton* button = QuickButton(preset);
    if (stalePictures_[static_cast<std::size_t>(preset)] && IsUsable(button) && App() != nullptr)
        RenderQuickButton(*button, preset);
}

void GenericPanel::OnQuickButtonClicked(QuickPreset preset) {
    PageApp* app = App();
    if (app == nullptr || Owner() == nullptr) return;
    ApplyQuickPreset(preset, app->changes.Changes());
    Owner()->ClickSheetOkButton();
}

// A size event that leaves the page as large as at the last build (the
// toolkit sends them when the strip or a neighbour is laid out) changes
// nothing the rows depend on.
void GenericPanel::OnPageResized(wxSizeEvent& event) {
    if (rebuilding_ || event.GetSize() == builtSize_) return;
    QueueRowsBuild();
}

// The rows are built once the toolkit finished sizing the page: at its
// first showing the page still has the size of the window it was made in,
// which the host's layout changes at once. Windows created while the
// toolkit allocates sizes are never given a place of their own, and every
// later rebuild would draw nothing. A page that is going away does not
// build; one that is deleted takes the queued call with it.
void GenericPanel::QueueRowsBuild() {
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    CallAfter([this] {
        rebuildQueued_ = false;
        if (IsBeingDeleted() || GetSize() == builtSize_) return;
        rebuilding_ = true;
        BuildCustomControls(current_, false, nullptr);
        rebuilding_ = false;
    });
}

void GenericPanel::OnPaperChangedSuggestBinding(wxEvent& event) { SuggestBindingAfterPaperChange(App(), event); }

namespace {

// Every (page, id) pair the page table can name: more stored entries than
// that were not written by this page.
std::uint64_t MaxStoredFeatures() { return PageTable().size() * static_cast<std::uint64_t>(kLastFeatureId); }

}  // namespace

void GenericPanel::LoadCustomPanelConfig() {
    current_ = defaults_;
    PageApp* app = App();
    wxConfigBase* config = app != nullptr ? app->globals.GetConfig(false) : nullptr;
    if (config == nullptr || Owner() == nullptr) return;
    MainDialog& owner = *Owner();
    const auto knownPage = [&owner](const wxString& className) { return owner.FindPageEntry(className) != nullptr; };
    std::optional<FeatureList> stored = LoadCustomPanelSelection(*config, knownPage, MaxStoredFeatures());
    if (stored && !stored->empty()) current_ = std::move(*stored);
}

void GenericPanel::SaveCustomPanelConfig() {
    PageApp* app = App();
    wxConfigBase* config = app != nullptr ? app->globals.GetConfig(false) : nullptr;
    if (config == nullptr) return;
    StoreCustomPanelSelection(*config, current_, defaults_, MaxStoredFeatures());
    config->Flush();
}

namespace {

// A grid row's entry, as its item's user data.
class FeatureEntryData : public wxObject {
public:
    explicit FeatureEntryData(FeatureEntry entry) : entry(std::move(entry)) {}
    FeatureEntry entry;
};

// A row as wide as one pixel, so that only the rows' heights decide how
// they fit and no row widens the page. Laid out narrower than its
// controls need (the page built for a moment at the size of the window it
// was made in), it still gives each control its least width and lets the
// row run past the panel's edge: the toolkit reports a control given less
// as a fault, and the page builds its rows again at its next size.
class CustomRowSizer : public wxBoxSizer {
public:
    CustomRowSizer() : wxBoxSizer(wxHORIZONTAL) {}
    wxSize CalcMin() override { return wxSize(1, wxBoxSizer::CalcMin().GetHeight()); }
    void RepositionChildren(const wxSize& minSize) override {
        const wxSize least = wxBoxSizer::CalcMin();
        if (m_size.GetWidth() >= least.GetWidth()) {
            wxBoxSizer::RepositionChildren(minSize);
            return;
        }
        m_size.SetWidth(least.GetWidth());
        wxBoxSizer::RepositionChildren(least);
    }
};

constexpr int kRowBorder = 2;
const int kRowFlags = wxEXPAND | wxTOP | wxBOTTOM;
constexpr int kLabelBoxBorder = 5;
constexpr int kWidestRowGap = 9;
// The quick-print group's height counted at most once rows do not fit.
constexpr int kQuickPrintHeightCap = 150;
constexpr int kMinimumRowsKept = 2;

void SetReserveSpace(wxSizer& sizer, bool reserve) {
    for (wxSizerItem* item : sizer.GetChildren()) {
        const int flags = item->GetFlag();
        item->SetFlag(reserve ? flags | wxRESERVE_SPACE_EVEN_IF_HIDDEN : flags & ~wxRESERVE_SPACE_EVEN_IF_HIDDEN);
        if (wxSizer* child = item->GetSizer()) SetReserveSpace(*child, reserve);
    }
}

// The label beside the control and whatever follows it, the control box
// taking two thirds of the row.
wxSizer* MakeFeatureRowItem(FeatureControls& controls) {
    auto* controlsBox = new wxBoxSizer(wxHORIZONTAL);
    controlsBox->Add(controls.control, controls.proportion, wxALIGN_CENTER_VERTICAL, 0);
    for (std::unique_ptr<wxSizerItem>& extra : controls.extras) controlsBox->Add(extra.release());
    controls.extras.clear();
    auto* labelBox = new wxBoxSizer(wxHORIZONTAL);
    if (controls.label != nullptr && controls.label != controls.control)
        labelBox->Add(controls.label, 1, wxALIGN_CENTER_VERTICAL, 0);
    labelBox->Add(controlsBox, 2, controls.flags | wxALIGN_CENTER_VERTICAL, controls.border);
    auto* row = new CustomRowSizer();
    row->Add(labelBox, 1, wxEXPAND | wxLEFT | wxRIGHT, kLabelBoxBorder);
    SetReserveSpace(*row, true);
    return row;
}

int MinHeight(wxGridBagSizer& grid) { return grid.CalcMin().GetHeight(); }

// The grid always has two columns: the second holds the spacers beside a
// single column's rows or the second column's rows. A new grid counts one
// column until it is first laid out and refuses to let a second one grow,
// so the count is set before the columns are made growable.
void SetGrowableColumns(wxGridBagSizer& grid, int firstProportion, int secondProportion) {
    grid.SetCols(2);
    for (int column = 0; column < 2; ++column) {
        if (grid.IsColGrowable(static_cast<std::size_t>(column)))
            grid.RemoveGrowableCol(static_cast<std::size_t>(column));
    }
    grid.AddGrowableCol(0, firstProportion);
    grid.AddGrowableCol(1, secondProportion);
}

void DeleteItemWindows(wxSizerItem& item) {
    if (wxSizer* sizer = item.GetSizer()) sizer->Clear(true);
}

// The rows read down the first column, then down the second: the first
// (count + 1) / 2 stay in column 0, the others move to column 1.
void SplitIntoTwoColumns(wxGridBagSizer& grid) {
    for (std::size_t index = grid.GetItemCount(); index-- > 0;) {
        if (grid.GetItem(index)->GetSizer() == nullptr) grid.Remove(static_cast<int>(index));
    }
    grid.Layout();
    const std::size_t count = grid.GetItemCount();
    for (std::size_t index = (count + 1) / 2; index < count; ++index) {
        grid.SetItemPosition(index, wxGBPosition(static_cast<int>(index - (count + 1) / 2), 1));
    }
    grid.Layout();
}

// After the item at index `removed` went: when it was at an even index the
// first column had one row too many; its last row tops the second column.
void RebalanceAfterRemoval(wxGridBagSizer& grid, std::size_t removed) {
    if (removed % 2 != 0) return;
    const std::size_t moved = removed / 2;
    for (std::size_t index = grid.GetItemCount(); index-- > moved + 1;) {
        const wxGBPosition position = grid.GetItemPosition(index);
        grid.SetItemPosition(index, wxGBPosition(position.GetRow() + 1, position.GetCol()));
    }
    grid.SetItemPosition(moved, wxGBPosition(0, 1));
}

}  // namespace

void GenericPanel::BuildCustomControls(const FeatureList& features, bool preview, FeatureList* removed) {
    PageApp* app = App();
    if (customPanel_ == nullptr || quickPrintGroup_ == nullptr || Owner() == nullptr || app == nullptr ||
        generalGroup_ == nullptr)
        return;
    wxGridBagSizer* grid = GetOrCreateGrid();
    if (grid == nullptr) return;
    builtSize_ = GetSize();
    if (!preview && &features != &current_) {
        current_ = features.empty() ? defaults_ : features;
        SaveCustomPanelConfig();
    }
    const FeatureList working = ReconcileWithAvailable(preview ? features : current_);
    const bool quickPrintWanted = std::any_of(working.begin(), working.end(), [](const FeatureEntry& entry) {
        return entry.featureId == kQuickPrintFeatureId;
    });
    ResetGrid(*grid);
    ShowQuickPrintGroup(quickPrintWanted);
    // The groups take their sizes for the page as it is now (the first
    // showing included) while the grid is empty: the height the rows are
    // fitted into is the page's, not one the new rows have stretched.
    Layout();
    int rows = 0;
    FieldList watched;
    for (const FeatureEntry& entry : working) {
        if (entry.featureId != kQuickPrintFeatureId && PlaceFeature(*grid, entry, working, rows, watched)) ++rows;
    }
    FitRows(*grid, quickPrintWanted, preview, removed);
    SetReserveSpace(*grid, false);
    grid->ShowItems(true);
    grid->Layout();
    Layout();
    if (quickPrintWanted) {
        for (PdCcBitmapButton* button : quickButtons_)
            if (button != nullptr) button->Refresh();
    }
    if (!watched.empty() && &features != &defaults_) WatchPlacedFields(watched);
    app->changes.Changes().NotifyChanges(std::span<const void* const>());
    if (!preview) Owner()->RouteMouseWheel(this);
}

std::vector<PlacedFeatureRow> GenericPanel::PlacedRows() const {
    std::vector<PlacedFeatureRow> rows;
    auto* grid = customPanel_ != nullptr ? dynamic_cast<wxGridBagSizer*>(customPanel_->GetSizer()) : nullptr;
    if (grid == nullptr) return rows;
    for (std::size_t index = 0; index < grid->GetItemCount(); ++index) {
        const auto* data = dynamic_cast<const FeatureEntryData*>(grid->GetItem(index)->GetUserData());
        if (data == nullptr) continue;
        const wxGBPosition position = grid->GetItemPosition(index);
        rows.push_back({data->entry, position.GetRow(), position.GetCol()});
    }
    return rows;
}

FeatureList GenericPanel::CollectAvailableFeatures() {
    FeatureList available;
    if (Owner() == nullptr) return available;
    for (PageEntry& row : Owner()->Pages()) {
        if (row.page == nullptr || row.button == nullptr || !row.button->IsShown()) continue;
        row.page->ListFeatures(available, feature_flags::kOffered);
    }
    return available;
}

// A placed field's state changes while its own control may be handling
// the event that caused it; the rebuild, which destroys that control, runs
// once the event is done.
void GenericPanel::OnCustomFieldsStateChanged(int flags) {
    if (flags == change_flags::kValueChanged || (flags & (change_flags::kShown | change_flags::kSomeValuesShown)) != 0)
        return;
    CallAfter([this] { BuildCustomControls(defaults_, false, nullptr); });
}

wxGridBagSizer* GenericPanel::GetOrCreateGrid() {
    if (auto* grid = dynamic_cast<wxGridBagSizer*>(customPanel_->GetSizer())) return grid;
    auto* grid = new wxGridBagSizer(0, 0);
    customPanel_->SetSizer(grid);
    return grid;
}

// An entry whose page no longer offers it moves to the first page that
// offers its id, or goes.
FeatureList GenericPanel::ReconcileWithAvailable(FeatureList features) {
    const FeatureList available = CollectAvailableFeatures();
    std::erase_if(features, [&available](FeatureEntry& entry) {
        if (std::find(available.begin(), available.end(), entry) != available.end()) return false;
        const auto sameId = std::find_if(available.begin(), available.end(), [&entry](const FeatureEntry& offered) {
            return offered.featureId == entry.featureId;
        });
        if (sameId == available.end()) return true;
        entry.panel = sameId->panel;
        return false;
    });
    return features;
}

void GenericPanel::ResetGrid(wxGridBagSizer& grid) {
    grid.Clear(true);
    customPanel_->DestroyChildren();
    SetGrowableColumns(grid, 3, 1);
    if (observerId_ != 0) App()->changes.Changes().RemoveObserver(observerId_);
    observerId_ = 0;
    grid.SetVGap(0);
}

bool GenericPanel::PlaceFeature(wxGridBagSizer& grid, const FeatureEntry& entry, const FeatureList& working, int row,
                                FieldList& watched) {
    PageApp& app = *App();
    const void* field = FeatureFieldAddress(app, entry.featureId);
    if (field == nullptr || !app.changes.Changes().Constraints().IsFieldVisible(field)) return false;
    PageEntry* pageRow = Owner()->FindPageEntry(entry.panel);
    if (pageRow == nullptr || pageRow->page == nullptr) return false;
    FeatureControls controls = pageRow->page->CreateFeatureControls(entry.featureId, customPanel_, &working);
    if (controls.control == nullptr) return false;
    wxSizer* rowItem = MakeFeatureRowItem(controls);
    rowItem->Layout();
    grid.Add(rowItem, wxGBPosition(row, 0), wxDefaultSpan, kRowFlags | wxRESERVE_SPACE_EVEN_IF_HIDDEN, kRowBorder,
             new FeatureEntryData(entry));
    grid.Add(1, 0, wxGBPosition(row, 1));
    watched.push_back(field);
    return true;
}

void GenericPanel::ShowQuickPrintGroup(bool wanted) {
    if (quickPrintGroup_->IsShown() == wanted) return;
    quickPrintGroup_->Show(wanted);
    for (PdCcBitmapButton* button : quickButtons_) {
        if (button != nullptr) button->Show(wanted);
    }
}

// The general group's height inside its box, less the quick-print group's
// when that is shown (counted at most `quickPrintCap` high when given).
int GenericPanel::AvailableHeight(bool quickPrintWanted, int quickPrintCap) const {
    int top = 0;
    int other = 0;
    generalGroup_->GetBordersForSizer(&top, &other);
    int quickPrint = 0;
    if (quickPrintWanted) {
        wxSizer* box = quickPrintGroup_->GetContainingSizer();
        quickPrint =
            std::max(quickPrintGroup_->GetSize().GetHeight(), box != nullptr ? box->GetMinSize().GetHeight() : 0);
        // The cap never goes below what the group's box needs: a box
        // counted smaller than it can shrink would overlap the rows.
        const int least = box != nullptr ? box->GetMinSize().GetHeight() : 0;
        if (quickPrintCap > 0) quickPrint = std::min(quickPrint, std::max(quickPrintCap, least));
        // The group stands apart from the rows by its item's top border.
        wxSizerItem* item = box != nullptr && GetSizer() != nullptr ? GetSizer()->GetItem(box, true) : nullptr;
        if (item != nullptr && (item->GetFlag() & wxTOP) != 0) quickPrint += item->GetBorder();
    }
    return generalGroup_->GetClientSize().GetHeight() - quickPrint - std::max(other, 0) - std::max(top, 0);
}

void GenericPanel::FitRows(wxGridBagSizer& grid, bool quickPrintWanted, bool preview, FeatureList* removed) {
    int available = AvailableHeight(quickPrintWanted, 0);
    grid.Layout();
    if (MinHeight(grid) > available) {
        SetGrowableColumns(grid, 1, 1);
        SplitIntoTwoColumns(grid);
        if (MinHeight(grid) > available) available = AvailableHeight(quickPrintWanted, kQuickPrintHeightCap);
        if (MinHeight(grid) > available && grid.GetItemCount() > kMinimumRowsKept && preview) wxBell();
        while (MinHeight(grid) > available && grid.GetItemCount() > kMinimumRowsKept) {
            const std::size_t last = grid.GetItemCount() - 1;
            wxSizerItem* item = grid.GetItem(last);
            if (removed != nullptr) {
                if (auto* data = dynamic_cast<FeatureEntryData*>(item->GetUserData())) removed->push_back(data->entry);
            }
            DeleteItemWindows(*item);
            grid.Remove(static_cast<int>(last));
            RebalanceAfterRemoval(grid, last);
            grid.Layout();
        }
    }
    int gap = 0;
    do {
        gap = gap == 0 ? kWidestRowGap : gap - 1;
        grid.SetVGap(gap);
        grid.Layout();
    } while (gap > 0 && MinHeight(grid) > available);
}

void GenericPanel::WatchPlacedFields(const FieldList& watched) {
    observerId_ = App()->changes.Changes().AddGroupObserver(
        watched, MakeFlagsObserver(this, &GenericPanel::OnCustomFieldsStateChanged));
}

}  // namespace kestrum
