// Looking into the toolkit's XML trees of the device's answers. Element
// names compare exactly (the prefix included); contents compare without
// regard to case where said.
#pragma once

#include <wx/string.h>
#include <wx/xml/xml.h>

#include <cstdint>
#include <optional>
#include <string>

namespace device {

// The first element named `name` in document order, the node itself first;
// null when there is none. The walk takes no call depth, however deep the
// tree.
const wxXmlNode* FindElement(const wxXmlNode* node, const wxString& name);

// The text of the element's first child (of a text child its content, of
// an element child that element's text); nothing without children.
std::optional<wxString> FirstChildText(const wxXmlNode* element);

// The element has a first child with a non-empty text.
bool HasContent(const wxXmlNode* element);

// The first child's text equals `text` without regard to case.
bool ContentIs(const wxXmlNode* element, const wxString& text);

// The number in the first child's text, or the fallback when the element
// has no child or its text holds no number.
std::int32_t XmlIntContent(const wxXmlNode* element, std::int32_t fallback);
std::uint32_t XmlUIntContent(const wxXmlNode* element, std::uint32_t fallback);

std::string ToUtf8(const wxString& text);

}  // namespace device
