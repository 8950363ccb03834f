// The authentication page's window-free rules.
#include "ui/pages/authentication/authentication_values.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/wide_text.h"
#include "ui/controls/model/validator_kinds.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace values = settings::values;

// A kind outside the shared table: the relay text rows that take any text.
constexpr int kUnrestrictedKind = 14;

// A signed decimal at the start of the text after blanks, clamped to the
// 32-bit range; false when no digit follows.
bool ParseLeadingNumber(std::string_view text, std::int32_t& number) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    // Marks where digits must start, so blanks or a sign alone count as no number.
    const std::size_t digits = at;
    std::int64_t magnitude = 0;
    // One above the largest 32-bit value, 2147483648, so that the smallest one, -2147483648, can
    // still be reached after the sign is applied.
    constexpr std::int64_t kCeiling = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        // Capped at every digit, so the 64-bit product cannot overflow however long the text is.
        // "99999999999" stops at 2147483648 and is then clamped to 2147483647; "12abc" ends at 12.
        magnitude = std::min(kCeiling, magnitude * 10 + (text[at] - '0'));
    }
    if (at == digits) return false;
    const std::int64_t value = negative ? -magnitude : magnitude;
    number = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
    return true;
}

// Only the exact "on" value counts; every other byte reads as off.
bool IsOn(std::uint8_t value, std::uint8_t on) { return value == on; }

}  // namespace

std::string KeepRelayText(settings::RelayServerSetting& setting, const std::string& utf8) {
    setting.SetTextValue(utf8);
    // Read back from the setting rather than returned from the argument, so the caller sees any
    // cut made while storing.
    return std::string(setting.TextValue());
}

RelayNumberOutcome KeepRelayNumber(settings::RelayServerSetting& setting, std::string_view text) {
    std::int32_t typed = 0;
    const bool parsed = ParseLeadingNumber(text, typed);
    // With a range of 1 to 10, "25" gives 10 and "0" gives 1; text without a number falls back to
    // the stored value, which is clamped as well.
    const std::int32_t candidate =
        std::max(std::min(parsed ? typed : setting.NumberValue(), setting.NumberMaximum()), setting.NumberMinimum());
    RelayNumberOutcome outcome;
    outcome.kept = candidate;
    outcome.shown = std::to_string(candidate);
    // The flag also decides whether the setting is written. With 7 stored, "7" changes nothing,
    // "07" is shown again as "7", and "5" is stored although the row already shows it.
    outcome.rewrite = !parsed || text != outcome.shown || candidate != setting.NumberValue();
    if (outcome.rewrite) setting.SetNumberValue(candidate);
    return outcome;
}

int RelayTextValidatorKind(std::int32_t keyboardKind) {
    switch (keyboardKind) {
    case 1: return kPrintableAsciiKind;
    case 2: return kLettersAndDigitsKind;
    // An unknown keyboard code is not refused; the row takes the unrestricted kind.
    default: return kUnrestrictedKind;
    }
}

bool VerifyAllowed(const settings::CoreData* record) {
    if (record == nullptr) return true;
    // Any authentication value other than off is enough, while account tracking must hold exactly
    // its true value.
    return settings::Get<field::UserAuthentication>(*record) != values::UserAuthentication::kOff ||
           IsOn(settings::Get<field::AccountTrack>(*record), values::AccountTrack::kTrue);
}

device::SoapLoginArguments MakeLoginArguments(const settings::CoreData& record,
                                              const settings::DeviceAuthCapability& capability, std::uint8_t language) {
    device::SoapLoginArguments login;
    login.languageIndex = language;
    login.authenticationKind = settings::Get<field::UserAuthentication>(record);
    login.publicUser =
        IsOn(settings::Get<field::UserAuthenticationPublic>(record), values::UserAuthenticationPublic::kTrue);
    login.accountTrack = IsOn(settings::Get<field::AccountTrack>(record), values::AccountTrack::kTrue);
    login.userName = settings::Utf8ToWideText(settings::GetText<field::UserAuthenticationUserName>(record));
    login.password = settings::Utf8ToWideText(settings::GetText<field::UserAuthenticationPassword>(record));
    // The login counts servers from one above the record's index: a stored 0 is sent as 1.
    login.serverIndex = static_cast<std::uint16_t>(settings::Get<field::UserAuthenticationServer>(record) + 1);
    login.trackName = settings::Utf8ToWideText(settings::GetText<field::AccountTrackDepartmentName>(record));
    login.trackPassword = settings::Utf8ToWideText(settings::GetText<field::AccountTrackPassword>(record));
    login.relayScreenId = settings::Utf8ToWideText(capability.RelayScreenId());
    // The settings go along with the values they hold now, including those kept by KeepRelayText
    // and KeepRelayNumber.
    login.relaySettings = capability.RelaySettings();
    return login;
}

}  // namespace kestrum
