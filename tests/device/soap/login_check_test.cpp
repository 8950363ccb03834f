/*
 * Checks what ReadLoginAnswer takes from a Login answer: an authentication key when the device
 * accepts, or a message row when it sends a fault. Both fields are optional, and an answer that
 * cannot be used leaves both empty. The table behind the fault messages, SoapResultMessage, is
 * also tested on its own.
 */
#include "device/soap/login_check.h"

#include <gtest/gtest.h>

#include <string>

#include "device/soap/device_xml.h"
#include "device/soap/soap_result_message.h"
#include "hosts/device-sim/soap_answers.h"

namespace {

using namespace settings::text;

std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

TEST(LoginAnswer, AcceptedWithAKey) {
    device::LoginAnswer answer = device::ReadLoginAnswer(
        Wide(device_sim::SoapAnswer("Login", device_sim::ResultElement("ACK") + "<AuthKey>k1</AuthKey>")));
    EXPECT_EQ(answer.authenticationKey, u"k1");
    EXPECT_FALSE(answer.faultMessage);
    // An accepted login without an AuthKey element gives no key, so a caller must test the field
    // before using it.
    EXPECT_FALSE(device::ReadLoginAnswer(Wide(device_sim::SoapAnswer("Login", device_sim::ResultElement("Ack"))))
                     .authenticationKey);
}

TEST(LoginAnswer, AFaultNamesItsMessage) {
    struct Case {
        const char* detail;
        TextRow row;
    } cases[] = {
        {"AuthIllegalPassword", L10N_LBL_AUTHENTICATION_MSG427},
        {"AuthServerErrorTrack", L10N_LBL_AUTHENTICATION_MSG424},
        {"AuthServerBusy", L10N_LBL_AUTHENTICATION_MSG433},
        {"authillegalpassword", L10N_LBL_AUTHENTICATION_MSG424},
    };
    for (const Case& c : cases) {
        device::LoginAnswer answer = device::ReadLoginAnswer(Wide(device_sim::SoapFault(c.detail)));
        EXPECT_EQ(answer.faultMessage, c.row) << c.detail;
        EXPECT_FALSE(answer.authenticationKey);
    }
    // A fault without error details gives no message at all, not the general one.
    EXPECT_FALSE(device::ReadLoginAnswer(Wide(device_sim::SoapEnvelope("<e:Fault/>"))).faultMessage);
}

// A fault whose error detail lies `depth` elements deep in the answer.
std::string FaultAtDepth(std::size_t depth) {
    std::string open;
    std::string close;
    // With no wrappers the detail already lies at level 4, so the loop starts there; a depth of 6
    // adds two d elements.
    for (std::size_t level = 4; level < depth; ++level) {
        open += "<d>";
        close += "</d>";
    }
    return device_sim::SoapEnvelope("<e:Fault>" + open + device_sim::Element("ErrorDetails", "AuthIllegalPassword") +
                                    close + "</e:Fault>");
}

// At the limit the detail is still found. One level deeper the whole answer is refused, which
// leaves the message empty instead of falling back to the general row.
TEST(LoginAnswer, AFaultNestedPastTheBoundIsRefused) {
    EXPECT_EQ(device::ReadLoginAnswer(Wide(FaultAtDepth(device::kDeepestXmlNesting))).faultMessage,
              L10N_LBL_AUTHENTICATION_MSG427);
    const device::LoginAnswer refused = device::ReadLoginAnswer(Wide(FaultAtDepth(device::kDeepestXmlNesting + 1)));
    EXPECT_FALSE(refused.faultMessage);
    EXPECT_FALSE(refused.authenticationKey);
}

// A recursive walk over this many levels could exhaust the stack, so the answer has to be refused
// before its tree is walked.
TEST(LoginAnswer, AFaultNestedTwoHundredThousandDeepIsRefused) {
    const device::LoginAnswer refused = device::ReadLoginAnswer(Wide(FaultAtDepth(200000)));
    EXPECT_FALSE(refused.faultMessage);
    EXPECT_FALSE(refused.authenticationKey);
}

TEST(SoapResultMessage, MapsTheResultTextsExactly) {
    EXPECT_EQ(device::SoapResultMessage(u"Success"), L10N_LBL_AUTHENTICATION_MSG420);
    EXPECT_EQ(device::SoapResultMessage(u"Ack"), L10N_LBL_AUTHENTICATION_MSG420);
    EXPECT_EQ(device::SoapResultMessage(u"AuthServerError"), L10N_LBL_AUTHENTICATION_MSG432);
    EXPECT_EQ(device::SoapResultMessage(u"AuthIllegalPasswordTrack"), L10N_LBL_AUTHENTICATION_MSG437);
    // Texts without a row of their own, the empty one included, end at the general message MSG424.
    EXPECT_EQ(device::SoapResultMessage(u"Failure"), L10N_LBL_AUTHENTICATION_MSG424);
    EXPECT_EQ(device::SoapResultMessage(u""), L10N_LBL_AUTHENTICATION_MSG424);
}

}  // namespace
