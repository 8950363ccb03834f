#include "device/soap/soap_answer.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <climits>

#include "device/request/soap_names.h"
#include "device/soap/xml_find.h"
#include "winapi/nls.h"

namespace device {
namespace {

const wxXmlNode* ChildNamed(const wxXmlNode* parent, const wxString& name) {
    for (const wxXmlNode* child = parent->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name) return child;
    }
    return nullptr;
}

// The whole text, NUL characters included; empty when it is not valid UTF-16.
std::string AnswerUtf8(const std::u16string& answer) {
    if (answer.empty() || answer.size() > INT_MAX / 4) return {};
    int length = static_cast<int>(answer.size());
    int bytes = WideCharToMultiByte(CP_UTF8, 0, answer.data(), length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string text(static_cast<std::size_t>(bytes), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, answer.data(), length, text.data(), bytes, nullptr, nullptr) != bytes) {
        return {};
    }
    return text;
}

}  // namespace

const wxXmlNode* ParseSoapBody(const std::u16string& answer, wxXmlDocument& document) {
    std::string bytes = AnswerUtf8(answer);
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    {
        wxLogNull quiet;
        if (bytes.empty() || !document.Load(stream, "UTF-8")) return nullptr;
    }
    const wxXmlNode* root = document.GetRoot();
    if (root == nullptr || root->GetName() != "e:Envelope") return nullptr;
    return ChildNamed(root, "e:Body");
}

int NameContainsFault(const wxString& name) { return name.Find("Fault"); }

const wxXmlNode* FindAnswerElement(const wxXmlNode* body, std::int32_t operation, bool faultsCount) {
    if (body == nullptr) return nullptr;
    std::u16string name = SoapMessageName(operation, true);
    wxString answerName(std::string(name.begin(), name.end()));
    for (const wxXmlNode* child = body->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE) continue;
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
