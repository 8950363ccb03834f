/*
 * Leads from the raw answer text to the operation's answer element and its result. A caller parses
 * the body first, looks for the answer element in it, then picks children by name.
 * FindAnswerElement and LastChildNamed give null for a null parent, so a failed step can be passed
 * on and tested later. The nodes returned belong to the caller's document, which has to outlive
 * them.
 */
#include "device/soap/soap_answer.h"

#include "device/request/soap_names.h"
#include "device/soap/device_xml.h"
#include "device/soap/xml_find.h"
#include "settings/util/wide_text.h"

namespace device {
namespace {

// Unlike LastChildNamed, this takes the first match and needs a parent that is not null.
const wxXmlNode* ChildNamed(const wxXmlNode* parent, const wxString& name) {
    for (const wxXmlNode* child = parent->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name) return child;
    }
    return nullptr;
}

}  // namespace

const wxXmlNode* ParseSoapBody(const std::u16string& answer, wxXmlDocument& document) {
    // The whole answer, NULs included, for the parser to refuse them.
    const std::string bytes = settings::WideToUtf8Whole(answer).value_or("");
    if (bytes.empty() || !LoadDeviceXml(bytes, document)) return nullptr;
    const wxXmlNode* root = document.GetRoot();
    if (root == nullptr || root->GetName() != "e:Envelope") return nullptr;
    return ChildNamed(root, "e:Body");
}

// Position 0 is a match too, so callers compare with wxNOT_FOUND; "e:Fault" gives 2.
int NameContainsFault(const wxString& name) { return name.Find("Fault"); }

const wxXmlNode* FindAnswerElement(const wxXmlNode* body, std::int32_t operation, bool faultsCount) {
    if (body == nullptr) return nullptr;
    std::u16string name = SoapMessageName(operation, true);
    // The copy cuts each UTF-16 unit to one byte, which suits ASCII names.
    wxString answerName(std::string(name.begin(), name.end()));
    for (const wxXmlNode* child = body->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE) continue;
        // Every string contains the empty one, so without the emptiness test an operation with no
        // name would match the first element.
        if ((!answerName.empty() && child->GetName().Contains(answerName)) ||
            (faultsCount && NameContainsFault(child->GetName()) != wxNOT_FOUND)) {
            return child;
        }
    }
    return nullptr;
}

const wxXmlNode* LastChildNamed(const wxXmlNode* parent, const wxString& name) {
    if (parent == nullptr) return nullptr;
    const wxXmlNode* last = nullptr;
    for (const wxXmlNode* child = parent->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name) last = child;
    }
    return last;
}

bool ResultIsAck(const wxXmlNode* result) { return ContentIs(result, "Ack"); }

}  // namespace device
