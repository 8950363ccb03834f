// The general page's builder of chosen features: each feature's controls,
// created and bound by the page that owns it inside the custom panel, as
// one row of a grid of one or two columns that fits the page's height.
#include <wx/utils.h>

#include <algorithm>
#include <memory>
#include <span>

#include "ui/controls/bound_plain_controls.h"
#include "ui/pages/generic_panel.h"
#include "ui/pages/main_dialog.h"
#include "ui/pages/page_callbacks.h"

namespace kestrum {

namespace {

// A grid row's entry, as its item's user data.
class FeatureEntryData : public wxObject {
public:
    explicit FeatureEntryData(FeatureEntry entry) : entry(std::move(entry)) {}
    FeatureEntry entry;
};

// A row as wide as one pixel, so that only the rows' heights decide how
// they fit and no row widens the page.
class CustomRowSizer : public wxBoxSizer {
public:
    CustomRowSizer() : wxBoxSizer(wxHORIZONTAL) {}
    wxSize CalcMin() override { return wxSize(1, wxBoxSizer::CalcMin().GetHeight()); }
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
