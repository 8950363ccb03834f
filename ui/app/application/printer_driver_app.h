// The toolkit's application object of the library and the owner of all
// user-interface state of one embedding: the live settings record and the
// summary of the public DEVMODE values, the printer's installed units, its
// identity and device address, the user's preferences and device-access
// settings, the host window and the main dialog inside it.
//
// It lives from the EmbedExtern that starts the toolkit to the
// UnembedExternal that stops it, and is used only on the host's
// property-sheet thread.
//
// Only its own implementation files and its test know the class: every
// other unit reaches it through the narrow view it needs (the *_app.h
// interfaces), and the code that starts and stops the toolkit through
// own_app.h.
#pragma once

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>

#include "device/link/device_link.h"
#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"
#include "ui/app/bindings/text_bindings.h"
#include "ui/app/bindings/unit_spin_bindings.h"
#include "ui/app/config/global_settings.h"
#include "ui/app/device/app_device_queries.h"
#include "ui/app/device/snmp_access.h"
#include "ui/app/engine/changes/change_engine.h"
#include "ui/app/engine/changes/change_engine_host.h"
#include "ui/app/views/device_access_app.h"
#include "ui/app/views/device_lists_app.h"
#include "ui/app/views/embedding_app.h"
#include "ui/app/views/installed_units_app.h"
#include "ui/app/views/live_settings_app.h"
#include "ui/app/views/papers_app.h"
#include "ui/app/views/printer_identity_app.h"
#include "ui/app/views/settings_change_app.h"
#include "ui/app/views/texts_app.h"
#include "ui/app/views/user_preferences_app.h"
#include "ui/interface/dev_mode_summary.h"
#include "winapi/user.h"

