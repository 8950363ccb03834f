// What the application keeps of the device: its installed units as
// printer data, its authentication capability in the user's configuration.
#include <algorithm>
#include <optional>
#include <string>

#include "device/queries/installed_options_query.h"
#include "device/queries/tray_papers_query.h"
#include "settings/util/base64.h"
#include "ui/app/application/printer_driver_app.h"
#include "ui/app/config/config_keys.h"
#include "ui/app/config/installed_options_store.h"
#include "ui/app/config/protected_text.h"
#include "ui/app/toolkit/device_wait_cursor.h"
#include "ui/app/toolkit/wide_text.h"

namespace kestrum {

// The device query goes in as a callback, so the wait cursor shows only while the device is really
// being asked.
void PrinterDriverApp::LoadInstalledOptions() {
    LoadInstalledOptionsFor(ToUtf16(printerName_), engine_.Installed(), [this](settings::InstallableOptions& options) {
        const DeviceWaitCursor waiting;
        return device::QueryInstalledOptions(&deviceQueries_, &options);
    });
}

void PrinterDriverApp::StoreInstalledOptions() {
    WriteStoredInstalledOptions(ToUtf16(printerName_), engine_.Installed());
}

bool PrinterDriverApp::RefreshInstalledOptions() { return device::RefreshInstalledOptions(&deviceQueries_); }

bool PrinterDriverApp::QueryTrayPapers(device::DeviceTrayTable& trays) {
    return device::QueryTrayPapers(&deviceQueries_, &trays);
}

// True only when the stored text unseals, decodes to exactly kSize bytes and passes the bounds
// check. With no configuration or no entry the capability in memory stays as it was; an entry that
// fails a later step resets it.
bool PrinterDriverApp::LoadAuthCapability() {
    wxConfigBase* config = GetConfig(false);
    wxString stored;
    if (config == nullptr || !config->Read(kUserAuthenticationSettingsKey, &stored)) return false;
    const std::optional<std::string> sealed = UnprotectText(std::string(stored.utf8_str()));
    std::string decoded;
    // Undoes StoreAuthCapability in reverse: there Base64 comes first and the sealing second. The
    // size check must precede the copy, which writes as many bytes as were decoded.
    if (sealed && settings::Base64DecodeAll(*sealed, decoded) &&
        decoded.size() == settings::DeviceAuthCapability::kSize) {
        std::copy(decoded.begin(), decoded.end(), authCapability_.Bytes().begin());
        // Overwrites the decoded bytes before the string gives up its memory.
        std::fill(decoded.begin(), decoded.end(), '\0');
        if (authCapability_.WithinBounds()) return true;
    }
    authCapability_.Reset();
    return false;
}

void PrinterDriverApp::StoreAuthCapability() {
    // Set ahead of the configuration check, so it is 1 even when there is nowhere to write.
    capabilityKept_ = 1;
    wxConfigBase* config = GetConfig(false);
    if (config == nullptr) return;
    const auto bytes = authCapability_.Bytes();
    std::string plain = settings::Base64Encode(bytes.data(), bytes.size());
    const std::optional<std::string> sealed = ProtectText(plain);
    // The readable text is wiped whether or not the sealing worked.
    std::fill(plain.begin(), plain.end(), '\0');
    if (sealed) {
        config->Write(kUserAuthenticationSettingsKey, wxString(*sealed));
    } else {
        // Without a sealed text nothing is written, and the older entry goes too, since it would
        // no longer match the capability in memory. The false keeps the group even if this was its
        // last entry.
        config->DeleteEntry(kUserAuthenticationSettingsKey, false);
    }
}

void PrinterDriverApp::ForgetAuthCapability() {
    capabilityKept_ = 0;
    if (wxConfigBase* config = GetConfig(false)) config->DeleteEntry(kUserAuthenticationSettingsKey, false);
}

// Takes one or two steps: when the first query is answered but a relay screen is pending, the
// result depends on a second query for that screen. An unanswered first query skips the second.
std::uint8_t PrinterDriverApp::RefreshAuthCapability() {
    const bool answered = deviceLink_.QueryAuthCapability(authCapability_, relayScreenPending_);
    std::uint8_t result = 0;
    if (answered && relayScreenPending_ == 0) {
        result = 1;
    } else if (answered) {
        // Cleared before the query, so a failed one does not leave the screen pending.
        relayScreenPending_ = 0;
        result = deviceLink_.QueryRelayServerScreen(language_, authCapability_) ? 1 : 0;
    }
    if (result != 0) {
        // Success stores the capability and then applies it to the engine; the result is 1 only on
        // this path.
        StoreAuthCapability();
        ApplyAuthCapability(authCapability_, &engine_);
    } else {
        // Failure drops both the stored entry and the copy in memory, so a later load cannot bring
        // back the old capability.
        ForgetAuthCapability();
        authCapability_.Reset();
    }
    return result;
}

}  // namespace kestrum
