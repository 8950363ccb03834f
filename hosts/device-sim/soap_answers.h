// The texts the simulated device answers with: SOAP envelopes in the form
// the device writes them (prefix "e:" for the envelope), its description
// document and the pieces tests put together.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace device_sim {

// "<e:Envelope ...><e:Body>" content "</e:Body></e:Envelope>".
std::string SoapEnvelope(std::string_view bodyContent);
// The answer element of an operation ("AppRes" + operation) with content.
std::string SoapAnswerElement(std::string_view operation, std::string_view content);
// A whole answer: the envelope around the answer element.
std::string SoapAnswer(std::string_view operation, std::string_view content);
// "<Result><ResultInfo>" outcome "</ResultInfo></Result>".
std::string ResultElement(std::string_view outcome);
// A whole fault answer whose detail names the error.
std::string SoapFault(std::string_view errorDetails);
// "<" name ">" text "</" name ">".
std::string Element(std::string_view name, std::string_view text);

// The device description; an absent value leaves its element out.
std::string DeviceDescription(std::optional<std::string_view> ssl, std::optional<std::string_view> port);

// The text between the first "<name>" and the next "</name>" of an XML
// text, with the five predefined entities decoded; nothing when absent.
std::optional<std::string> ElementText(std::string_view xml, std::string_view name);

}  // namespace device_sim
