/*
 * Maps the result text of a login check to the text row shown for it, by a linear search through a
 * fixed table.
 */
#include "device/soap/soap_result_message.h"

#include <array>
#include <utility>

namespace device {

settings::text::TextRow SoapResultMessage(std::u16string_view result) {
    using namespace settings::text;
    // The array size must equal the number of rows. With a size of 16 and 15 rows, the last entry
    // would have an empty key and catch an empty result.
    static constexpr std::array<std::pair<std::u16string_view, TextRow>, 15> kMessages = {{
        {u"Success", L10N_LBL_AUTHENTICATION_MSG420},
        {u"Ack", L10N_LBL_AUTHENTICATION_MSG420},
        {u"AuthIllegalAccount", L10N_LBL_AUTHENTICATION_MSG425},
        {u"AuthAccessDenied", L10N_LBL_AUTHENTICATION_MSG426},
        {u"AuthIllegalPassword", L10N_LBL_AUTHENTICATION_MSG427},
        {u"AuthServerSettingError", L10N_LBL_AUTHENTICATION_MSG428},
        {u"AuthDnsServerError", L10N_LBL_AUTHENTICATION_MSG429},
        {u"AuthServerNotFound", L10N_LBL_AUTHENTICATION_MSG430},
        {u"AuthServerAuthFailure", L10N_LBL_AUTHENTICATION_MSG431},
        {u"AuthServerBusy", L10N_LBL_AUTHENTICATION_MSG433},
        {u"AuthServerError", L10N_LBL_AUTHENTICATION_MSG432},
        {u"AuthNotAllowedAuthSetting", L10N_LBL_AUTHENTICATION_MSG434},
        {u"AuthNotFoundTrack", L10N_LBL_AUTHENTICATION_MSG435},
        {u"AuthAccessDeniedTrack", L10N_LBL_AUTHENTICATION_MSG436},
        {u"AuthIllegalPasswordTrack", L10N_LBL_AUTHENTICATION_MSG437},
    }};
    for (const auto& [text, row] : kMessages) {
        // Whole texts are compared, so "AuthAccessDeniedTrack" is not taken for "AuthAccessDenied"
        // and the order of rows does not matter.
        if (text == result) return row;
    }
    return L10N_LBL_AUTHENTICATION_MSG424;
}

}  // namespace device
