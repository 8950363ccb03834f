// Relay-server login values as text, and the text back into a value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/lists/relay/relay_server_setting.h"

namespace settings {

// By type: the number in signed decimal; "true" or "false"; the date and time
// as year, month, day, hour, minute, zone hours, zone minutes joined by ",";
// for the other types the value's text.
std::string RelaySettingValueText(const RelayServerSetting& setting);

// Stores 1 and answers true for "true" in any mix of cases (exactly those four
// letters); otherwise stores 0 and answers false.
bool ParseRelayToggle(std::string_view text, std::uint8_t& toggle);

// Makes the text the chosen id when it equals the id of one of the
// selection's choices; otherwise the selection stays.
void SelectRelayChoice(RelayServerSetting& selection, std::string_view text);

}  // namespace settings
