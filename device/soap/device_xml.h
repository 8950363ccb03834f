// The device's XML answers (its description and its SOAP answers) loaded
// into the toolkit's tree. An answer is refused before the tree is built
// when it is larger, deeper or heavier for the toolkit's reader than any
// device sends: the reader's time grows faster than the length of a text
// and than the number of a tag's attributes, and the tree is taken apart
// by recursion.
#pragma once

#include <wx/xml/xml.h>

#include <cstdint>
#include <string_view>

namespace device {

inline constexpr std::uint64_t kLongestXmlAnswer = 256 * 1024;
inline constexpr std::uint64_t kDeepestXmlNesting = 64;
inline constexpr std::uint64_t kMostXmlAttributes = 64;
// Of the order of a tenth of a second of the reader's copying.
inline constexpr std::uint64_t kLargestXmlTextWork = std::uint64_t{1} << 28;

// Loads the bytes (UTF-8 unless their declaration says otherwise) without
// a log message. False when they are longer than kLongestXmlAnswer, hold
// a markup declaration, nest deeper than kDeepestXmlNesting, have a tag
// with more than kMostXmlAttributes attributes or more text work than
// kLargestXmlTextWork (see xml_shape.h), or are no XML.
bool LoadDeviceXml(std::string_view bytes, wxXmlDocument& document);

}  // namespace device
