// The request envelopes of the SOAP interface, written without white space
// between the pieces and without an XML declaration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/link/soap_login.h"
#include "settings/lists/relay/relay_server_setting.h"

namespace device {

// "&", "<" and ">" as entity references.
std::u16string EscapeXmlText(const std::u16string& text);

// The envelope of an operation; the login and logout take their texts from
// the arguments, the relay screen its language.
std::u16string BuildSoapEnvelope(std::int32_t operation, const SoapLoginArguments& arguments);

// The relay server's login values; empty without values.
std::u16string BuildCustomSettingXml(const std::u16string& relayScreenId,
                                     const std::vector<settings::RelayServerSetting>& relaySettings);

}  // namespace device