namespace kestrum {

class MainDialog;

class PrinterDriverApp : public wxApp,
                         public GlobalSettingsApp,
                         public LiveSettingsApp,
                         public PrinterIdentityApp,
                         public UserPreferencesApp,
                         public InstalledUnitsApp,
                         public DeviceAccessApp,
                         public EmbeddingApp,
                         public SettingsChangeApp,
                         public PapersApp,
                         public DeviceListsApp,
                         public TextsApp,
                         private ChangeEngineHost {
public:
    // Reads the user's preferences and device-access settings from the
    // configuration and starts from the default record.
    PrinterDriverApp();
    ~PrinterDriverApp() override;

    bool OnInit() override;
    void CleanUp() override;
    // Nothing wakes the idle processing once the shutdown has begun.
    void WakeUpIdle() override;
    // The toolkit's answer for the current locale, remembered for the
    // process.
    wxLayoutDirection GetLayoutDirection() const override;

    // The process-wide configuration at "/" (global) or at the printer's
    // group; null for the printer's group without a printer name.
    wxConfigBase* GetConfig(bool global) override;
    const settings::CoreData& LiveSettings() const override { return engine_.Live(); }
    void ChangeByProgram(const ProgramChange& change) override;
    const summary::DevModeSummary& Summary() const override { return summary_; }

    void SetDriverDataFile(const wxString& fileName) override;
    void SetPrinterAndSettings(const settings::CoreData* record, const summary::DevModeSummary* summary,
                               const char16_t* printerName) override;
    bool CreateMainDialog(HWND hostPage, std::uint8_t readOnly) override;
    bool ApplyToHost(std::uint64_t recordSize, settings::CoreData* record, std::uint64_t summarySize,
                     summary::DevModeSummary* summary) override;
    wxString GetCurrentHelpFile() const override;
    void LoadSettings(const summary::DevModeSummary* summary, const settings::CoreData* record) override;
    wxWindow* MainDialog() const override;

    const wxString& PrinterName() const override { return printerName_; }
    const wxString& PortName() const override { return portName_; }
    const wxString& DriverDataFile() const override { return driverDataFile_; }
    std::int32_t DriverKind() const override { return driverKind_; }
    std::uint8_t ReadOnly() const override { return readOnly_; }

    std::uint8_t Language() const override { return language_; }
    std::uint8_t MeasureUnit() const override { return measureUnit_; }
    std::uint8_t WeightUnit() const override { return weightUnit_; }
    std::uint8_t KeyChain() const override { return keyChain_; }
    const void* LanguageField() const override { return &language_; }
    const void* WeightUnitField() const override { return &weightUnit_; }
    const void* MeasureUnitField() const override { return &measureUnit_; }
    const void* KeyChainField() const override { return &keyChain_; }
    void SetKeyChain(std::uint8_t value) override;
    void SetMeasureUnit(std::uint8_t value) override;
    void SetWeightUnit(std::uint8_t value) override;

    const settings::InstallableOptions& InstalledOptions() const override { return engine_.Installed(); }
    void LoadInstalledOptions() override;
    void StoreInstalledOptions() override;
    bool RefreshInstalledOptions() override;

    const SnmpAccess& Snmp() const override { return snmp_; }
    void SetSnmpVersion(std::uint8_t value) override;
    void SetSnmpSecurityLevel(std::uint8_t value) override;
    void SetSnmpContextName(const char* text) override;
    void SetSnmpReadUserName(const char* text) override;
    void SetSnmpCommunity(const char* text) override;
    void SetSnmpAuthPw(const char* text) override;
    void SetSnmpPrivPw(const char* text) override;
    device::DeviceLink& Device() override { return deviceLink_; }
    bool QueryTrayPapers(device::DeviceTrayTable& trays) override;
    const settings::DeviceAuthCapability& AuthCapability() const override { return authCapability_; }
    settings::DeviceAuthCapability& EditAuthCapability() override { return authCapability_; }
    bool LoadAuthCapability() override;
    void StoreAuthCapability() override;
    void ForgetAuthCapability() override;
    std::uint8_t RefreshAuthCapability() override;

    ChangeEngine& Changes() override { return engine_; }

    const PaperList& GetPaperList() override;
    void BuildBuiltinPaperList(PaperList& papers) const;
    std::uint8_t RefreshPaperList(int fromDevice) override;
    const std::vector<driver_shared::PrinterBinEntry>& GetBinList() override;
    // The choice of a tray label callback and the key of its Auto item; the
    // window first, as the owner of the callback.
    struct TrayLabelChoice {
        const wxWindow* first;
        BoundChoice* choice;
        std::uint64_t value;
    };
    SettingsObserverPtr MakeTrayLabelCallback(BoundChoice* choice) override;
    void OnTrayLabelCallback(int flags, const ObservedValues* values, const TrayLabelChoice* bound);
    void SelectPaper(const settings::PaperEntry* paper) override;
    void SelectTargetPaper(std::int32_t targetIndex, const settings::PaperEntry* paper) override;
    // The observer of the input slot: the bin of the new tray becomes the
    // summary's default source.
    static void OnInputSlotChanged(int flags, const ObservedValues* values, void* app);

    const PaperNames& GetLastPaperNames() override;
    const ToneCurves& GetToneCurves() override;
    bool RefreshLastPaperNames() override;
    bool RefreshToneCurves() override;
    void SetPaperNameShown(const std::string& name, bool shown) override;
    void BindToneCurveChoice(BoundChoice* choice, const void* toneCurveField, const char* valueName) override;
    std::u16string DescribePaper(const settings::CoreData* record, std::int32_t part) override;

    wxString GetText(std::uint64_t row) const override;
    wxWindow* SetWindowLabel(wxWindow* window, std::uint64_t row) override;
    wxString BindText(const SettingsObserverPtr& callback, bool callNow, std::uint64_t row) override;
    std::int64_t AddListColumn(TextBoundList* list, std::uint64_t row, std::int32_t alignment) override;
    void SetListHint(TextBoundList* list, std::uint64_t row) override;
    void AddTextBinding(const TextBinding& binding);
    // Sets every bound text again in the current language; the list
    // controls whose column titles it set, each once.
    std::vector<TextBoundList*> RefreshTexts();
    const TextBindings& TextBindingList() const noexcept { return textBindings_; }
    void SetLanguage(std::uint8_t language) override;
    void RegisterUnitSpinCtrl(UnitSpinControl* control, std::uint64_t scale, std::uint64_t millimetreRow,
                              std::uint64_t millimetreStep, std::uint64_t millimetreFewestDecimals,
                              std::uint64_t millimetreMostDecimals, std::uint64_t inchRow,
                              std::uint64_t inchStep) override;
    void ApplyMeasureUnit() override;
    const UnitSpinBindings& UnitBindingList() const noexcept { return unitBindings_; }

private:
    // What the change engine asks of the application.
    void SendChangedToSheet() override;
    void WatchOwnerWindow(WindowRef window) override;
    bool SettingsReadOnly() const override { return readOnly_ != 0; }
    std::uint8_t CapabilityKept() const override { return capabilityKept_; }
    void ForgetBinList() override;
    void AfterNotification() override;
    void OnObservedWindowDestroyed(wxWindowDestroyEvent& event);
    void OnTextBindingWindowDestroyed(wxWindowDestroyEvent& event);
    void OnUnitSpinCtrlDestroyed(wxWindowDestroyEvent& event);
    // "Language" in the global configuration; the default language is
    // not stored.
    void StoreLanguage();
    // The shape of every preference setter: one user change of the member,
    // recorded in the history and told to its observers around the step
    // that assigns and stores it (given the global configuration or null).
    void ChangeUserValue(const void* member, const std::function<void(wxConfigBase*)>& assignAndStore);

    void ReadLanguage(wxConfigBase* config);
    void ReadPreferences(wxConfigBase* config);
    void ReadSnmpTexts(wxConfigBase* config);
    void DestroyHostWindow();
    // The port name, and the device's address and port kind for the link.
    void TakeDeviceAddress(settings::PrinterHandle& printer);
    // Once per application: the input slot's observer.
    void ObserveInputSlot();
    // Writes the paper names to the configuration and tells the paper-name
    // choices.
    void StorePaperNames();
    // False when the configuration could not be written (it is then as it
    // was).
    bool CommitMainDialog();

    ChangeEngine engine_{*this};
    summary::DevModeSummary summary_;
    kestrum::MainDialog* mainDialog_ = nullptr;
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
    AppDeviceQueries deviceQueries_{engine_, deviceLink_, printerName_};
    PaperList papers_;
    std::vector<driver_shared::PrinterBinEntry> bins_;
    bool inputSlotObserved_ = false;
    // Loads under way: only the outermost tells the sheet.
    int loadDepth_ = 0;
    bool shuttingDown_ = false;
    PaperNames paperNames_;
    ToneCurves toneCurves_;
    // Whether the device was asked for a list that was never stored.
    bool paperNamesAsked_ = false;
    bool toneCurvesAsked_ = false;
    TextBindings textBindings_;
    UnitSpinBindings unitBindings_;

    wxDECLARE_ABSTRACT_CLASS(PrinterDriverApp);
};

}  // namespace kestrum
