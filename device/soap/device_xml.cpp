/*
 * Checks the size and shape of a device's XML before handing it to the toolkit's parser.
 */
#include "device/soap/device_xml.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include "device/soap/xml_shape.h"

namespace device {
namespace {

bool WithinBounds(const XmlShape& shape) {
    return !shape.declaration && shape.deepestNesting <= kDeepestXmlNesting &&
           shape.mostAttributes <= kMostXmlAttributes && shape.textWork <= kLargestXmlTextWork;
}

}  // namespace

bool LoadDeviceXml(std::string_view bytes, wxXmlDocument& document) {
    // The length is tested first, so the scan never runs over an oversized text. Both limits are
    // inclusive: nesting of 64 passes, 65 is refused.
    if (bytes.size() > kLongestXmlAnswer || !WithinBounds(ScanXmlShape(bytes))) return false;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxLogNull quiet;
    return document.Load(stream, "UTF-8");
}

}  // namespace device
