// The general page, the first page of the settings: a column of feature
// controls the user chooses from every page (by default page size,
// orientation, paper tray, staple and punch), kept per user and printer,
// and the "Quick Print" group, whose three picture buttons show the job as
// each preset would print it, light up when the settings match it, and on
// a click set it and press the host sheet's OK.
#pragma once

#include <wx/event.h>
#include <wx/gbsizer.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/general/generic_presets.h"
#include "ui/pages/options/customize_general_dialog.h"

namespace kestrum {

class PdCcBitmapButton;

// Where a feature's row stands in the custom panel's grid.
struct PlacedFeatureRow {
    FeatureEntry entry;
    int row;
    int column;
};

// The feature id of the quick-print group, which has no field.
inline constexpr int kQuickPrintFeatureId = 1;

class GenericPanel : public Base4Panels, public CustomizableGeneralPage {
public:
    const wxString& GetPanelName() const override;
    // With kOffered the five default features; the quick-print group always.
    void ListFeatures(FeatureList& features, unsigned flags) override;
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    void CreateControls() override;
    void OnPageShow(bool firstTime) override;

    FeatureList SavedFeatures() const override { return current_; }
    FeatureList DefaultFeatures() override { return defaults_; }
    void RebuildChosenFeatures(const FeatureList& candidate, bool preview, FeatureList* leftOut) override;
    void RebuildSavedFeatures() override;

    // Places the features' controls, each created and bound by its page,
    // into the custom panel: one column, or two when one does not fit, rows
    // dropped from the end (into `removed`) when even two do not. In store
    // mode the list (the defaults when empty) becomes current and is stored.
    void BuildCustomControls(const FeatureList& features, bool preview, FeatureList* removed);
    // Every feature the shown pages offer, in page-table order.
    FeatureList CollectAvailableFeatures();
    // Back to the defaults once every placed field is hidden.
    void OnCustomFieldsStateChanged(int flags);

    // Focuses the first button, booklet before two-sided before one-sided,
    // whose preset the live settings match.
    void FocusMatchingQuickButton();
    void UpdateQuickButtonsEnabled();
    // On a value change: each button's picture and paper name (rendered
    // when the button is next drawn), then the highlight of the one that
    // matches.
    void RenderQuickButtons(int flags);

    PdCcBitmapButton* QuickButton(QuickPreset preset) const { return quickButtons_[static_cast<std::size_t>(preset)]; }
    wxStaticBox* QuickPrintGroup() const { return quickPrintGroup_; }
    wxPanel* CustomPanel() const { return customPanel_; }
    std::uint64_t FieldsObserverId() const { return observerId_; }
    // The rows placed now, in grid order.
    std::vector<PlacedFeatureRow> PlacedRows() const;

private:
    void LoadCustomPanelConfig();
    void SaveCustomPanelConfig();
    FeatureControls CreateQuickPrintControls();
    void FindGeneralGroup();
    void ObservePreviewFields();
    void SetUpQuickButtons();
    void RenderQuickButton(PdCcBitmapButton& button, QuickPreset preset);
    void HighlightMatchingButton();
    // Marks the picture of the preset's button stale when its size is new.
    void OnQuickButtonSize(wxSizeEvent& event, QuickPreset preset);
    // Renders a stale picture before the button draws it.
    void OnQuickButtonPaint(wxPaintEvent& event, QuickPreset preset);
    void OnQuickButtonClicked(QuickPreset preset);
    void OnPageResized(wxSizeEvent& event);
    void QueueRowsBuild();
    void OnPaperChangedSuggestBinding(wxEvent& event);

    // The steps of BuildCustomControls.
    wxGridBagSizer* GetOrCreateGrid();
    FeatureList ReconcileWithAvailable(FeatureList features);
    void ResetGrid(wxGridBagSizer& grid);
    bool PlaceFeature(wxGridBagSizer& grid, const FeatureEntry& entry, const FeatureList& working, int row,
                      FieldList& watched);
    void ShowQuickPrintGroup(bool wanted);
    int AvailableHeight(bool quickPrintWanted, int quickPrintCap) const;
    void FitRows(wxGridBagSizer& grid, bool quickPrintWanted, bool preview, FeatureList* removed);
    void WatchPlacedFields(const FieldList& watched);

    std::array<PdCcBitmapButton*, kQuickPresets.size()> quickButtons_{};
    std::map<wxWindow*, wxSize> renderedSizes_;
    // By QuickPreset: the button's size changed since its picture was rendered.
    std::array<bool, kQuickPresets.size()> stalePictures_{};
    wxStaticBox* quickPrintGroup_ = nullptr;
    wxStaticBox* generalGroup_ = nullptr;
    wxPanel* customPanel_ = nullptr;
    FeatureList defaults_;
    FeatureList current_;
    std::uint64_t observerId_ = 0;
    bool rebuilding_ = false;
    // A build for a new size waits until the toolkit's sizing is done.
    bool rebuildQueued_ = false;
    // The page's size when the rows were last built.
    wxSize builtSize_;

    wxDECLARE_DYNAMIC_CLASS(GenericPanel);
};

}  // namespace kestrum
