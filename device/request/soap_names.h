// The names of the device's SOAP interface "Quorbel": operations, message
// element names, language codes and namespaces of interface version 3.1.
#pragma once

#include <cstdint>
#include <string>

namespace device {

enum SoapOperation : std::int32_t {
    kSoapGetAuthCapability = 0,
    kSoapGetRelayServerScreen = 1,
    kSoapLogin = 2,
    kSoapLogout = 3,
};

inline constexpr int kQuorbelMajorVersion = 3;
inline constexpr int kQuorbelMinorVersion = 1;

// The web host of the device maker in the interface's namespaces.
inline constexpr char kDeviceMakerWebHost[] = "www.tarvik-nolbern.example";

// "AppReq" (request) or "AppRes" (answer) and the operation's name; empty
// for another operation.
std::u16string SoapMessageName(std::int32_t operation, bool answer);

// En, De, Fr, It, Es, Zh_Tw, Zh_Cn, Ko for the user-interface languages 0
// to 7; "En" for any other.
std::u16string SoapLanguageCode(std::uint8_t languageIndex);

enum class SoapNamespace { kHeader, kService, kOther };

// The double-quoted namespace URI; two double quotes for kOther.
std::u16string SoapNamespaceText(SoapNamespace kind);

// "http://" host "/service/Quorbel-3-1#", the start of a SOAPAction.
std::string SoapActionPrefix();

}  // namespace device
