// Relay login values for tests.
#pragma once

#include <string>

#include "settings/lists/relay/relay_server_setting.h"

namespace settings::test {

inline RelayServerSetting TextSetting(std::int32_t type, const std::string& name, const std::string& text) {
    RelayServerSetting setting;
    setting.SetType(type);
    setting.SetName(name);
    // Only the field that belongs to the type is set; a type without a branch of its own, such as
    // the 9 used in one test, gets the static text.
    if (type == kRelayTextValue) setting.SetTextValue(text);
    else if (type == kRelaySelectionValue) setting.SetSelectionId(text);
    else setting.SetStaticText(text);
    return setting;
}

inline RelayServerSetting NumberSetting(const std::string& name, std::int32_t number) {
    RelayServerSetting setting;
    setting.SetType(kRelayNumberValue);
    setting.SetName(name);
    setting.SetNumberValue(number);
    return setting;
}

// The toggle is a raw byte and not a bool, so that a test can store a value such as 2.
inline RelayServerSetting ToggleSetting(const std::string& name, std::uint8_t toggle) {
    RelayServerSetting setting;
    setting.SetType(kRelayToggleValue);
    setting.SetName(name);
    setting.SetToggleValue(toggle);
    return setting;
}

inline RelayServerSetting DateTimeSetting(const std::string& name, const RelayDateTime& value) {
    RelayServerSetting setting;
    setting.SetType(kRelayDateTimeValue);
    setting.SetName(name);
    setting.SetDateTime(value);
    return setting;
}

}  // namespace settings::test
