/*
 * Builds the names that go into SOAP messages from fixed tables and the interface version. The
 * header and service namespaces and the action prefix all come from NamespaceUri, so a change of
 * version reaches them together.
 */
#include "device/request/soap_names.h"

#include <array>
#include <cstdio>

namespace device {
namespace {

// Widens byte by byte, which is right only for ASCII text such as these URIs.
std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

std::string NamespaceUri(const char* kind) {
    // The longer path in use, "/service/Quorbel-3-1", takes 20 characters; snprintf would cut one
    // that outgrew the buffer.
    char path[64];
    std::snprintf(path, sizeof path, "/%s/Quorbel-%d-%d", kind, kQuorbelMajorVersion, kQuorbelMinorVersion);
    return std::string("http://") + kDeviceMakerWebHost + path;
}

}  // namespace

std::u16string SoapMessageName(std::int32_t operation, bool answer) {
    static constexpr std::array<const char16_t*, 4> kNames = {u"GetAuthCapability", u"GetMiddleServerSetting", u"Login",
                                                              u"Logout"};
    if (operation < 0 || operation >= static_cast<std::int32_t>(kNames.size())) return {};
    // The operation number is the table index: 2 gives "AppReqLogin", or "AppResLogin" for an
    // answer.
    return std::u16string(answer ? u"AppRes" : u"AppReq") + kNames[static_cast<std::size_t>(operation)];
}

std::u16string SoapLanguageCode(std::uint8_t languageIndex) {
    static constexpr std::array<const char16_t*, 8> kCodes = {u"En", u"De",    u"Fr",    u"It",
                                                              u"Es", u"Zh_Tw", u"Zh_Cn", u"Ko"};
    return languageIndex < kCodes.size() ? kCodes[languageIndex] : kCodes[0];
}

std::u16string SoapNamespaceText(SoapNamespace kind) {
    switch (kind) {
    case SoapNamespace::kHeader: return u"\"" + Widen(NamespaceUri("Header")) + u"\"";
    case SoapNamespace::kService: return u"\"" + Widen(NamespaceUri("service")) + u"\"";
    case SoapNamespace::kOther: break;
    }
    return u"\"\"";
}

std::string SoapActionPrefix() { return NamespaceUri("service") + "#"; }

}  // namespace device
