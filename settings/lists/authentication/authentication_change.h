// A change of the authentication options that comes from the device's answer
// rather than from a control: each part is applied only when present.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/lists/relay/relay_server_settings_block.h"
#include "settings/record/core_data.h"

namespace settings {

struct AuthenticationChange {
    // The relay login values in their byte form, held by value: a present
    // block replaces the record's field as a whole.
    std::optional<std::array<std::uint8_t, kRelayServerSettingsSize>> relayServerSettings;
    std::optional<std::string> relayServerScreenId;
    // Enumeration indices of UserAuthentication, UserAuthenticationPublic and
    // AccountTrack.
    std::optional<std::uint8_t> userAuthentication;
    std::optional<std::uint8_t> userAuthenticationPublic;
    std::optional<std::uint8_t> accountTrack;
};

// The change that the capability asks of a record whose current settings are
// `current`: its relay values and screen id, the authentication kind (a kind
// the device did not name keeps Off or MainBody and turns anything else Off),
// account tracking (kept when the device did not name a kind), and public
// users off when the device does not allow them (else left as they are).
AuthenticationChange AuthenticationChangeFromCapability(const DeviceAuthCapability& capability,
                                                        const CoreData& current);

}  // namespace settings
