/*
 * Pins the exact text of the SOAP requests that the envelope builder writes for each message and
 * each kind of login. Each test fills the login arguments, builds the envelope and compares it
 * with a literal body wrapped in the common head and tail. The comparison covers the whole string,
 * so a changed order, a missing element or an extra one fails just as a wrong value does. The last
 * test checks the name and language tables and the custom setting text directly.
 */
#include "device/soap/soap_envelope.h"

#include <gtest/gtest.h>

#include "device/request/soap_names.h"

namespace {

using device::BuildSoapEnvelope;
using device::SoapLoginArguments;

// Identical for every request: it holds neither the message name nor any argument.
const std::u16string kHead =
    u"<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    u"e:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><e:Header>"
    u"<me:AppReqHeader xmlns:me=\"http://www.tarvik-nolbern.example/Header/Quorbel-3-1\">"
    u"<ApplicationID>0</ApplicationID><Version><Major>3</Major><Minor>1</Minor></Version>"
    u"<AppManagementID>0</AppManagementID></me:AppReqHeader></e:Header><e:Body>";

// The content goes before the timeout, which closes every request. The message name appears in
// both the opening and the closing tag.
std::u16string Envelope(const std::u16string& request, const std::u16string& content) {
    return kHead + u"<m:" + request + u" xmlns:m=\"http://www.tarvik-nolbern.example/service/Quorbel-3-1\">" + content +
           u"<TimeOut>10</TimeOut></m:" + request + u"></e:Body></e:Envelope>";
}

// The name of the setting is what the envelope later writes as the Id of its value list.
settings::RelayServerSetting NumberSetting(const std::string& id, std::int32_t value) {
    settings::RelayServerSetting setting;
    setting.SetType(settings::kRelayNumberValue);
    setting.SetName(id);
    setting.SetNumberValue(value);
    return setting;
}

settings::RelayServerSetting TextSetting(const std::string& id, const std::string& value) {
    settings::RelayServerSetting setting;
    setting.SetType(settings::kRelayTextValue);
    setting.SetName(id);
    setting.SetTextValue(value);
    return setting;
}

TEST(SoapEnvelope, TheCapabilityAndRelayScreenRequests) {
    // Empty arguments still produce an operator, the public one, while the relay screen request
    // below has a language and no operator at all.
    EXPECT_EQ(BuildSoapEnvelope(device::kSoapGetAuthCapability, {}),
              Envelope(u"AppReqGetAuthCapability", u"<OperatorInfo><UserType>Public</UserType></OperatorInfo>"));
    SoapLoginArguments german;
    german.languageIndex = 1;
    EXPECT_EQ(BuildSoapEnvelope(device::kSoapGetRelayServerScreen, german),
              Envelope(u"AppReqGetMiddleServerSetting", u"<Language>De</Language>"));
}

// Both the name and the password are escaped; the ampersand of p&ss must turn into a single &amp;
// and not be escaped a second time along with the brackets.
TEST(SoapEnvelope, ALoginOfTheDeviceWritesEscapedCredentials) {
    SoapLoginArguments login;
    login.authenticationKind = device::kAuthenticationByDevice;
    login.userName = u"a<b>";
    login.password = u"p&ss<1>";
    login.languageIndex = 7;
    EXPECT_EQ(BuildSoapEnvelope(device::kSoapLogin, login),
              Envelope(u"AppReqLogin",
                       u"<OperatorInfo><UserType>User</UserType><UserName>a&lt;b&gt;</UserName>"
                       u"<Password>p&amp;ss&lt;1&gt;</Password></OperatorInfo><Language>Ko</Language>"));
}

TEST(SoapEnvelope, ALoginOfAServerCountsItsServersFromOneAndCarriesTheTrack) {
    SoapLoginArguments login;
    login.authenticationKind = device::kAuthenticationByServer;
    login.userName = u"u";
    login.password = u"p";
    // Sent as it stands, without adding or subtracting one.
    login.serverIndex = 1;
    login.accountTrack = true;
    login.trackName = u"dept";
    login.trackPassword = u"42";
    // Far outside the language table, which must yield En rather than read past its end.
    login.languageIndex = 200;
    EXPECT_EQ(BuildSoapEnvelope(device::kSoapLogin, login),
              Envelope(u"AppReqLogin",
                       u"<OperatorInfo><UserType>User</UserType><UserName>u</UserName><Password>p</Password>"
                       u"<ServerIndex>1</ServerIndex><TrackName>dept</TrackName><TrackPassword>42</TrackPassword>"
                       u"</OperatorInfo><Language>En</Language>"));
}

TEST(SoapEnvelope, ARelayLoginSendsTheScreenValuesWithoutOperator) {
    SoapLoginArguments login;
    login.authenticationKind = device::kAuthenticationByRelayServer;
    // Set although this kind has no operator, to show that a leftover name does not get into the
    // request.
    login.userName = u"never sent";
    login.relayScreenId = u"S1";
    // The outer ArraySize counts the settings, here 2, while each ValueList has its own ArraySize
    // of 1. The number is written in decimal with its sign, and the text is escaped.
    login.relaySettings = {NumberSetting("n", -5), TextSetting("t", "x&y")};
    EXPECT_EQ(BuildSoapEnvelope(device::kSoapLogin, login),
              Envelope(u"AppReqLogin",
                       u"<Language>En</Language><CustomSetting><Id>S1</Id><ValueListList><ArraySize>2</ArraySize>"
                       u"<ValueList><Id>n</Id><ArraySize>1</ArraySize><Value>-5</Value></ValueList>"
                       u"<ValueList><Id>t</Id><ArraySize>1</ArraySize><Value>x&amp;y</Value></ValueList>"
                       u"</ValueListList></CustomSetting>"));
}

// The public flag outranks the kind: name, password and relay settings are all filled in, and none
// of them is written.
TEST(SoapEnvelope, APublicLoginNamesNobodyEvenForTheRelayServer) {
    SoapLoginArguments login;
    login.authenticationKind = device::kAuthenticationByRelayServer;
    login.publicUser = true;
    login.userName = u"u";
    login.password = u"p";
    login.relaySettings = {TextSetting("t", "v")};
    EXPECT_EQ(
        BuildSoapEnvelope(device::kSoapLogin, login),
        Envelope(u"AppReqLogin", u"<OperatorInfo><UserType>Public</UserType></OperatorInfo><Language>En</Language>"));
    // An unknown kind leaves the operator element in place but empty. The name and password from
    // above are still set, so this also shows that they are not written by default.
    login.authenticationKind = 9;
    login.publicUser = false;
    EXPECT_EQ(BuildSoapEnvelope(device::kSoapLogin, login),
              Envelope(u"AppReqLogin", u"<OperatorInfo></OperatorInfo><Language>En</Language>"));
}

// The key is the only content besides the timeout, and it is escaped like the credentials.
TEST(SoapEnvelope, ALogoutSendsTheKey) {
    SoapLoginArguments logout;
    logout.authenticationKey = u"K&1";
    EXPECT_EQ(BuildSoapEnvelope(device::kSoapLogout, logout),
              Envelope(u"AppReqLogout", u"<OperatorInfo><AuthKey>K&amp;1</AuthKey></OperatorInfo>"));
}

TEST(SoapNames, MessageNamesLanguagesAndNamespaces) {
    EXPECT_EQ(device::SoapMessageName(device::kSoapLogin, true), u"AppResLogin");
    // A number that stands for no message gives an empty name, not a neighbouring entry of the
    // table.
    EXPECT_EQ(device::SoapMessageName(4, false), u"");
    EXPECT_EQ(device::SoapLanguageCode(5), u"Zh_Tw");
    // The first index past the table falls back to English; index 7 still has a language of its
    // own.
    EXPECT_EQ(device::SoapLanguageCode(8), u"En");
    // The text includes its quotes, so an unknown namespace is a quoted empty string and not an
    // empty text.
    EXPECT_EQ(device::SoapNamespaceText(device::SoapNamespace::kOther), u"\"\"");
    EXPECT_EQ(device::SoapActionPrefix(), "http://www.tarvik-nolbern.example/service/Quorbel-3-1#");
    // Without settings no element is written, even though a screen id is given.
    EXPECT_EQ(device::BuildCustomSettingXml(u"S", {}), u"");
}

}  // namespace
