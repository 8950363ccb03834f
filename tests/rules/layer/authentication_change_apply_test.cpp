/*
 * Checks the change that sets several authentication options at once, each an optional part that
 * may be missing. The present parts are stored and their rules run in a fixed order, while the
 * parts given together are protected from each other's rules. The harness runs a change on a
 * record and returns the differences, the changed fields in order and the fields still marked as
 * being set. The first tests cover storing, missing parts and a null list; the table at the end
 * covers how given and missing parts affect each other.
 */
#include "rules/layer/authentication_change_apply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

using rules::ApplyAuthenticationChange;
using rules::ChangedFieldList;

namespace settings {
namespace {

using settings::testing::Names;

std::array<std::uint8_t, kRelayServerSettingsSize> PatternBlock() {
    std::array<std::uint8_t, kRelayServerSettingsSize> block{};
    // Steps of 7 modulo 256 give 1, 8, 15 and so on, wrapping from 253 to 4. No value repeats
    // within 256 bytes, so a shifted or partly copied block fails the comparison.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return block;
}

TEST(ApplyAuthenticationChange, StoresEveryPresentPartThenRunsTheirSettersInOrder) {
    CoreData record = DefaultCoreData();
    AuthenticationChange change;
    change.relayServerSettings = PatternBlock();
    change.relayServerScreenId = "SCREEN-0123456789ABCDEF";  // longer than the 17-byte field
    change.userAuthentication = values::UserAuthentication::kRelayServer;
    change.userAuthenticationPublic = values::UserAuthenticationPublic::kTrue;
    change.accountTrack = values::AccountTrack::kTrue;

    const auto outcome = settings::testing::Run(
        record, [&](CoreData& r, ChangedFieldList& list) { ApplyAuthenticationChange(r, change, &list, nullptr); });

    const auto block = FieldBytes<field::RelayServerSettings>(record);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), change.relayServerSettings->begin()));
    // The field has 17 bytes and the text keeps 16 characters, "SCREEN-" and nine digits, which
    // leaves the last byte for the terminator.
    EXPECT_EQ(GetText<field::RelayServerScreenId>(record), "SCREEN-012345678");
    EXPECT_EQ(Get<field::UserAuthentication>(record), values::UserAuthentication::kRelayServer);
    EXPECT_EQ(Get<field::UserAuthenticationPublic>(record), values::UserAuthenticationPublic::kTrue);
    EXPECT_EQ(Get<field::AccountTrack>(record), values::AccountTrack::kTrue);

    // Only the start of the list is fixed. Rules of the parts may append other fields after these
    // five.
    const Names expectedStart{"RelayServerSettings", "RelayServerScreenId", "UserAuthentication",
                              "UserAuthenticationPublic", "AccountTrack"};
    // The size must be checked first, because the comparison below reads five entries from the
    // list without knowing where it ends.
    ASSERT_GE(outcome.changed.size(), expectedStart.size());
    EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), outcome.changed.begin()));
    // The marks that protect the given parts must be gone when the change returns, or they would
    // hold back the rules of a later change.
    EXPECT_TRUE(outcome.inProgressAfter.empty());
}

TEST(ApplyAuthenticationChange, AbsentPartsAreLeftAlone) {
    CoreData record = DefaultCoreData();
    // MainBody differs from the default, which is Off, so a missing part written as a default
    // would be noticed.
    Set<field::UserAuthentication>(record, values::UserAuthentication::kMainBody);
    AuthenticationChange change;
    change.relayServerScreenId = "S1";

    const auto outcome = settings::testing::Run(
        record, [&](CoreData& r, ChangedFieldList& list) { ApplyAuthenticationChange(r, change, &list, nullptr); });

    EXPECT_EQ(outcome.changed, (Names{"RelayServerScreenId"}));
    // Stops the test before diff[0] is read from an empty list.
    ASSERT_EQ(outcome.diff.size(), 1u);
    EXPECT_EQ(outcome.diff[0].field, "RelayServerScreenId");
    EXPECT_EQ(Get<field::UserAuthentication>(record), values::UserAuthentication::kMainBody);
}

// A block of zeros is still a present part, because presence depends on the optional and not on
// its bytes. It must be stored even though there is no list to report to.
TEST(ApplyAuthenticationChange, WorksWithoutACallersList) {
    CoreData record = DefaultCoreData();
    AuthenticationChange change;
    change.relayServerSettings = std::array<std::uint8_t, kRelayServerSettingsSize>{};
    // A nonzero byte in the record makes sure that the zeros found afterwards were written by the
    // change.
    FieldBytes<field::RelayServerSettings>(record)[0] = 0xAA;

    ApplyAuthenticationChange(record, change, nullptr, nullptr);

    const auto block = FieldBytes<field::RelayServerSettings>(record);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](std::uint8_t b) { return b == 0; }));
}

