// Row 48 of the job ticket: the user who authenticates at the device, the
// external server that checks them, or the values of a relay server's
// login screen. Every secret goes enciphered.
#include <vector>

#include "plugin-render/pjl/pjl_ticket_rows.h"
#include "plugin-render/pjl/pjl_value_names.h"
#include "settings/lists/relay/relay_server_settings_block.h"
#include "settings/lists/relay/relay_value_text.h"
#include "settings/record/enum_values.h"
#include "settings/util/number_text.h"
#include "settings/util/secret_cipher.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;
using settings::Get;

namespace {

// Pairs a relay value type with the key its value is written under. The type words in
// pjl_value_names.cpp cover the same four types, so a new type needs an entry in both tables or it
// is announced as one kind and written as another.
struct RelayValueKey {
    std::int32_t type;
    std::string_view key;
};

// Text, and every type not listed, goes as a string.
constexpr RelayValueKey kRelayValueKeys[] = {
    {settings::kRelayNumberValue, "TNCERTFLEXNUMERIC"},
    {settings::kRelayToggleValue, "TNCERTFLEXTOGGLE"},
    {settings::kRelayDateTimeValue, "TNCERTFLEXDAY"},
    {settings::kRelaySelectionValue, "TNCERTFLEXSELECT"},
};

std::string_view KeyOfRelayValue(std::int32_t type) {
    for (const RelayValueKey& entry : kRelayValueKeys) {
        if (entry.type == type) return entry.key;
    }
    return "TNCERTFLEXSTRING";
}

// Appends the number directly to the key: "TNCERTFLEXCONTID" and 2 give "TNCERTFLEXCONTID2".
std::string Numbered(std::string_view key, std::size_t number) {
    return std::string(key) + settings::UInt64ToString(number);
}

void AppendRelayValues(const settings::CoreData& record, std::string& ticket) {
    const auto block = settings::FieldBytes<field::RelayServerSettings>(record);
    std::vector<settings::RelayServerSetting> relayValues;
    settings::DecodeRelayServerSettings(block.data(), block.size(), relayValues);
    // With no decoded values the whole group is left out, including the FLEX type and the screen
    // id at the end.
    if (relayValues.empty()) return;
    // The list is cut before its size is written, so TNCERTFLEXCONTNUM agrees with the number of
    // groups that follow.
    if (relayValues.size() > settings::kMaxRelayServerSettings) relayValues.resize(settings::kMaxRelayServerSettings);
    AppendLine(ticket, "TNCERTFLEXCONTNUM", settings::UInt64ToString(relayValues.size()), PjlQuoting::Rule);
    // Keys count from 1 and the vector from 0. The number is the position in the whole list, not
    // per type: a toggle in second place gives TNCERTFLEXCONTTYPE2, TNCERTFLEXTOGGLE2 and
    // TNCERTFLEXCONTID2, even when it is the first toggle.
    for (std::size_t k = 1; k <= relayValues.size(); ++k) {
        const settings::RelayServerSetting& value = relayValues[k - 1];
        AppendLine(ticket, Numbered("TNCERTFLEXCONTTYPE", k), RelayTypePjlName(value.Type()), PjlQuoting::Rule);
        // Values of every type are enciphered, numbers and toggles included; the type and the name
        // go as plain text.
        AppendLine(ticket, Numbered(KeyOfRelayValue(value.Type()), k),
                   settings::EncryptPasswordToHex(settings::RelaySettingValueText(value)), PjlQuoting::Always);
        AppendLine(ticket, Numbered("TNCERTFLEXCONTID", k), value.Name(), PjlQuoting::Always);
    }
    AppendLine(ticket, "TNCERTSELECTTYPE", "FLEX", PjlQuoting::Rule);
    AppendLine(ticket, "TNCERTFLEXSCREENID", settings::GetText<field::RelayServerScreenId>(record), PjlQuoting::Always);
}

}  // namespace

void AppendUserKeys(const TicketInput& input, std::string& ticket) {
    const settings::CoreData& record = input.record;
    const std::uint8_t authentication = Get<field::UserAuthentication>(record);
    const bool isPublic = FieldIs<field::UserAuthenticationPublic>(record, values::UserAuthenticationPublic::kTrue);
    const bool relay = authentication == values::UserAuthentication::kRelayServer;
    // A relay login sends its own values instead of a user name, so it comes in here only for a
    // public user.
    if (authentication != values::UserAuthentication::kOff && (!relay || isPublic)) {
        AppendLine(ticket, "TNUSERNAME",
                   isPublic ? std::string_view("Public") : settings::GetText<field::UserAuthenticationUserName>(record),
                   PjlQuoting::Always);
        // The public user goes by a fixed name and has no password line.
        if (!isPublic) {
            AppendLine(ticket, "TNUSERKEY2",
                       settings::EncryptPasswordToHex(settings::GetText<field::UserAuthenticationPassword>(record)),
                       PjlQuoting::Always);
        }
    }
    const bool server = authentication == values::UserAuthentication::kExternalServer && !isPublic;
    // This line is written in all cases. Relay logins, public users and authentication switched
    // off all give NONE.
    AppendLine(ticket, "TNCERTSERVTYPE", server ? "NUMBER" : "NONE", PjlQuoting::Rule);
    if (server) {
        // The stored server number goes out one higher, so 0 is written as 1.
        AppendLine(ticket, "TNCERTSERVNUM", settings::UInt32ToString(Get<field::UserAuthenticationServer>(record) + 1u),
                   PjlQuoting::Rule);
    }
    // Relay values follow the NONE of the server type, and a public user sends none of them.
    if (relay && !isPublic) AppendRelayValues(record, ticket);
}

}  // namespace ostrak
