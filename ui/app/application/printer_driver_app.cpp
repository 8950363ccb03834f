#include "ui/app/application/printer_driver_app.h"

#include <wx/image.h>
#include <wx/sysopt.h>

#include "device/net/network_libraries.h"
#include "settings/localisation/default_language.h"
#include "settings/localisation/language_list.h"
#include "settings/localisation/language_locale.h"
#include "settings/localisation/localized_text.h"
#include "settings/platform/locale_defaults.h"
#include "settings/util/build_settings.h"
#include "settings/util/text.h"
#include "ui/app/application/own_app.h"
#include "ui/app/config/app_config.h"
#include "ui/app/config/config_keys.h"
#include "ui/app/config/protected_text.h"
#include "ui/app/resources/xml_handlers.h"
#include "ui/app/resources/xml_resources.h"
#include "ui/app/toolkit/framework_lifecycle.h"
#include "ui/app/toolkit/toolkit_restart.h"
#include "ui/pages/framework/main_dialog.h"

namespace kestrum {

wxIMPLEMENT_ABSTRACT_CLASS(PrinterDriverApp, wxApp);

namespace {

std::uint8_t LowByte(long value) { return static_cast<std::uint8_t>(value & 0xFF); }

// A number of the configuration, or `fallback` when the value is missing.
long ReadNumber(wxConfigBase* config, const char* key, long fallback) {
    long value = fallback;
    if (config != nullptr && config->HasEntry(key)) config->Read(key, &value, fallback);
    return value;
}

// The narrow form, in the run-time library's code page, of a text of the
// configuration, into an array of `size` bytes.
void CopyNarrow(const wxString& text, char* array, std::size_t size) {
    const wxCharBuffer narrow = text.mb_str(wxConvLibc);
    settings::CopyBoundedString(array, narrow.data() != nullptr ? narrow.data() : "", size);
}

wxString ReadText(wxConfigBase* config, const char* key, const wxString& fallback) {
    wxString value = fallback;
    if (config->HasEntry(key)) config->Read(key, &value, fallback);
    return value;
}

// A password value: protected, or plain as an earlier version stored it.
wxString ReadPassword(wxConfigBase* config, const char* key, const char* fallback) {
    wxString stored;
    if (!config->HasEntry(key) || !config->Read(key, &stored)) return wxString::FromUTF8(fallback);
    if (const std::optional<std::string> text = UnprotectText(std::string(stored.utf8_str()))) {
        return wxString::FromUTF8(text->c_str());
    }
    return stored;
}

}  // namespace

PrinterDriverApp::PrinterDriverApp() {
    summary::InitDevModeSummary(summary_);
    wxConfigBase* config = GetConfig(true);
    ReadLanguage(config);
    ReadPreferences(config);
    if (config != nullptr) ReadSnmpTexts(config);
    engine_.SetPreferenceFields({&language_, &measureUnit_, &weightUnit_, &keyChain_});
}

PrinterDriverApp::~PrinterDriverApp() = default;

void PrinterDriverApp::ReadLanguage(wxConfigBase* config) {
    const long stored = ReadNumber(config, kLanguageKey, -1);
    const long storedChecksum = ReadNumber(config, kLanguageCrcKey, 0);
    std::int32_t language = -1;
    if (stored >= 0) {
        settings::LoadLanguageFile();
        if (stored < settings::LanguageCount() &&
            static_cast<std::uint32_t>(storedChecksum) == settings::LanguageListChecksum()) {
            language = static_cast<std::int32_t>(stored);
        }
    }
    if (language < 0) {
        language = settings::DefaultLanguageIndex();
        if (config != nullptr) config->DeleteEntry(kLanguageKey, false);
    }
    if (config != nullptr) config->Write(kLanguageCrcKey, static_cast<long>(settings::LanguageListChecksum()));
    language_ = LowByte(language);
    settings::ApplyLanguageLocale(language);
}

void PrinterDriverApp::ReadPreferences(wxConfigBase* config) {
    measureUnit_ = LowByte(ReadNumber(config, kMetricKey, settings::LocaleUsesInches() ? 1 : 0));
    weightUnit_ = LowByte(ReadNumber(config, kWeightKey, 0));
    keyChain_ = LowByte(ReadNumber(config, kKeyChainKey, 0));
    snmp_.version = LowByte(ReadNumber(config, kSnmpVersionKey, 0));
    snmp_.securityLevel = LowByte(ReadNumber(config, kSnmpSecurityLevelKey, kDefaultSnmpSecurityLevel));
}

void PrinterDriverApp::ReadSnmpTexts(wxConfigBase* config) {
    const settings::BuildSettings& build = settings::GetBuildSettings();
    CopyNarrow(ReadPassword(config, kSnmpAuthPasswordKey, build.snmpDefaultAuthPassword), snmp_.authPassword,
               sizeof(snmp_.authPassword));
    CopyNarrow(ReadPassword(config, kSnmpPrivPasswordKey, build.snmpDefaultPrivPassword), snmp_.privPassword,
               sizeof(snmp_.privPassword));
    CopyNarrow(ReadPassword(config, kSnmpCommunityKey, "public"), snmp_.community, sizeof(snmp_.community));
    CopyNarrow(ReadText(config, kSnmpReadUserNameKey, "initial"), snmp_.userName, sizeof(snmp_.userName));
    CopyNarrow(ReadText(config, kSnmpContextNameKey, wxString()), snmp_.contextName, sizeof(snmp_.contextName));
}

bool PrinterDriverApp::OnInit() {
    if (!wxApp::OnInit()) return false;
    // Started without a command line, the toolkit derives the name from the
    // executable's path each time it is asked, and every window's creation
    // asks; the name is kept as derived once.
    SetAppName(GetAppName());
    device::AcquireNetworkLibraries();
    wxSystemOptions::SetOption("msw.remap", 0);
    wxSystemOptions::SetOption("msw.window.no-clip-children", 1);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxTIFFHandler);
    AddXmlHandlers();
    InitMainXmlResources();
    InitImageXmlResources();
    InitAboutXmlResources();
    return true;
}