// The start is laid over a default record, so a case with an empty start begins with
// authentication off and account tracking false. The changed list is in order of change and the
// differences are not: for public users alone, UserAuthentication leads the differences but comes
// second in the list.
struct CascadeCase {
    const char* title;
    std::vector<testing::FieldValue> start;
    AuthenticationChange change;
    testing::Diff diff;
    Names changed;
};

// A nullopt argument leaves its part out, which is different from giving Off or False. The relay
// server's settings and screen id stay missing in all the cases built here.
AuthenticationChange Parts(std::optional<std::uint8_t> authentication, std::optional<std::uint8_t> publicUsers,
                           std::optional<std::uint8_t> accountTrack) {
    AuthenticationChange change;
    change.userAuthentication = authentication;
    change.userAuthenticationPublic = publicUsers;
    change.accountTrack = accountTrack;
    return change;
}

// The parts given together are guarded against each other's rules; the
// parts left out follow the rules of those given.
TEST(ApplyAuthenticationChange, RulesOfOnePartChangeOnlyThePartsThatAreNotGiven) {
    namespace v = values;
    // The cases are best read in contrast. Authentication going to Off turns public users from
    // True to False when they are missing, but leaves them True when the same change gives them.
    // In the same way a relay server ends account tracking unless tracking is given too. The rules
    // also run the other way: public users alone move authentication from Off to MainBody, and
    // account tracking alone moves it from RelayServer to Off.
    const std::vector<CascadeCase> cases = {
        {"public users stay beside authentication off",
         {{"UserAuthentication", "MainBody"}},
         Parts(v::UserAuthentication::kOff, v::UserAuthenticationPublic::kTrue, std::nullopt),
         {{"UserAuthentication", "MainBody", "Off"}, {"UserAuthenticationPublic", "False", "True"}},
         {"UserAuthentication", "UserAuthenticationPublic"}},
        {"authentication off takes public users away when they are not given",
         {{"UserAuthentication", "MainBody"}, {"UserAuthenticationPublic", "True"}},
         Parts(v::UserAuthentication::kOff, std::nullopt, std::nullopt),
         {{"UserAuthentication", "MainBody", "Off"}, {"UserAuthenticationPublic", "True", "False"}},
         {"UserAuthentication", "UserAuthenticationPublic"}},
        {"public users alone turn authentication on",
         {},
         Parts(std::nullopt, v::UserAuthenticationPublic::kTrue, std::nullopt),
         {{"UserAuthentication", "Off", "MainBody"}, {"UserAuthenticationPublic", "False", "True"}},
         {"UserAuthenticationPublic", "UserAuthentication"}},
        {"account tracking stays beside a relay server",
         {},
         Parts(v::UserAuthentication::kRelayServer, std::nullopt, v::AccountTrack::kTrue),
         {{"UserAuthentication", "Off", "RelayServer"}, {"AccountTrack", "False", "True"}},
         {"UserAuthentication", "AccountTrack"}},
        {"a relay server ends account tracking that is not given",
         {{"AccountTrack", "True"}, {"UserAuthentication", "MainBody"}},
         Parts(v::UserAuthentication::kRelayServer, std::nullopt, std::nullopt),
         {{"UserAuthentication", "MainBody", "RelayServer"}, {"AccountTrack", "True", "False"}},
         {"UserAuthentication", "AccountTrack"}},
        {"account tracking alone gives up the relay server",
         {{"UserAuthentication", "RelayServer"}},
         Parts(std::nullopt, std::nullopt, v::AccountTrack::kTrue),
         {{"UserAuthentication", "RelayServer", "Off"}, {"AccountTrack", "False", "True"}},
         {"AccountTrack", "UserAuthentication"}},
    };
    for (const CascadeCase& c : cases) {
        SCOPED_TRACE(c.title);
        CoreData record = testing::RecordWith(c.start);
        const auto outcome = settings::testing::Run(record, [&](CoreData& r, ChangedFieldList& list) {
            ApplyAuthenticationChange(r, c.change, &list, nullptr);
        });
        // The two checks complement each other: the differences catch a wrong value, the list
        // catches a wrong order or a field reported twice.
        EXPECT_EQ(outcome.diff, c.diff);
        EXPECT_EQ(outcome.changed, c.changed);
    }
}

}  // namespace
}  // namespace settings
