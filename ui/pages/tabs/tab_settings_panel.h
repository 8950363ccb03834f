// The tab settings page: the two tab sets of the record (tray, tab paper,
// number of tabs, spaces, tab height and the font and place of the tab
// text) on a notebook page each, and the tab image shift with its range.
// Each tab set shows its sheet with all tabs and a close-up of the shown
// tab. The page lists no features; it finds and binds its controls by
// name, keeps the tab height within what the tab paper leaves and lets a
// preset height follow the paper.
#pragma once

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/record/core_data.h"
#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class PdCcChoice;
class PdCcNotebook;
class PdCcSpinCtrl;

// The text drawn on the tab of the tab preview, and its colour.
struct TabPreviewLabel {
    wxColour colour = *wxBLACK;
    std::u16string text;
};

// The record values of one tab set, in the record's units.
struct TabSetRecord {
    std::uint8_t pageSize;
    std::uint16_t tabCount;
    std::uint32_t spaceAbove;
    std::uint32_t height;
    std::uint32_t spaceBelow;
    std::uint8_t bold;
    std::uint8_t italic;
    std::uint16_t fontSize;     // tenths of a point
    std::uint16_t lineSpacing;  // tenths
    std::uint8_t orientation;
    std::uint8_t position;
    std::int32_t textPosition;
    std::string fontName;
};

class TabSettingsPanel : public Base4Panels {
public:
    TabSettingsPanel() = default;

    const wxString& GetPanelName() const override;
    void CreateControls() override;
    void OnPageShow(bool firstTime) override;
    void OnSettingsLoaded(bool defaultsLoaded) override;

    // The height spin's range after what the set's paper and spaces leave;
    // a shown height outside it becomes the record's height clamped to it,
    // stored as a user change.
    void UpdateHeightRange(std::uint8_t set);
    // Fills the set's shown-tab choice (none and one item per tab) and its
    // shown-set choice (one item per set of tab entries of the job).
    void FillShownTabChoices(PdCcChoice* tabChoice, PdCcChoice* setChoice, std::uint8_t set, std::uint32_t tabCount,
                             std::uint32_t shownTab);
    TabPreviewLabel BuildShownTabLabel(int selectedTab, int selectedSet, std::uint32_t tabCount,
                                       std::uint8_t set) const;
    void RefreshShownTabs();

    // The faces the font-name choices offer, in ascending order.
    const std::vector<std::u16string>& InstalledFonts() const { return fonts_; }
    std::uint32_t ShownTab(std::uint8_t set) const { return sets_[set].shownTab; }
    const TabPreviewLabel& PreviewLabel(std::uint8_t set) const { return sets_[set].label; }

private:
    struct TabSetView {
        PdCcSpinCtrl* heightSpin = nullptr;
        PdCcSpinCtrl* countSpin = nullptr;
        PdCcChoice* tabChoice = nullptr;
        PdCcChoice* setChoice = nullptr;
        wxWindow* sheetPreview = nullptr;
        wxWindow* tabPreview = nullptr;
        std::uint32_t shownTab = 0;
        TabPreviewLabel label;
        FieldList previewFields;
    };

    template <class Set>
    void BindSetControls();
    template <class Set>
    void BindSetTextControls();
    template <class Set>
    void BindSetHooks();
    template <class F>
    void AddPreviewField(std::uint8_t set);
    void BindFontNameChoice(std::uint8_t set);
    void BindFontSizeSpin(PdCcSpinCtrl* spin);
    void SetUpShownTabs();
    void SetUpPreviews(std::uint8_t set);
    void TakeNotebook();
    void RelabelTabSetPages(int flags, const ObservedValues* values);

    TabSetRecord ReadSet(std::uint8_t set) const;
    void SetHeight(std::uint8_t set, std::uint32_t height);
    bool HasShownTabControls(std::uint8_t set) const;
    bool HasShownTabControlsAndPreviews(std::uint8_t set) const;
    void RebuildLabel(std::uint8_t set);
    void RepaintPreviews(std::uint8_t set);
    // The set whose preview or choice the window is; 0 when it is none.
    std::uint8_t SetOfWindow(const wxObject* window) const;
    int HitTestSheet(std::uint8_t set, wxWindow& window, wxPoint point, int shownTab) const;

    void OnTabPaperChanged(std::uint8_t set, wxEvent& event);
    void OnTabGeometryChanged(std::uint8_t set, wxEvent& event);
    void OnFontSizeStep(wxCommandEvent& event);
    void OnShownTabChanged(wxCommandEvent& event);
    // Draws the preview of the paint event's window from its set's record,
    // through a paint context; nothing without application.
    using PreviewDrawing = std::function<void(wxDC&, wxWindow&, std::uint8_t, const TabSetRecord&)>;
    void PaintSetPreview(wxPaintEvent& event, const PreviewDrawing& draw);
    void PaintSheetPreview(wxPaintEvent& event);
    void PaintTabPreview(wxPaintEvent& event);
    void OnSheetPreviewMotion(wxMouseEvent& event);
    void OnSheetPreviewClick(wxMouseEvent& event);

    PdCcNotebook* notebook_ = nullptr;
    std::vector<std::u16string> fonts_;
    std::array<TabSetView, 2> sets_;

    wxDECLARE_DYNAMIC_CLASS(TabSettingsPanel);
};

}  // namespace kestrum
