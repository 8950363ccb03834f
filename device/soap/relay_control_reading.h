// One "Control" of a relay server's login screen as a relay value.
#pragma once

#include <wx/xml/xml.h>

#include "settings/lists/relay/relay_server_setting.h"

namespace device {

enum class ControlReading {
    kSkipped,     // not a control, or one that lacks a part
    kRead,        // the value area was filled
    kEmpty,       // a control whose kind element holds nothing
    kInvalidType  // the "Type" is not a number: the whole screen fails
};

// Fills `setting` (zeroed first) from the element.
ControlReading ReadRelayControl(const wxXmlNode* control, settings::RelayServerSetting& setting);

}  // namespace device
