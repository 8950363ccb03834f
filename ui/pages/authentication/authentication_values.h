// The authentication page's rules that need no window: how a value typed
// into a relay server's login row is kept, whether a login may be
// verified, and the login the verify button sends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "device/link/soap_login.h"
#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/lists/relay/relay_server_setting.h"
#include "settings/record/core_data.h"

namespace kestrum {

// The text a relay text row keeps: the UTF-8 text cut to 128 bytes, never
// inside a character. Returns what is now stored.
std::string KeepRelayText(settings::RelayServerSetting& setting, const std::string& utf8);

// What a relay number row keeps of the typed text, and whether the row is
// to show `shown` in place of what was typed.
struct RelayNumberOutcome {
    std::int32_t kept = 0;
    bool rewrite = false;
    std::string shown;
};

// The typed number (leading blanks and a sign allowed, clamped to 32 bits),
// or the stored one when the text holds none, clamped first to the maximum
// and then to the minimum (a minimum above the maximum wins); stored into
// the setting.
RelayNumberOutcome KeepRelayNumber(settings::RelayServerSetting& setting, std::string_view text);

// The shared validator kind of a relay text row by the device's keyboard
// kind: printable ASCII, letters and digits, or anything.
int RelayTextValidatorKind(std::int32_t keyboardKind);

// The verify button may be used without settings, or when the settings
// ask for user authentication or account tracking.
bool VerifyAllowed(const settings::CoreData* record);

// The login of the settings and the device's relay screen as the verify
// button sends it.
device::SoapLoginArguments MakeLoginArguments(const settings::CoreData& record,
                                              const settings::DeviceAuthCapability& capability, std::uint8_t language);

}  // namespace kestrum
