// The Paper page: the input tray with its paper name, the tray list with
// the media of every tray the installed paper sources provide, the paper
// names and paper sizes, and the button that asks the device for its trays'
// papers, its paper names and its custom sizes at once.
//
// The page offers six features: the input tray and its paper name as
// controls of its own, and the Auto tray's four media features only to
// pages that ask for them with a parent (on this page they are the tray
// list's first row). The tray list follows the record's media fields and
// the installed units; its in-place choices are bound to the edited cell's
// field, and an edit of a cell is the user's change of that field.
#pragma once

#include <wx/button.h>
#include <wx/event.h>

#include <array>
#include <cstdint>
#include <optional>

#include "device/queries/device_tray_table.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/paper/paper_catalogue_lists.h"
#include "ui/pages/paper/paper_media_bindings.h"

namespace kestrum {

class DwCcListCtrlEvent;
class PdCcListCtrl;
class PdCcSuccessFailurePanel;

// What a gather asks the device for.
namespace paper_gather {
inline constexpr unsigned kTrays = 1;
inline constexpr unsigned kPaperNames = 2;
inline constexpr unsigned kPaperSizes = 4;
inline constexpr unsigned kAll = kTrays | kPaperNames | kPaperSizes;
}  // namespace paper_gather

// The tray list's columns, in screen order.
enum class TrayColumn { Tray, PaperSize, PaperName, Type, Weight, Color, Prepunched, Count };
inline constexpr std::size_t kTrayColumnCount = static_cast<std::size_t>(TrayColumn::Count);

class PaperPanel : public Base4Panels {
public:
    PaperPanel();

    const wxString& GetPanelName() const override;
    void ListFeatures(FeatureList& features, unsigned flags) override;
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    // Binds the input tray and its paper name, sets up the tray list and
    // its observers, labels the boxes and buttons and builds the rows.
    void CreateControls() override;
    void OnPageShow(bool firstTime) override;
    // After a tray gather got an answer, a loaded record gets the device's
    // tray media again.
    void OnSettingsLoaded(bool defaultsLoaded) override;

    // Asks the device, in this order, for its paper names, its installed
    // units and trays, and its custom paper sizes (paper_gather flags),
    // and shows the outcome: success when any part asked for answered.
    void GatherFromDevice(unsigned flags);
    void OnGatherClicked(wxCommandEvent& event);
    void OnAddCustomSizeClicked(wxCommandEvent& event);

    // The tray list: all rows again, or one row's cells; nothing while a
    // gather runs.
    void RebuildTrayList();
    void UpdateTrayRow(std::int32_t tray);
    void OnTrayListEvent(DwCcListCtrlEvent& event);
    void OnInstalledOptionsUpdate(int flags);
    void OnTrayMediaUpdate(int flags);
    void OnTrayListLanguageChanged(int flags);

    PdCcListCtrl* TrayList() const { return trayList_; }
    PdCcListCtrl* PaperNamesList() const { return namesList_; }
    PdCcListCtrl* PaperSizesList() const { return sizesList_; }
    std::int64_t TrayColumnIndex(TrayColumn column) const { return trayColumns_[static_cast<std::size_t>(column)]; }
    wxButton* GatherButton() const { return gatherButton_; }
    PdCcSuccessFailurePanel* ResultPanel() const { return resultPanel_; }
    bool TraysGathered() const { return traysGathered_; }
    const device::DeviceTrayTable& DeviceTrays() const { return deviceTrays_; }

private:
    void FindPageWindows();
    void SetUpTrayList();
    void AppendTrayColumns(PageApp& app);
    void ObserveTrayListFields(PageApp& app);
    // The paper-names and paper-sizes lists, titled in the language and
    // refilled when the units change.
    void SetUpCatalogueLists();
    void FillCatalogueLists();
    void OnCatalogueListsLanguageChanged(int flags);
    void OnCatalogueUnitsChanged(int flags);
    void FillTrayRowCells(int row, std::int32_t tray, PageApp& app);
    void FitTrayListHeight(int rows);
    void SortTrayListAgain();
    // The edit events of the tray list.
    void OnTrayChoiceRequested(DwCcListCtrlEvent& event);
    void OnTrayChoiceReady(DwCcListCtrlEvent& event, PageApp& app);
    void OnTrayChoiceApplied(DwCcListCtrlEvent& event, PageApp& app);
    void OnTrayCheckToggled(DwCcListCtrlEvent& event, PageApp& app);
    static std::optional<MediaField> MediaFieldOfColumn(TrayColumn column);
    std::optional<TrayColumn> TrayColumnAt(std::int64_t index) const;

    PdCcSuccessFailurePanel* resultPanel_ = nullptr;
    wxButton* gatherButton_ = nullptr;
    wxButton* addCustomSizeButton_ = nullptr;
    bool traysGathered_ = false;
    PdCcListCtrl* trayList_ = nullptr;
    PdCcListCtrl* namesList_ = nullptr;
    PdCcListCtrl* sizesList_ = nullptr;
    PaperOriginTexts paperOrigins_;
    std::array<std::int64_t, kTrayColumnCount> trayColumns_;
    int gatherDepth_ = 0;
    bool trayListEventInProgress_ = false;
    device::DeviceTrayTable deviceTrays_{};

    wxDECLARE_DYNAMIC_CLASS(PaperPanel);
};

}  // namespace kestrum
