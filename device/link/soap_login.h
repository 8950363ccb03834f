// The arguments of the SOAP login and logout, filled by the authentication
// page from the settings record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/lists/relay/relay_server_setting.h"

namespace device {

// UserAuthentication values.
inline constexpr std::int32_t kAuthenticationByDevice = 1;
inline constexpr std::int32_t kAuthenticationByServer = 2;
inline constexpr std::int32_t kAuthenticationByRelayServer = 3;

struct SoapLoginArguments {
    std::uint8_t languageIndex = 0;
    std::int32_t authenticationKind = 0;
    bool publicUser = false;
    bool accountTrack = false;
    std::u16string userName;
    std::u16string password;
    std::uint16_t serverIndex = 0;  // 1-based
    std::u16string trackName;
    std::u16string trackPassword;
    std::u16string authenticationKey;  // the logout's
    std::u16string relayScreenId;
    std::vector<settings::RelayServerSetting> relaySettings;
};

}  // namespace device
