/*
 * Searches XML trees and reads values out of elements. FindElement walks the tree through
 * NextBelow, and the content readers build on FirstChildText, which looks at the first child and
 * ignores the rest. FindElement and the readers accept null, so a search result can go straight
 * into a reader.
 */
#include "device/soap/xml_find.h"

#include "settings/util/number_text.h"

namespace device {
namespace {

// The node after `node` in document order, without leaving the tree below
// `top`; null after its last node. Parent links replace a stack, so a deep
// tree costs no depth of calls.
const wxXmlNode* NextBelow(const wxXmlNode* node, const wxXmlNode* top) {
    if (node->GetChildren() != nullptr) return node->GetChildren();
    // Climbs until a node has a next sibling. If b holds c and is followed by d, the step after c
    // goes up to b and on to d. Stopping at the top node keeps its own siblings out of the walk.
    for (; node != top; node = node->GetParent()) {
        if (node->GetNext() != nullptr) return node->GetNext();
    }
    return nullptr;
}

}  // namespace

const wxXmlNode* FindElement(const wxXmlNode* node, const wxString& name) {
    for (const wxXmlNode* at = node; at != nullptr; at = NextBelow(at, node)) {
        if (at->GetType() == wxXML_ELEMENT_NODE && at->GetName() == name) return at;
    }
    return nullptr;
}

std::optional<wxString> FirstChildText(const wxXmlNode* element) {
    if (element == nullptr || element->GetChildren() == nullptr) return std::nullopt;
    const wxXmlNode* child = element->GetChildren();
    if (child->GetType() == wxXML_ELEMENT_NODE) return child->GetNodeContent();
    // A node that is not an element yields its own content, so a leading comment would be read as
    // the text.
    return child->GetContent();
}

bool HasContent(const wxXmlNode* element) {
    std::optional<wxString> text = FirstChildText(element);
    return text && !text->empty();
}

bool ContentIs(const wxXmlNode* element, const wxString& text) {
    std::optional<wxString> content = FirstChildText(element);
    return content && content->IsSameAs(text, false);
}

std::int32_t XmlIntContent(const wxXmlNode* element, std::int32_t fallback) {
    std::optional<wxString> text = FirstChildText(element);
    // The value starts as the fallback, which is what remains when there is no text to parse.
    std::int32_t value = fallback;
    if (text) settings::ParseInt32(ToUtf8(*text), value);
    return value;
}

std::uint32_t XmlUIntContent(const wxXmlNode* element, std::uint32_t fallback) {
    std::optional<wxString> text = FirstChildText(element);
    std::uint32_t value = fallback;
    if (text) settings::ParseUInt32(ToUtf8(*text), value);
    return value;
}

std::string ToUtf8(const wxString& text) {
    wxScopedCharBuffer bytes = text.utf8_str();
    // Passing the length keeps NUL characters inside the text, where a plain C string would end at
    // the first.
    return std::string(bytes.data(), bytes.length());
}

}  // namespace device
