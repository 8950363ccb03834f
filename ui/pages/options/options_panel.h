// The Options page: which units the printer has (the Device tab, with the
// gather button that asks the device), the user's own preferences (the
// Driver tab: measure and weight units, language, the normalise-PostScript
// switch of the printer) and the SNMP access to the device (the SNMP tab).
// It binds no field of the settings record: its controls edit what the
// application keeps beside it, which takes effect and is stored at once,
// without a change of the sheet.
#pragma once

#include <wx/button.h>
#include <wx/event.h>

#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/window_group.h"
#include "ui/pages/options/options_access_rules.h"

namespace kestrum {

// The state of an SNMPv3 password entry by the security level; disabled
// in a read-only embedding.
template <SnmpPassword Password>
class SnmpPasswordStateRule final : public StateRule {
public:
    void operator()(int& flags, const settings::CoreData*, const settings::InstallableOptions*, PageApp* app,
                    int) override {
        const bool readOnly = app == nullptr || app->identity.ReadOnly() != 0;
        flags = readOnly ? change_flags::kDisabled : SnmpPasswordStateFlags(Password, app->device.Snmp().securityLevel);
    }
};
using SnmpAuthPwStateRule = SnmpPasswordStateRule<SnmpPassword::Authentication>;
using SnmpPrivPwStateRule = SnmpPasswordStateRule<SnmpPassword::Privacy>;

class OptionsPanel : public Base4Panels {
public:
    OptionsPanel() = default;

    const wxString& GetPanelName() const override;
    void CreateControls() override;
    // Clears the result picture, then asks the device for its units when
    // the Device tab is the current one.
    void OnPageShow(bool firstTime) override;

    // Asks the device for its installed units and shows the outcome;
    // nothing in a read-only embedding.
    void GatherInstalledOptions();
    // The text callback of the three tab captions.
    void ApplyTabTexts(int flags, const ObservedValues* values);

    void OnGatherClicked(wxCommandEvent& event);
    // Writes the switch to the printer data; when that fails the box
    // returns to the value stored before.
    void OnNormalizePostScriptClicked(wxEvent& event);

    PdCcCheckBox* NormalizePostScriptBox() const { return normalizeBox_; }
    wxButton* GatherButton() const { return gatherButton_; }
    PdCcSuccessFailurePanel* ResultPanel() const { return resultPanel_; }
    PdCcNotebook* Notebook() const { return notebook_; }

private:
    void CreateUnitControls(PageApp& app);
    void HideZFoldUnit();
    void CreateGatherControls(PageApp& app);
    void CreateDriverControls(PageApp& app);
    void CreateNormalizePostScriptBox(PageApp& app);
    void CreateSnmpControls(PageApp& app);
    void BindPasswordStateRules(PageApp& app);
    void LabelGroups(PageApp& app);
    void TakeNotebook(PageApp& app);
    // Subscribes the rule to the security level's changes.
    void BindFieldStateRule(const void* field, wxWindow* window, SharedPtr<StateRule> rule);

    PdCcCheckBox* normalizeBox_ = nullptr;
    wxButton* gatherButton_ = nullptr;
    PdCcSuccessFailurePanel* resultPanel_ = nullptr;
    PdCcNotebook* notebook_ = nullptr;
    wxButton* customizeButton_ = nullptr;
    // What the printer data held after the last read or successful write.
    bool normalizeStored_ = false;

    wxDECLARE_DYNAMIC_CLASS(OptionsPanel);
};

}  // namespace kestrum
