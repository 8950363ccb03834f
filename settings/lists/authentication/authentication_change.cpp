/*
 * Turns the device's capability into a set of option changes, finding enumeration indices by value
 * name in the option tables. The relay parts, user authentication and account tracking are always
 * present in the result, the public-user part only when such users are refused. The current record
 * is only read.
 */
#include "settings/lists/authentication/authentication_change.h"

#include "settings/lists/relay/relay_server_settings_block.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"

namespace settings {

namespace {

std::uint8_t ValueIndex(const EnumTable& table, std::string_view name) {
    return static_cast<std::uint8_t>(table.IndexFromValueName(name));
}

// Kinds 1 to 4 pick the name at authType - 1, so 3 gives ExternalServer; the range test keeps 0 or
// 5 from indexing outside the list.
std::uint8_t UserAuthenticationFor(std::int32_t authType, std::uint8_t current) {
    static constexpr const char* kByAuthType[] = {"Off", "MainBody", "ExternalServer", "RelayServer"};
    if (authType >= 1 && authType <= 4) return ValueIndex(kUserAuthenticationValues, kByAuthType[authType - 1]);
    const std::uint8_t off = ValueIndex(kUserAuthenticationValues, "Off");
    const std::uint8_t mainBody = ValueIndex(kUserAuthenticationValues, "MainBody");
    return current == off || current == mainBody ? current : off;
}

// Kind 1 gives False and any other nonzero kind True, so 2, 3 and 4 are not told apart.
std::uint8_t AccountTrackFor(std::int32_t trackType, std::uint8_t current) {
    if (trackType == 0) return current;
    return ValueIndex(kAccountTrackValues, trackType == 1 ? "False" : "True");
}

constexpr std::int32_t kPublicUsersRefused = 2;

}  // namespace

AuthenticationChange AuthenticationChangeFromCapability(const DeviceAuthCapability& capability,
                                                        const CoreData& current) {
    AuthenticationChange change;
    auto& block = change.relayServerSettings.emplace();
    // A stored relay count above the capacity arrives here as an empty list.
    EncodeRelayServerSettings(capability.RelaySettings(), block.data());
    change.relayServerScreenId = std::string(capability.RelayScreenId());
    change.userAuthentication = UserAuthenticationFor(capability.AuthType(), Get<field::UserAuthentication>(current));
    change.accountTrack = AccountTrackFor(capability.TrackType(), Get<field::AccountTrack>(current));
    if (capability.PublicMode() == kPublicUsersRefused) {
        change.userAuthenticationPublic = ValueIndex(kUserAuthenticationPublicValues, "False");
    }
    return change;
}

}  // namespace settings