void PrinterDriverApp::CleanUp() {
    shuttingDown_ = true;
    DestroyHostWindow();
    wxApp::CleanUp();
    device::ReleaseNetworkLibraries();
}

// The toolkit removes the idle source of the application early in its
// shutdown and destroys the remaining windows after that; a source added
// by their destruction would outlive the application and call into it from
// the host's next loop iteration, when no application exists or another
// one runs.
void PrinterDriverApp::WakeUpIdle() {
    if (!shuttingDown_) wxApp::WakeUpIdle();
}

wxLayoutDirection PrinterDriverApp::GetLayoutDirection() const {
    return RememberedLayoutDirection([this] { return wxApp::GetLayoutDirection(); });
}

wxConfigBase* PrinterDriverApp::GetConfig(bool global) {
    RegistryConfig& config = ApplicationConfig();
    if (global) {
        config.SetPath("/");
        return &config;
    }
    const wxString group = PrinterConfigPath(printerName_);
    if (group.empty()) return nullptr;
    config.SetPath(group);
    return &config;
}

void PrinterDriverApp::ChangeByProgram(const ProgramChange& change) { engine_.ChangeByProgram(change); }

void PrinterDriverApp::WatchOwnerWindow(WindowRef window) {
    auto* owner = const_cast<wxWindow*>(static_cast<const wxWindow*>(window));
    owner->Unbind(wxEVT_DESTROY, &PrinterDriverApp::OnObservedWindowDestroyed, this);
    owner->Bind(wxEVT_DESTROY, &PrinterDriverApp::OnObservedWindowDestroyed, this);
}

void PrinterDriverApp::OnObservedWindowDestroyed(wxWindowDestroyEvent& event) {
    event.Skip();
    if (wxWindow* window = event.GetWindow()) engine_.OnObservedWindowDestroyed(window);
}

// The favourites box's load and save menus follow every change, and the
// pages not shown make room for the rows the change showed or grew.
void PrinterDriverApp::AfterNotification() {
    if (mainDialog_ == nullptr || mainDialog_->IsBeingDeleted()) return;
    mainDialog_->RefreshFavoriteSelection(false);
    mainDialog_->LayOutRelaidOutPages();
}

wxAppConsole* CreatePrinterDriverApp() {
    wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "Kestrum");
    return new PrinterDriverApp;
}

const wxClassInfo* PrinterDriverAppClass() { return wxCLASSINFO(PrinterDriverApp); }

EmbeddingApp* RunningEmbeddingApp() { return static_cast<PrinterDriverApp*>(OwnRunningApp(PrinterDriverAppClass())); }

}  // namespace kestrum
