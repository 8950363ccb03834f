// The device's XML answers (its description and its SOAP answers) loaded
// into the toolkit's tree, and refused before the tree is built when they
// are larger than any device sends.
#pragma once

#include <wx/xml/xml.h>

#include <cstdint>
#include <string_view>

namespace device {

// The longest XML answer read from a device. The toolkit's reader takes
// time that grows faster than the length of a text, so the bound is kept
// well below what would hold a login up.
inline constexpr std::uint64_t kLongestXmlAnswer = 256 * 1024;

// Loads the bytes (UTF-8 unless their declaration says otherwise) without
// a log message. False when they are longer than the bound or no XML.
bool LoadDeviceXml(std::string_view bytes, wxXmlDocument& document);

}  // namespace device
