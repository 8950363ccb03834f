/*
 * Writes the XML text of the SOAP requests by joining strings. BuildSoapEnvelope sets a fixed
 * frame and header around the content chosen for the operation, and a login's content in turn
 * depends on the authentication kind, the public-user flag and account track. Values from the
 * arguments pass through Element, which escapes them, while finished blocks are joined as they
 * are.
 */
#include "device/soap/soap_envelope.h"

#include "device/request/soap_names.h"
#include "settings/lists/relay/relay_value_text.h"
#include "settings/util/wide_text.h"

namespace device {
namespace {

// The quotation marks are part of both constants, because they are pasted straight after an equals
// sign as attribute values.
constexpr char16_t kEnvelopeNamespace[] = u"\"http://schemas.xmlsoap.org/soap/envelope/\"";
constexpr char16_t kEncodingNamespace[] = u"\"http://schemas.xmlsoap.org/soap/encoding/\"";

// The text must be raw: already built XML passed here would be escaped and arrive as plain text.
// The name is written unescaped.
std::u16string Element(const char16_t* name, const std::u16string& text) {
    return std::u16string(u"<") + name + u">" + EscapeXmlText(text) + u"</" + name + u">";
}

std::u16string Decimal(std::uint64_t value) {
    std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string Header() {
    return std::u16string(u"<e:Header><me:AppReqHeader xmlns:me=") + SoapNamespaceText(SoapNamespace::kHeader) +
           u"><ApplicationID>0</ApplicationID><Version><Major>3</Major><Minor>1</Minor></Version>"
           u"<AppManagementID>0</AppManagementID></me:AppReqHeader></e:Header>";
}

std::u16string LanguageElement(std::uint8_t languageIndex) {
    return Element(u"Language", SoapLanguageCode(languageIndex));
}

std::u16string LoginContent(const SoapLoginArguments& a) {
    const bool relay = a.authenticationKind == kAuthenticationByRelayServer;
    std::u16string content;
    // A relay login without public user or account track skips this block, since its values travel
    // in the custom setting below. With account track the block appears but holds only the track
    // name and password.
    if (a.publicUser || a.accountTrack || !relay) {
        std::u16string userType;
        // The public flag wins over the authentication kind. For a relay login or an unknown kind
        // the type stays empty, which leaves out user name and password too.
        if (a.publicUser) {
            userType = u"Public";
        } else if (a.authenticationKind == kAuthenticationByDevice || a.authenticationKind == kAuthenticationByServer) {
            userType = u"User";
        }
        content += u"<OperatorInfo>";
        if (!userType.empty()) {
            content += Element(u"UserType", userType);
            if (!a.publicUser) content += Element(u"UserName", a.userName) + Element(u"Password", a.password);
        }
        // This depends on the kind alone, so a public user with server authentication still sends
        // the index.
        if (a.authenticationKind == kAuthenticationByServer) content += Element(u"ServerIndex", Decimal(a.serverIndex));
        if (a.accountTrack) content += Element(u"TrackName", a.trackName) + Element(u"TrackPassword", a.trackPassword);
        content += u"</OperatorInfo>";
    }
    content += LanguageElement(a.languageIndex);
    if (relay && !a.publicUser) content += BuildCustomSettingXml(a.relayScreenId, a.relaySettings);
    return content;
}

std::u16string OperationContent(std::int32_t operation, const SoapLoginArguments& arguments) {
    switch (operation) {
    case kSoapGetAuthCapability: return u"<OperatorInfo><UserType>Public</UserType></OperatorInfo>";
    case kSoapGetRelayServerScreen: return LanguageElement(arguments.languageIndex);
    case kSoapLogin: return LoginContent(arguments);
    case kSoapLogout: return u"<OperatorInfo>" + Element(u"AuthKey", arguments.authenticationKey) + u"</OperatorInfo>";
    // Any other operation gets no content of its own, and its request holds just the time-out
    // element.
    default: return {};
    }
}

}  // namespace

// Each character is replaced in a single pass, so an ampersand that comes from a replacement is
// not escaped again. Quotation marks stay as they are, which is fine in element text but not in
// attribute values.
std::u16string EscapeXmlText(const std::u16string& text) {
    std::u16string escaped;
    escaped.reserve(text.size());
    for (char16_t c : text) {
        switch (c) {
        case u'&': escaped += u"&amp;"; break;
        case u'<': escaped += u"&lt;"; break;
        case u'>': escaped += u"&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::u16string BuildCustomSettingXml(const std::u16string& relayScreenId,
                                     const std::vector<settings::RelayServerSetting>& relaySettings) {
    if (relaySettings.empty()) return {};
    // The outer size has to equal the number of entries written by the loop: three settings give 3
    // here, while each entry states size 1 for its single value.
    std::u16string block = u"<CustomSetting>" + Element(u"Id", relayScreenId) + u"<ValueListList>" +
                           Element(u"ArraySize", Decimal(relaySettings.size()));
    for (const settings::RelayServerSetting& setting : relaySettings) {
        block +=
            u"<ValueList>" + Element(u"Id", settings::Utf8ToWideText(setting.Name())) + u"<ArraySize>1</ArraySize>" +
            Element(u"Value", settings::Utf8ToWideText(settings::RelaySettingValueText(setting))) + u"</ValueList>";
    }
    block += u"</ValueListList></CustomSetting>";
    return block;
}

std::u16string BuildSoapEnvelope(std::int32_t operation, const SoapLoginArguments& arguments) {
    // The same name opens and closes the request element, so the two tags match for any operation.
    const std::u16string request = SoapMessageName(operation, false);
    return std::u16string(u"<e:Envelope xmlns:e=") + kEnvelopeNamespace + u" e:encodingStyle=" + kEncodingNamespace +
           u">" + Header() + u"<e:Body><m:" + request + u" xmlns:m=" + SoapNamespaceText(SoapNamespace::kService) +
           u">" + OperationContent(operation, arguments) + u"<TimeOut>10</TimeOut></m:" + request +
           u"></e:Body></e:Envelope>";
}

}  // namespace device
