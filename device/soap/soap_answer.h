// The common frame of the device's SOAP answers: an envelope named exactly
// "e:Envelope" with a child "e:Body" that holds the answer element.
#pragma once

#include <wx/xml/xml.h>

#include <string>

namespace device {

// Loads the answer (as UTF-8) and returns its "e:Body" element; null when
// there is none or the answer is refused (see device_xml.h).
const wxXmlNode* ParseSoapBody(const std::u16string& answer, wxXmlDocument& document);

// The position of "Fault" in an element name, or -1.
int NameContainsFault(const wxString& name);

// The first child of the body whose name contains the answer element name
// of the operation, or (when faults count) "Fault"; null when none.
const wxXmlNode* FindAnswerElement(const wxXmlNode* body, std::int32_t operation, bool faultsCount);

// The last child element of that exact name, or null.
const wxXmlNode* LastChildNamed(const wxXmlNode* parent, const wxString& name);

// "Result" holds one child element whose text is "Ack" in any case.
bool ResultIsAck(const wxXmlNode* result);

}  // namespace device
