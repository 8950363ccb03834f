/*
 * Copies stored login values onto a queried screen, using text as the common form. The record's
 * block is decoded into a list, the list is paired by position with pointers to the screen's
 * values, and each pair passes through RelaySettingValueText and StoreValueText. The whole list is
 * compared before the first store, so a mismatch cannot leave the screen half filled.
 */
#include "settings/lists/relay/stored_relay_values.h"

#include <string>
#include <vector>

#include "settings/lists/relay/relay_server_settings_block.h"
#include "settings/lists/relay/relay_value_text.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/util/number_text.h"

namespace settings {

namespace {

bool UsesRelayServer(const CoreData& record) {
    return Get<field::UserAuthentication>(record) == kUserAuthenticationValues.IndexFromValueName("RelayServer");
}

// Pairs values by position and compares types only; names play no part.
bool TypesMatch(const std::vector<RelayServerSetting>& stored, const std::vector<RelayServerSetting*>& screen) {
    if (stored.size() != screen.size()) return false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i].Type() != screen[i]->Type()) return false;
    }
    return true;
}

void StoreValueText(const std::string& text, RelayServerSetting& target) {
    switch (target.Type()) {
    case kRelayTextValue: target.SetTextValue(text); break;
    case kRelayNumberValue: {
        // Starts from the screen's own number, so a parse that leaves the variable alone changes
        // nothing.
        std::int32_t number = target.NumberValue();
        ParseInt32(text, number);
        target.SetNumberValue(number);
        break;
    }
    case kRelayToggleValue: {
        std::uint8_t toggle = 0;
        ParseRelayToggle(text, toggle);
        target.SetToggleValue(toggle);
        break;
    }
    case kRelayDateTimeValue: break;
    // A stored id that the screen does not offer leaves the screen's selection in place.
    case kRelaySelectionValue: SelectRelayChoice(target, text); break;
    default: target.SetStaticText(text); break;
    }
}

}  // namespace

bool ApplyStoredRelayValues(DeviceAuthCapability& capability, const CoreData& record) {
    if (!UsesRelayServer(record)) return true;
    std::vector<RelayServerSetting> stored;
    const auto block = FieldBytes<field::RelayServerSettings>(record);
    DecodeRelayServerSettings(block.data(), block.size(), stored);
    std::vector<RelayServerSetting*> screen;
    capability.RelaySettingPointers(screen);
    // Equal types also guarantee that StoreValueText, which goes by the target's type, gets text
    // formed for that type.
    if (!TypesMatch(stored, screen)) return false;
    for (std::size_t i = 0; i < stored.size(); ++i) StoreValueText(RelaySettingValueText(stored[i]), *screen[i]);
    return true;
}

}  // namespace settings
