// The custom size dialog: its tab "Add Custom Size" names a custom paper
// and stores it among the printer's custom papers, its PostScript tab sets
// the driver's PostScript custom page size of the DEVMODE summary. Both
// tabs show a width and a height spin control, four unit buttons, the
// range of each length in the chosen unit and the size in all four units.
// What happens after OK follows the mode: 0 only stores, 1 also makes the
// size the page size, 2 the target paper.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <array>
#include <cstdint>

#include "settings/paper/paper_entry.h"
#include "ui/pages/framework/page_app.h"
#include "ui/pages/paper/paper_extensions_units.h"

namespace kestrum {

class PdCcRadioButton;
class PdCcSpinCtrl;
class PdCcTextCtrl;

// What the mode makes of the new size.
enum PaperExtensionsMode : int {
    kStoreCustomSize = 0,
    kCustomSizeAsPageSize = 1,
    kCustomSizeAsTargetPaper = 2,
};

// Shows the dialog modally over the application's main dialog and returns
// when it is closed; a request while one is open is ignored.
void ShowPaperExtensionsDialog(PageApp* app, int mode);

// Appends the paper to the printer's stored custom papers, one of the same
// name (any case) replaced; false when the printer cannot be opened, its
// stored list cannot be read or nothing could be stored.
bool StoreCustomPaper(PageApp& app, const settings::PaperEntry& paper);

// One tab: the controls named by the tab's key and a suffix.
class CustomSizePanel : public wxPanel {
public:
    virtual bool IsPostScript() const = 0;
    virtual wxString GetPanelName() const = 0;
    // The size the tab opens with, in dialog units.
    virtual std::int32_t GetCurrentWidth() = 0;
    virtual std::int32_t GetCurrentHeight() = 0;
    // The tab's unit, kept for the process.
    virtual std::int32_t GetUnit() const = 0;
    virtual void SetUnit(std::int32_t unit) = 0;
    virtual void SetActive(bool active);
    virtual CustomSize GetMinimumSize() const { return kMinimumCustomSize; }
    virtual CustomSize GetMaximumSize() const { return kMaximumCustomSize; }

    // Finds the controls, gives the spins their limits and the size the
    // tab opens with, and connects them; a tab without both spins stays
    // inert.
    void Init(PageApp* app, wxButton* okButton, std::int32_t defaultUnit, int mode);
    // Shows the unit (when it changed), the OK button's state and the size
    // in every unit.
    void RefreshTab(bool unitChanged);
    // The unit labels' texts with the ranges in the tab's unit.
    void UpdateUnitLabels();

    bool IsActive() const { return active_; }
    bool HasSpins() const { return widthSpin_ != nullptr && heightSpin_ != nullptr; }
    // The spins' size in dialog units.
    CustomSize SpinSize() const;
    PdCcSpinCtrl* WidthSpin() const { return widthSpin_; }
    PdCcSpinCtrl* HeightSpin() const { return heightSpin_; }
    PdCcTextCtrl* PaperNameText() const { return paperName_; }
    wxStaticText* WidthUnitLabel() const { return widthUnit_; }
    wxStaticText* HeightUnitLabel() const { return heightUnit_; }
    // By unit id, 1 to 4; null for another id or a missing control.
    PdCcRadioButton* UnitRadio(std::int32_t unit) const;
    wxStaticText* SizeLabel(std::int32_t unit) const;

protected:
    wxSize DoGetBestSize() const override;
    // Whether OK may add the named paper: a name that no paper of the list
    // has, in any case, unless that paper is a custom one it replaces.
    bool PaperNameAllowed() const;

    PageApp* app_ = nullptr;
    wxStaticText* widthUnit_ = nullptr;
    wxStaticText* heightUnit_ = nullptr;
    std::array<wxStaticText*, 4> sizeLabels_{};
    std::array<PdCcRadioButton*, 4> radios_{};
    PdCcSpinCtrl* widthSpin_ = nullptr;
    PdCcSpinCtrl* heightSpin_ = nullptr;
    PdCcTextCtrl* paperName_ = nullptr;
    wxButton* okButton_ = nullptr;
    int mode_ = kStoreCustomSize;
    bool active_ = false;

private:
    void FindControls();
    void SetUpSpin(PdCcSpinCtrl& spin, std::int32_t minimum, std::int32_t maximum, std::int32_t value);
    void OnValueChanged(wxCommandEvent& event);
};

class AddCustomSizePanel : public CustomSizePanel {
public:
    bool IsPostScript() const override { return false; }
    wxString GetPanelName() const override { return "ADDCUSTOMSIZE"; }
    std::int32_t GetCurrentWidth() override;
    std::int32_t GetCurrentHeight() override;
    std::int32_t GetUnit() const override;
    void SetUnit(std::int32_t unit) override;

    // Remembers the spins' size; when the tab is active, stores the named
    // paper and, by the mode, selects it. False only when the store failed.
    bool Apply();

private:
    void SelectStoredPaper(const std::string& name);

    wxDECLARE_DYNAMIC_CLASS(AddCustomSizePanel);
};

class PostScriptPanel : public CustomSizePanel {
public:
    bool IsPostScript() const override { return true; }
    wxString GetPanelName() const override { return "POSTSCRIPT"; }
    // The summary's custom size; 0 without application.
    std::int32_t GetCurrentWidth() override;
    std::int32_t GetCurrentHeight() override;
    std::int32_t GetUnit() const override;
    void SetUnit(std::int32_t unit) override;

    // The name of the paper list's PostScript custom page size; empty when
    // the list has none.
    wxString GetTabTitle() const;
    // When the tab is active: the spins' size becomes the summary's custom
    // size and, by the mode, the page size or the target paper.
    void Apply();

    wxDECLARE_DYNAMIC_CLASS(PostScriptPanel);
};

class PaperExtensionsDialog : public wxDialog {
public:
    explicit PaperExtensionsDialog(const PageApp& app) : app_(app) {}

    // Builds the dialog from "PaperExtensionsDialog"; false when the
    // notebook, a tab, OK or Cancel is missing.
    bool Create(wxWindow* parent, int mode);
    bool IsCreated() const { return created_; }
    void ActivatePage(wxWindow* page);

    wxNotebook* Notebook() const { return notebook_; }
    PostScriptPanel* PostScriptTab() const { return postScript_; }
    AddCustomSizePanel* AddTab() const { return addCustomSize_; }
    wxButton* OkButton() const { return okButton_; }
    wxButton* CancelButton() const { return cancelButton_; }

private:
    bool FindControls(wxWindow* panel);
    void SetTexts();
    void InitTab(CustomSizePanel& tab, std::int32_t defaultUnit, int mode);
    void LabelPages(int mode);
    void FitToContent();
    void DissolveSinglePage();

    void OnPageChanged(wxBookCtrlEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnSpinKey(PdCcSpinCtrl* spin, wxKeyEvent& event);
    void OnNameEnter(wxCommandEvent& event);
    void ConfirmByEnter();
    void EndWith(int result);

    PageApp app_;
    wxNotebook* notebook_ = nullptr;
    PostScriptPanel* postScript_ = nullptr;
    AddCustomSizePanel* addCustomSize_ = nullptr;
    wxButton* okButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    bool created_ = false;
};

}  // namespace kestrum
