// The authentication page's window-free rules: the relay number and text
// rows, the validator of a text row, the verify button's rule and the login
// the button sends.
#include "ui/pages/authentication/authentication_values.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/text.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

// The limits go in unchecked, so a case can build a reversed range such as 10 to 5.
settings::RelayServerSetting NumberRow(std::int32_t minimum, std::int32_t maximum, std::int32_t stored) {
    settings::RelayServerSetting setting;
    setting.SetType(settings::kRelayNumberValue);
    setting.SetNumberMinimum(minimum);
    setting.SetNumberMaximum(maximum);
    setting.SetNumberValue(stored);
    return setting;
}

// Writes straight into the bytes of field F, with F::kSize as the bound, so a test can fill a text
// field from a plain UTF-8 literal.
template <class F>
void PutText(settings::CoreData& record, const char* text) {
    settings::CopyUtf8Bounded(reinterpret_cast<char*>(settings::FieldBytes<F>(record).data()), text, F::kSize);
}

// The count is of pieces, not bytes: 46 repeats of a three-byte character give 138 bytes. A count
// of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(RelayNumberRow, KeepsTheTypedNumberClampedOrTheStoredOne) {
    // The rewrite flag is false only where the typed text, the stored number and the kept number
    // already agree. Typing "17" over a stored 42 sets it although the text needs no correction.
    struct Case {
        std::int32_t minimum, maximum, stored;
        const char* typed;
        std::int32_t kept;
        bool rewrite;
    };
    // Text without a leading number keeps the stored value, while "12x" and " 12" both give 12.
    // Numbers too large for 32 bits end at the nearer limit instead of wrapping. In the reversed
    // range 10 to 5 the minimum wins, so 7 becomes 10 and 10 stays. The lowest limit is written as
    // a subtraction because 2147483648 does not fit an int before it is negated.
    const Case cases[] = {
        {0, 100, 42, "42", 42, false},
        {0, 100, 42, "17", 17, true},
        {0, 100, 42, "abc", 42, true},
        {0, 100, 42, "", 42, true},
        {0, 100, 42, "12x", 12, true},
        {0, 100, 42, " 12", 12, true},
        {0, 100, 42, "-5", 0, true},
        {0, 100, 42, "99999999999", 100, true},
        {-2147483647 - 1, 2147483647, 0, "-99999999999", -2147483647 - 1, true},
        {10, 5, 7, "7", 10, true},
        {10, 5, 10, "10", 10, false},
        {10, 5, 10, "letters", 10, true},
    };
    for (const Case& c : cases) {
        // Each case needs its own setting, because KeepRelayNumber stores the kept number in it.
        settings::RelayServerSetting setting = NumberRow(c.minimum, c.maximum, c.stored);
        const kestrum::RelayNumberOutcome outcome = kestrum::KeepRelayNumber(setting, c.typed);
        EXPECT_EQ(outcome.kept, c.kept) << c.typed;
        EXPECT_EQ(setting.NumberValue(), c.kept) << c.typed;
        EXPECT_EQ(outcome.rewrite, c.rewrite) << c.typed;
        EXPECT_EQ(outcome.shown, std::to_string(c.kept)) << c.typed;
    }
}

// 128 bytes at most, never half a character.
TEST(RelayTextRow, KeepsAtMost128BytesCutBetweenCharacters) {
    struct Case {
        std::string typed;
        std::size_t keptBytes;
    };
    // The third case fits exactly: 2 bytes plus 42 three-byte characters make 128. In the fourth,
    // 3 plus 41 times 3 is 126, and one more character would end at 129. In the last, 1 plus 63
    // times 2 is 127.
    const Case cases[] = {
        {"Sales", 5},
        {Repeat("x", 140), 128},
        {"ab" + Repeat("\xE2\x82\xAC", 46), 128},
        {"abc" + Repeat("\xE2\x82\xAC", 45) + "de", 126},
        {"a" + Repeat("\xC3\xA9", 70), 127},
    };
    for (const Case& c : cases) {
        settings::RelayServerSetting setting;
        setting.SetType(settings::kRelayTextValue);
        const std::string kept = kestrum::KeepRelayText(setting, c.typed);
        EXPECT_EQ(kept.size(), c.keptBytes) << c.typed.size();
        // The kept text must be an unchanged prefix of the typed text, so only the end may be
        // lost.
        EXPECT_EQ(c.typed.compare(0, kept.size(), kept), 0);
        EXPECT_TRUE(settings::IsValidUtf8(kept.c_str()));
        EXPECT_EQ(setting.TextValue(), kept);
    }
}

