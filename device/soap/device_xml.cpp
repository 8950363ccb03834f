#include "device/soap/device_xml.h"

#include <wx/log.h>
#include <wx/mstream.h>

namespace device {

bool LoadDeviceXml(std::string_view bytes, wxXmlDocument& document) {
    if (bytes.size() > kLongestXmlAnswer) return false;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxLogNull quiet;
    return document.Load(stream, "UTF-8");
}

}  // namespace device
