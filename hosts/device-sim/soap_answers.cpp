/*
 * Builds the simulated device's XML answers by joining strings, and reads single elements back out
 * of XML text. Answers are nested from the inside out: an element goes into an answer or fault
 * body, and SoapEnvelope puts the fixed opening and closing around it. No XML parser is involved,
 * so ElementText finds tags by their literal spelling. The functions share only constants and keep
 * no state.
 */
#include "hosts/device-sim/soap_answers.h"

namespace device_sim {
namespace {

constexpr std::string_view kEnvelopeOpen =
    "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "e:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><e:Body>";
constexpr std::string_view kEnvelopeClose = "</e:Body></e:Envelope>";
constexpr std::string_view kServiceNamespace = "http://www.tarvik-nolbern.example/service/Quorbel-3-1";

// Decodes in one pass and does not look at its own output again, so "&amp;lt;" becomes "&lt;" and
// not "<". An ampersand that starts none of the five entities is copied as it stands.
std::string DecodeEntities(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string decoded;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, character] : kEntities) {
            if (text.substr(i, entity.size()) == entity) {
                decoded += character;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) decoded += text[i++];
    }
    return decoded;
}

}  // namespace

std::string SoapEnvelope(std::string_view bodyContent) {
    std::string text(kEnvelopeOpen);
    text += bodyContent;
    text += kEnvelopeClose;
    return text;
}

// The prefix "m" is declared on the element itself, so the element can stand in any envelope. The
// content is inserted unchanged and may be markup, such as a ResultElement.
std::string SoapAnswerElement(std::string_view operation, std::string_view content) {
    std::string name = "m:AppRes" + std::string(operation);
    return "<" + name + " xmlns:m=\"" + std::string(kServiceNamespace) + "\">" + std::string(content) + "</" + name +
           ">";
}

std::string SoapAnswer(std::string_view operation, std::string_view content) {
    return SoapEnvelope(SoapAnswerElement(operation, content));
}

std::string ResultElement(std::string_view outcome) {
    return "<Result><ResultInfo>" + std::string(outcome) + "</ResultInfo></Result>";
}

std::string SoapFault(std::string_view errorDetails) {
    return SoapEnvelope("<e:Fault><faultcode>e:Client</faultcode><faultstring>Client Error</faultstring><detail>" +
                        Element("ErrorDetails", errorDetails) + "</detail></e:Fault>");
}

std::string Element(std::string_view name, std::string_view text) {
    return "<" + std::string(name) + ">" + std::string(text) + "</" + std::string(name) + ">";
}

// A value that is present but empty still writes its element, as "<Ssl></Ssl>"; only an absent one
// leaves it out.
std::string DeviceDescription(std::optional<std::string_view> ssl, std::optional<std::string_view> port) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DeviceDescription><QuorbelConfiguration>";
    if (ssl) text += Element("Ssl", *ssl);
    if (port) text += Element("PortNo", *port);
    text += "</QuorbelConfiguration></DeviceDescription>";
    return text;
}

// The opening tag must match exactly, so an element written with attributes or a prefix is not
// found. An empty element gives an empty string, which differs from the absent result.
std::optional<std::string> ElementText(std::string_view xml, std::string_view name) {
    std::string open = "<" + std::string(name) + ">";
    std::string close = "</" + std::string(name) + ">";
    std::size_t begin = xml.find(open);
    if (begin == std::string_view::npos) return std::nullopt;
    begin += open.size();
    std::size_t end = xml.find(close, begin);
    if (end == std::string_view::npos) return std::nullopt;
    return DecodeEntities(xml.substr(begin, end - begin));
}

}  // namespace device_sim
