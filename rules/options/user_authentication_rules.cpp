// The rules of user authentication and account tracking: public access
// needs authentication, and a relay server does not track accounts.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

// The rules of the three options mirror each other: the same two conflicts are settled from either
// side, and the option being set decides which of the others has to move.
template <>
void Rules<field::UserAuthentication>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    if (value == values::UserAuthentication::kOff)
        GuardedRule<field::UserAuthenticationPublic>(record, tracker, {values::UserAuthenticationPublic::kTrue},
                                                     values::UserAuthenticationPublic::kFalse);
    // This test reads the record, not value, so it follows the authentication as it stands after
    // the rule above.
    if (settings::Get<field::UserAuthentication>(record) == values::UserAuthentication::kRelayServer)
        GuardedRule<field::AccountTrack>(record, tracker, {values::AccountTrack::kTrue}, values::AccountTrack::kFalse);
}

template <>
void Rules<field::UserAuthenticationPublic>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    // Only kOff is replaced, so any other authentication already chosen is kept. Turning public
    // access off changes nothing here.
    if (value == values::UserAuthenticationPublic::kTrue)
        GuardedRule<field::UserAuthentication>(record, tracker, {values::UserAuthentication::kOff},
                                               values::UserAuthentication::kMainBody);
}

template <>
void Rules<field::AccountTrack>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    // The reverse of the relay server rule above: tracking stays on and the authentication drops
    // to kOff.
    if (value == values::AccountTrack::kTrue)
        GuardedRule<field::UserAuthentication>(record, tracker, {values::UserAuthentication::kRelayServer},
                                               values::UserAuthentication::kOff);
}

}  // namespace rules
