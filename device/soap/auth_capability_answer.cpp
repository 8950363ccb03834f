/*
 * Asks the device which authentication it demands and stores the answer in the capability record.
 * QueryAuthCapability makes the call, and ApplyAuthCapabilityAnswer checks and stores the fields
 * in order, so a later failure leaves the earlier ones written. The authentication type then
 * decides which of two groups is kept: the server list for an external server, the relay settings
 * for a relay server, and neither for other types. The reload flag belongs to the caller and tells
 * it whether the relay screen has to be fetched.
 */
#include "device/soap/auth_capability_answer.h"

#include <array>
#include <utility>
#include <vector>

#include "device/link/device_link.h"
#include "device/request/soap_names.h"
#include "device/soap/soap_answer.h"
#include "device/soap/soap_call.h"
#include "device/soap/xml_find.h"
#include "settings/util/number_text.h"

namespace device {
namespace {

// These two must match the numbers AuthTypeValue gives "Server" and "MiddleServer", since the
// switch below compares them with its result.
constexpr std::int32_t kExternalServer = 3;
constexpr std::int32_t kRelayServer = 4;

template <std::size_t N>
std::int32_t WordValue(const wxXmlNode* element, const std::array<std::pair<const char*, std::int32_t>, N>& words) {
    for (const auto& [word, value] : words) {
        if (ContentIs(element, word)) return value;
    }
    // An unknown word is no error here: it is stored as 0, a code that neither table uses.
    return 0;
}

std::int32_t AuthTypeValue(const wxXmlNode* element) {
    static constexpr std::array<std::pair<const char*, std::int32_t>, 4> kWords = {
        {{"None", 1}, {"Device", 2}, {"Server", 3}, {"MiddleServer", 4}}};
    return WordValue(element, kWords);
}

std::int32_t TrackTypeValue(const wxXmlNode* element) {
    static constexpr std::array<std::pair<const char*, std::int32_t>, 4> kWords = {
        {{"None", 1}, {"AccountPassword", 2}, {"Password", 3}, {"OnWithUserAuthentication", 4}}};
    return WordValue(element, kWords);
}

const wxXmlNode* FirstChildNamed(const wxXmlNode* parent, const wxString& name) {
    for (const wxXmlNode* child = parent->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name) return child;
    }
    return nullptr;
}

std::vector<settings::AuthServerEntry> ServerEntries(const wxXmlNode* list) {
    std::vector<settings::AuthServerEntry> entries;
    if (list == nullptr) return entries;
    // The limit counts accepted entries, so elements skipped for a missing or unreadable field do
    // not use up a place.
    for (const wxXmlNode* info = list->GetChildren();
         info != nullptr && entries.size() < settings::DeviceAuthCapability::kMaxServers; info = info->GetNext()) {
        if (info->GetType() != wxXML_ELEMENT_NODE || info->GetName() != "AuthenticationServerInfo") continue;
        const wxXmlNode* index = FirstChildNamed(info, "Index");
        const wxXmlNode* serverName = FirstChildNamed(info, "ServerName");
        if (!HasContent(index) || !HasContent(serverName)) continue;
        std::uint16_t number = 0;
        // The index must be a number that fits 16 bits; otherwise this server is left out and the
        // rest of the list is still read.
        if (!settings::ParseUInt16(ToUtf8(*FirstChildText(index)), number)) continue;
        settings::AuthServerEntry entry;
        entry.SetNumber(number);
        entry.SetName(ToUtf8(*FirstChildText(serverName)));
        entries.push_back(entry);
    }
    return entries;
}

void ForgetRelayScreen(settings::DeviceAuthCapability& capability, std::uint8_t& relayScreenReload) {
    capability.SetRelaySettings({});
    relayScreenReload = 0;
    capability.SetRelayRenewal(0);
}

}  // namespace

bool ApplyAuthCapabilityAnswer(const std::u16string& answer, settings::DeviceAuthCapability& capability,
                               std::uint8_t& relayScreenReload) {
    wxXmlDocument document;
    const wxXmlNode* element = FindAnswerElement(ParseSoapBody(answer, document), kSoapGetAuthCapability, false);
    if (element == nullptr) return false;
    const wxXmlNode* result = LastChildNamed(element, "Result");
    const wxXmlNode* authType = LastChildNamed(element, "AuthType");
    const wxXmlNode* serverList = LastChildNamed(element, "AuthenticationServerInfoList");
    const wxXmlNode* trackType = LastChildNamed(element, "TrackType");
    const wxXmlNode* publicUsers = LastChildNamed(element, "Public");
    const wxXmlNode* renewal = LastChildNamed(element, "MiddleServerRenewalFlag");

    // Nothing has been stored up to here, so a refused or incomplete answer leaves the capability
    // as it was.
    if (!ResultIsAck(result) || !HasContent(authType)) return false;
    capability.SetAuthType(AuthTypeValue(authType));
    if (!HasContent(trackType)) return false;
    capability.SetTrackType(TrackTypeValue(trackType));
    if (!HasContent(publicUsers)) return false;
    // 1 stands for "true" and 2 for any other content; an empty element has already failed the
    // check above.
    capability.SetPublicMode(ContentIs(publicUsers, "true") ? 1 : 2);

    switch (capability.AuthType()) {
    case kExternalServer: {
        std::vector<settings::AuthServerEntry> servers = ServerEntries(serverList);
        // Returns before the old servers and relay data are touched, though the three kinds above
        // are already stored.
        if (servers.empty()) return false;
        capability.SetServers(servers);
        ForgetRelayScreen(capability, relayScreenReload);
        return true;
    }
    case kRelayServer: {
        std::uint32_t stored = capability.RelayRenewal();
        // The stored number is also the fallback, so a flag that cannot be read counts as
        // unchanged.
        std::uint32_t value = XmlUIntContent(renewal, stored);
        // With 5 stored, an answer of 6 is kept and asks for a reload; an answer of 5 leaves the
        // flag to the check below.
        if (value != stored) {
            capability.SetRelayRenewal(value);
            relayScreenReload = 1;
        }
        std::uint64_t settingCount = capability.RelaySettingCount();
        // Even an unchanged number is not enough when the answer has no renewal flag or when the
        // record holds no settings or more than its maximum. This branch only raises the flag, so
        // a reload asked for earlier stays pending.
        if (renewal == nullptr || settingCount == 0 ||
            settingCount > settings::DeviceAuthCapability::kMaxRelaySettings) {
            relayScreenReload = 1;
        }
        capability.SetServers({});
        return true;
    }
    default:
        capability.SetServers({});
        ForgetRelayScreen(capability, relayScreenReload);
        return true;
    }
}

bool DeviceLink::QueryAuthCapability(settings::DeviceAuthCapability& capability, std::uint8_t& relayScreenReload) {
    if (!CheckReachable()) return false;
    std::u16string answer;
    // The question is sent with empty login arguments, so it needs no user data.
    if (!CallSoap(answer, *this, kSoapGetAuthCapability, SoapLoginArguments{})) return false;
    return ApplyAuthCapabilityAnswer(answer, capability, relayScreenReload);
}

}  // namespace device
