// The authentication page: who submits the job to the device. It binds the
// user-authentication and account-track settings, asks the device over SOAP
// which authentication it uses (the gather button), builds the rows of a
// relay server's login screen below the user-authentication group, and
// tries a login with the values entered (the verify button).
//
// The rows carry their values in the application's capability, not in the
// page: a typed value is stored there and the capability is applied to the
// settings at once, so that the values travel with the job.
#pragma once

#include <wx/event.h>
#include <wx/sizer.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "settings/lists/relay/relay_server_setting.h"
#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class PdCcChoice;
class PdCcSuccessFailurePanel;

// "QUORBEL_" + kind + decimal index: the relay row's value control (kind
// empty) or its label (kind "LBL_").
wxString RelayControlName(const wxString& kind, std::size_t index);

class AuthenticationPanel : public Base4Panels {
public:
    AuthenticationPanel() = default;

    const wxString& GetPanelName() const override;
    void CreateControls() override;
    // Both outcome pictures go, so none survives leaving the page.
    void OnPageShow(bool firstTime) override;

    // Asks the device first when `queryDevice`, then rebuilds the relay rows
    // and the server names from the application's capability; always all
    // three. True only when each succeeded; false without application.
    bool RebuildFromCapability(bool queryDevice);
    // The rows of the capability's relay values in device order, replacing
    // the previous ones; false without the anchor or with more than six.
    bool BuildRelayRows();
    // The server items named by the enumeration, then by the device's
    // server list; false without the choice or with more than 20 servers.
    bool RefreshServerChoice();
    // Every relay row is enabled unless public users are on or the device
    // marks the value as not usable.
    void UpdateRelayRowStates();

    void OnGather(wxCommandEvent& event);
    void OnVerify(wxCommandEvent& event);

    PdCcSuccessFailurePanel* GatherResult() const { return gatherResult_; }
    PdCcSuccessFailurePanel* VerifyResult() const { return verifyResult_; }
    std::size_t RelayRowCount() const { return relayRows_.size(); }

protected:
    // The modal box with the device's answer to a login.
    virtual void ShowVerifyMessage(const wxString& message, bool accepted);

private:
    // One built relay row: its item in the anchor's sizer, its value control
    // and the index of its value in the capability.
    struct RelayRow {
        wxSizerItem* item = nullptr;
        wxWindow* control = nullptr;
        std::size_t index = 0;
    };

    void BindSettingsControls();
    void BindButtons();
    void RestoreDeviceState();

    void OnLanguageChanged(int flags);
    void OnPublicUserChanged(int flags);

    void RemoveRelayRows();
    void AddRelayRow(settings::RelayServerSetting& setting, std::size_t index);
    wxWindow* MakeRelayControl(settings::RelayServerSetting& setting, wxWindow* parent);
    wxWindow* MakeRelayTextControl(settings::RelayServerSetting& setting, wxWindow* parent);
    wxWindow* MakeRelayToggle(settings::RelayServerSetting& setting, wxWindow* parent);
    PdCcChoice* MakeRelaySelection(settings::RelayServerSetting& setting, wxWindow* parent);

    // The relay value of the row whose control is, or holds, the window.
    settings::RelayServerSetting* RelaySettingOf(const wxObject* source);
    void OnRelayValueChanged(wxEvent& event);
    void OnRelayToggle(wxCommandEvent& event, std::uint8_t value);
    void StoreRelayText(settings::RelayServerSetting& setting, wxObject* source);
    void StoreRelayNumber(settings::RelayServerSetting& setting, wxObject* source);
    // The capability's relay values become the settings' relay block.
    void ApplyRelayValues();

    wxWindow* gatherButton_ = nullptr;
    PdCcSuccessFailurePanel* gatherResult_ = nullptr;
    PdCcSuccessFailurePanel* verifyResult_ = nullptr;
    PdCcChoice* serverChoice_ = nullptr;
    wxWindow* relayAnchor_ = nullptr;
    std::vector<RelayRow> relayRows_;

    wxDECLARE_DYNAMIC_CLASS(AuthenticationPanel);
};

}  // namespace kestrum
