/*
 * Tests login data by logging in and straight out again. ReadLoginAnswer sorts the answer into a
 * key, a fault message or neither, and VerifyLogin turns that into a result and a message row.
 * Success needs both calls to go through, since the logout carries the key the login returned.
 */
#include "device/soap/login_check.h"

#include "device/link/device_link.h"
#include "device/request/soap_names.h"
#include "device/soap/soap_answer.h"
#include "device/soap/soap_call.h"
#include "device/soap/soap_result_message.h"
#include "device/soap/xml_find.h"
#include "settings/util/wide_text.h"

namespace device {

LoginAnswer ReadLoginAnswer(const std::u16string& answer) {
    LoginAnswer outcome;
    // The node pointers below lead into this document's tree, so it has to live until the texts
    // are copied out.
    wxXmlDocument document;
    const wxXmlNode* element = FindAnswerElement(ParseSoapBody(answer, document), kSoapLogin, true);
    if (element == nullptr) return outcome;
    std::u16string loginAnswer = SoapMessageName(kSoapLogin, true);
    // Only part of the name has to match, so a namespace prefix does no harm. An element without
    // the login answer's name is read as a fault.
    if (!element->GetName().Contains(wxString(std::string(loginAnswer.begin(), loginAnswer.end())))) {
        const wxXmlNode* details = FindElement(element, "ErrorDetails");
        if (std::optional<wxString> text = FirstChildText(details)) {
            outcome.faultMessage = SoapResultMessage(settings::Utf8ToWideText(ToUtf8(*text)));
        }
        return outcome;
    }
    const wxXmlNode* result = LastChildNamed(element, "Result");
    const wxXmlNode* key = LastChildNamed(element, "AuthKey");
    // Without both an Ack and a key, the outcome stays empty and the caller reports a plain
    // failure.
    if (ResultIsAck(result) && HasContent(key)) {
        outcome.authenticationKey = settings::Utf8ToWideText(ToUtf8(*FirstChildText(key)));
    }
    return outcome;
}

bool DeviceLink::VerifyLogin(const SoapLoginArguments& login, settings::text::TextRow& messageRow) {
    // Set first so that each early return below leaves a failure message; only a fault that names
    // its error replaces it.
    messageRow = SoapResultMessage(u"Failure");
    if (!CheckReachable()) return false;
    std::u16string answer;
    if (!CallSoap(answer, *this, kSoapLogin, login)) return false;
    LoginAnswer outcome = ReadLoginAnswer(answer);
    if (outcome.faultMessage) {
        messageRow = *outcome.faultMessage;
        return false;
    }
    if (!outcome.authenticationKey) return false;
    // The check only proves the data would be accepted: the session it
    // opened is closed at once.
    SoapLoginArguments logout = login;
    logout.authenticationKey = *outcome.authenticationKey;
    logout.relayScreenId.clear();
    logout.relaySettings.clear();
    std::u16string logoutAnswer;
    // A failed logout makes the whole check fail, with the failure message still in place, even
    // though the login was accepted.
    if (!CallSoap(logoutAnswer, *this, kSoapLogout, logout)) return false;
    messageRow = SoapResultMessage(u"Success");
    return true;
}

}  // namespace device
