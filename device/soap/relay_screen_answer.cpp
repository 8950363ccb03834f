/*
 * Turns the answer to a relay-screen query into the relay settings and screen id of a device's
 * authentication capability. The query checks that the device can be reached, calls it over SOAP
 * with just a language index and hands the answer text to the parser. The parser wants an
 * acknowledged result and a control list, and gathers the settings in a local list before it
 * touches the capability.
 */
#include "device/soap/relay_screen_answer.h"

#include <vector>

#include "device/link/device_link.h"
#include "device/request/soap_names.h"
#include "device/soap/relay_control_reading.h"
#include "device/soap/soap_answer.h"
#include "device/soap/soap_call.h"
#include "device/soap/xml_find.h"

namespace device {

bool ApplyRelayScreenAnswer(const std::u16string& answer, settings::DeviceAuthCapability& capability) {
    wxXmlDocument document;
    const wxXmlNode* element = FindAnswerElement(ParseSoapBody(answer, document), kSoapGetRelayServerScreen, false);
    if (element == nullptr) return false;
    const wxXmlNode* result = LastChildNamed(element, "Result");
    const wxXmlNode* controls = LastChildNamed(element, "ControlList");
    const wxXmlNode* screen = LastChildNamed(element, "Screen");
    if (!ResultIsAck(result) || controls == nullptr) return false;

    std::vector<settings::RelayServerSetting> settings;
    bool anyRead = false;
    // The cap counts stored settings, not children, so skipped nodes use up no slot.
    for (const wxXmlNode* control = controls->GetChildren();
         control != nullptr && settings.size() < settings::DeviceAuthCapability::kMaxRelaySettings;
         control = control->GetNext()) {
        settings::RelayServerSetting setting;
        switch (ReadRelayControl(control, setting)) {
        case ControlReading::kSkipped: continue;
        // Leaving here drops the settings gathered so far, and the capability keeps what it had.
        case ControlReading::kInvalidType: return false;
        case ControlReading::kRead: anyRead = true; break;
        case ControlReading::kEmpty: break;
        }
        // An empty control is stored as well but does not set the flag, so a list of empty
        // controls alone fails.
        settings.push_back(setting);
    }
    if (!anyRead) return false;
    capability.SetRelaySettings(settings);
    // A missing "Screen" is null here; the search and the content test both take null, and the
    // result is false.
    const wxXmlNode* screenId = FindElement(screen, "Id");
    if (!HasContent(screenId)) return false;
    capability.SetRelayScreenId(ToUtf8(*FirstChildText(screenId)));
    return true;
}

bool DeviceLink::QueryRelayServerScreen(std::uint8_t languageIndex, settings::DeviceAuthCapability& capability) {
    if (!CheckReachable()) return false;
    SoapLoginArguments arguments;
    arguments.languageIndex = languageIndex;
    std::u16string answer;
    if (!CallSoap(answer, *this, kSoapGetRelayServerScreen, arguments)) return false;
    return ApplyRelayScreenAnswer(answer, capability);
}

}  // namespace device
