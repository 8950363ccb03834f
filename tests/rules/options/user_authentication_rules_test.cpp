// The user authentication and account tracking setters.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::Names;
using testing::RuleCase;

// The rules run in both directions and can chain. AccountTrack set to True turns RelayServer to
// Off, and that Off in turn ends public access, so one setting changes three fields. Public access
// set to True raises authentication from Off to MainBody, while setting Off ends public access.
TEST(UserAuthenticationSetters, PublicAccessNeedsAuthenticationAndARelayServerTracksNoAccounts) {
    // The first two rows differ in the server: RelayServer gives way to account tracking, MainBody
    // does not.
    const RuleCase cases[] = {
        {"account tracking ends the relay server, whose off value ends public access",
         {{"UserAuthentication", "RelayServer"}, {"UserAuthenticationPublic", "True"}},
         {"AccountTrack", "True"},
         {{"UserAuthentication", "RelayServer", "Off"},
          {"UserAuthenticationPublic", "True", "False"},
          {"AccountTrack", "False", "True"}},
         {"AccountTrack", "UserAuthentication", "UserAuthenticationPublic"}},
        {"account tracking goes with the main body",
         {{"UserAuthentication", "MainBody"}},
         {"AccountTrack", "True"},
         {{"AccountTrack", "False", "True"}},
         {"AccountTrack"}},
        {"public access switches authentication on",
         {},
         {"UserAuthenticationPublic", "True"},
         {{"UserAuthentication", "Off", "MainBody"}, {"UserAuthenticationPublic", "False", "True"}},
         {"UserAuthenticationPublic", "UserAuthentication"}},
        {"a relay server ends account tracking",
         {{"AccountTrack", "True"}},
         {"UserAuthentication", "RelayServer"},
         {{"UserAuthentication", "Off", "RelayServer"}, {"AccountTrack", "True", "False"}},
         {"UserAuthentication", "AccountTrack"}},
        {"no authentication ends public access",
         {{"UserAuthentication", "ExternalServer"}, {"UserAuthenticationPublic", "True"}},
         {"UserAuthentication", "Off"},
         {{"UserAuthentication", "ExternalServer", "Off"}, {"UserAuthenticationPublic", "True", "False"}},
         {"UserAuthentication", "UserAuthenticationPublic"}},
        {"a group change keeps its parts",
         {{"UserAuthenticationPublic", "True"}, {"AccountTrack", "True"}},
         {"UserAuthentication", "Off"},
         {},
         {"UserAuthentication"},
         Names{"UserAuthentication", "UserAuthenticationPublic", "AccountTrack"}},
    };
    // The last row starts with authentication at its default Off, so setting Off changes no value
    // but is still recorded. Public access would normally end here; it stays because all three
    // fields are listed as being set together.
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