TEST(RelayTextRow, TheKeyboardKindChoosesTheValidator) {
    struct Case {
        std::int32_t keyboard;
        int kind;
    };
    // Keyboards 1 and 2 have validators of their own; the other values tried, including the
    // negative one, share kind 14.
    for (const Case& c : {Case{1, 6}, Case{2, 3}, Case{0, 14}, Case{3, 14}, Case{-1, 14}}) {
        EXPECT_EQ(kestrum::RelayTextValidatorKind(c.keyboard), c.kind) << c.keyboard;
    }
}

TEST(VerifyButton, NeedsAuthenticationOrAccountTracking) {
    struct Case {
        std::uint8_t authentication;
        std::uint8_t track;
        bool allowed;
    };
    const Case cases[] = {
        {values::UserAuthentication::kOff, values::AccountTrack::kFalse, false},
        {values::UserAuthentication::kOff, values::AccountTrack::kTrue, true},
        {values::UserAuthentication::kMainBody, values::AccountTrack::kFalse, true},
        {values::UserAuthentication::kRelayServer, values::AccountTrack::kTrue, true},
    };
    for (const Case& c : cases) {
        settings::CoreData record;
        settings::Set<field::UserAuthentication>(record, c.authentication);
        settings::Set<field::AccountTrack>(record, c.track);
        // The braces turn the bytes into ints, so a failure message prints numbers instead of raw
        // characters.
        EXPECT_EQ(kestrum::VerifyAllowed(&record), c.allowed) << int{c.authentication} << int{c.track};
    }
    // Without a record the button stays allowed, unlike a record with both settings off.
    EXPECT_TRUE(kestrum::VerifyAllowed(nullptr));
}

TEST(VerifyButton, SendsTheSettingsAndTheRelayScreen) {
    settings::CoreData record;
    settings::Set<field::UserAuthentication>(record, values::UserAuthentication::kExternalServer);
    settings::Set<field::UserAuthenticationPublic>(record, values::UserAuthenticationPublic::kTrue);
    settings::Set<field::AccountTrack>(record, values::AccountTrack::kTrue);
    settings::Set<field::UserAuthenticationServer>(record, values::UserAuthenticationServer::kServer7);
    // The two UTF-8 bytes C3 B6 must arrive in the login as the single UTF-16 unit 00F6.
    PutText<field::UserAuthenticationUserName>(record, "J\xC3\xB6rg");
    PutText<field::UserAuthenticationPassword>(record, "pw1");
    PutText<field::AccountTrackDepartmentName>(record, "dept");
    // The two passwords differ so that swapping the user's and the department's would fail the
    // test.
    PutText<field::AccountTrackPassword>(record, "pw2");
    settings::DeviceAuthCapability capability;
    capability.SetRelayScreenId("screen-9");
    settings::RelayServerSetting value;
    value.SetType(settings::kRelayTextValue);
    value.SetTextValue("typed");
    capability.SetRelaySettings({value});

    // The login draws on three sources: accounts and server from the record, the relay screen and
    // its rows from the capability, and the language index from the last argument.
    const device::SoapLoginArguments login = kestrum::MakeLoginArguments(record, capability, 4);
    EXPECT_EQ(login.languageIndex, 4);
    EXPECT_EQ(login.authenticationKind, device::kAuthenticationByServer);
    EXPECT_TRUE(login.publicUser);
    EXPECT_TRUE(login.accountTrack);
    EXPECT_EQ(login.userName, u"J\u00F6rg");
    EXPECT_EQ(login.password, u"pw1");
    EXPECT_EQ(login.serverIndex, 7);
    EXPECT_EQ(login.trackName, u"dept");
    EXPECT_EQ(login.trackPassword, u"pw2");
    EXPECT_EQ(login.relayScreenId, u"screen-9");
    // ASSERT ends the test here on a wrong size, so the next line never indexes an empty list.
    ASSERT_EQ(login.relaySettings.size(), 1u);
    EXPECT_EQ(login.relaySettings[0].TextValue(), "typed");
}

}  // namespace
