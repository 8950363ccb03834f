// The toolkit's application object of the library and the owner of all
// user-interface state of one embedding: the live settings record and the
// summary of the public DEVMODE values, the printer's installed units, its
// identity and device address, the user's preferences and device-access
// settings, the host window and the main dialog inside it.
//
// It lives from the EmbedExtern that starts the toolkit to the
// UnembedExternal that stops it, and is used only on the host's
// property-sheet thread.
#pragma once

#include <cstdint>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>

#include "device/link/device_link.h"
#include "settings/lists/device_auth_capability.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"
#include "ui/app/global_settings.h"
#include "ui/app/installed_options_store.h"
#include "ui/app/snmp_access.h"
#include "ui/interface/dev_mode_summary.h"
#include "winapi/user.h"

namespace kestrum {

// The kind of driver the data file names: 1 a PostScript description
// (".ppd", and any name not of kind 2), 2 ".xpi" or ".gpd".
inline constexpr std::int32_t kPostScriptDriverKind = 1;
inline constexpr std::int32_t kOtherDriverKind = 2;

class PrinterDriverApp : public wxApp, public GlobalSettingsApp {
public:
    // Reads the user's preferences and device-access settings from the
    // configuration and starts from the default record.
    PrinterDriverApp();
    ~PrinterDriverApp() override;

    bool OnInit() override;
    void CleanUp() override;

    // The process-wide configuration at "/" (global) or at the printer's
    // group; null for the printer's group without a printer name.
    wxConfigBase* GetConfig(bool global) override;
    const settings::CoreData& LiveSettings() const override { return settings_; }
    void ChangeByProgram(const ProgramChange& change) override;

    // The workers of the exports, in the order EmbedExtern runs the first
    // three.
    void SetDriverDataFile(const wxString& fileName);
    void SetPrinterAndSettings(const settings::CoreData* record, const summary::DevModeSummary* summary,
                               const char16_t* printerName);
    bool CreateMainDialog(HWND hostPage, std::uint8_t readOnly);
    // False when the settings were committed and copied into the buffers
    // whose sizes are right; true when there is no main dialog to commit.
    bool ApplyToHost(std::uint64_t recordSize, settings::CoreData* record, std::uint64_t summarySize,
                     summary::DevModeSummary* summary);
    wxString GetCurrentHelpFile() const;
    // Makes the given summary and record the application's own.
    void LoadSettings(const summary::DevModeSummary* summary, const settings::CoreData* record);

    void LoadInstalledOptions();
    void StoreInstalledOptions();

    bool LoadAuthCapability();
    void StoreAuthCapability();
    void ForgetAuthCapability();
    std::uint8_t RefreshAuthCapability();

    const settings::CoreData& Settings() const { return settings_; }
    const summary::DevModeSummary& Summary() const { return summary_; }
    const settings::InstallableOptions& InstalledOptions() const { return installed_; }
    const wxString& PrinterName() const { return printerName_; }
    const wxString& PortName() const { return portName_; }
    const wxString& DriverDataFile() const { return driverDataFile_; }
    std::int32_t DriverKind() const { return driverKind_; }
    std::uint8_t ReadOnly() const { return readOnly_; }
    std::uint8_t Language() const { return language_; }
    std::uint8_t MeasureUnit() const { return measureUnit_; }
    std::uint8_t WeightUnit() const { return weightUnit_; }
    std::uint8_t KeyChain() const { return keyChain_; }
    const SnmpAccess& Snmp() const { return snmp_; }
    device::DeviceLink& Device() { return deviceLink_; }
    const settings::DeviceAuthCapability& AuthCapability() const { return authCapability_; }
    wxWindow* MainDialog() const { return mainDialog_; }

private:
    void ReadLanguage(wxConfigBase* config);
    void ReadPreferences(wxConfigBase* config);
    void ReadSnmpTexts(wxConfigBase* config);
    void DestroyHostWindow();
    void CommitMainDialog();
    void SendChangedToSheet();

    settings::CoreData settings_;
    summary::DevModeSummary summary_;
    settings::InstallableOptions installed_;
    wxWindow* mainDialog_ = nullptr;
    wxString printerName_;
    wxString portName_;
    wxString driverDataFile_;
    std::int32_t driverKind_ = kPostScriptDriverKind;
    device::DeviceLink deviceLink_;
    SnmpAccess snmp_;
    std::uint8_t readOnly_ = 0;
    // Stands for the host's property page: a frame that is never shown,
    // whose child the main dialog is until its widget moves into the page.
    wxFrame* hostWindow_ = nullptr;
    HWND hostPage_ = nullptr;
    std::uint8_t language_ = 0;
    std::uint8_t weightUnit_ = 0;
    std::uint8_t measureUnit_ = 0;
    std::uint8_t keyChain_ = 0;
    settings::DeviceAuthCapability authCapability_;
    std::uint8_t relayScreenPending_ = 0;
    std::uint8_t capabilityKept_ = 0;

    wxDECLARE_ABSTRACT_CLASS(PrinterDriverApp);
};

// The toolkit's application factory.
wxAppConsole* CreatePrinterDriverApp();

}  // namespace kestrum
