/*
 * Fetches the device description and takes the SOAP port and TLS flag from it. Both come in with
 * the caller's defaults, and each is set from its own element's text, so a description that lacks
 * one of them leaves that default in force.
 */
#include "device/soap/soap_endpoint.h"

#include <wx/xml/xml.h>

#include <string>

#include "device/request/device_http_request.h"
#include "device/request/response_text.h"
#include "device/soap/device_xml.h"
#include "device/soap/xml_find.h"
#include "settings/util/number_text.h"

namespace device {

bool DiscoverSoapEndpoint(DeviceLink& link, std::uint16_t& port, bool& useTls) {
    DeviceHttpRequest request(DeviceHttpRequest::PlainGet{}, link, "Quorbel/DeviceDescription/");
    request.SetAnswered(request.Connected());
    if (!request.Connected()) return false;
    HttpResponseStream* stream = request.ResponseStream();
    std::string bytes;
    if (stream == nullptr || !ReadResponseBytes(bytes, *stream, kLongestXmlAnswer)) return false;
    wxXmlDocument document;
    if (!LoadDeviceXml(bytes, document)) return false;
    const wxXmlNode* configuration = FindElement(document.GetRoot(), "QuorbelConfiguration");
    if (configuration == nullptr) return false;
    const wxXmlNode* ssl = FindElement(configuration, "Ssl");
    // "TRUE" turns the flag on and "1" turns it off; without text the caller's value stays.
    if (std::optional<wxString> text = FirstChildText(ssl)) useTls = text->IsSameAs("true", false);
    const wxXmlNode* portNumber = FindElement(configuration, "PortNo");
    if (std::optional<wxString> text = FirstChildText(portNumber)) settings::ParseUInt16(ToUtf8(*text), port);
    // The mark on the link lets CallSoap refuse a later login or logout when discovery no longer
    // yields TLS.
    if (useTls) link.NoteTlsChosen();
    return true;
}

}  // namespace device
