/*
 * Flattens an authentication change into plain setter values, then applies them inside a single
 * RunChange in two passes: the first opens every present part, the second calls the setters. Both
 * passes share one tracker and skip absent parts, which stay open to the rules of the present
 * ones.
 */
#include "rules/layer/authentication_change_apply.h"

#include <optional>

#include "rules/engine/rule_setters.h"
#include "rules/engine/run_change.h"

using settings::CoreData;
namespace field = settings::field;

namespace rules {
namespace {

// The setter value of each present part, in the order the parts are applied.
struct PresentParts {
    std::optional<const char*> relayServerSettings;
    std::optional<const char*> relayServerScreenId;
    std::optional<std::uint8_t> userAuthentication;
    std::optional<std::uint8_t> userAuthenticationPublic;
    std::optional<std::uint8_t> accountTrack;
};

// The two pointers aim into the change's own storage, so the change must stay alive and unmodified
// until the parts have been applied.
PresentParts PartsOf(const settings::AuthenticationChange& change) {
    PresentParts parts;
    if (change.relayServerSettings) {
        // Only the start address goes on; the block's length does not travel with it.
        parts.relayServerSettings = reinterpret_cast<const char*>(change.relayServerSettings->data());
    }
    if (change.relayServerScreenId) parts.relayServerScreenId = change.relayServerScreenId->c_str();
    parts.userAuthentication = change.userAuthentication;
    parts.userAuthenticationPublic = change.userAuthenticationPublic;
    parts.accountTrack = change.accountTrack;
    return parts;
}

template <class F, class V>
void OpenIfPresent(CoreData& record, const std::optional<V>& value, ChangeTracker& tracker) {
    // Presence decides, not the value: an accountTrack that holds 0 is still opened and later set,
    // while an empty one is skipped.
    if (value) OpenRoot<F>(record, *value, tracker);
}

template <class V, class Setter>
void SetIfPresent(CoreData& record, const std::optional<V>& value, ChangeTracker& tracker, Setter setter) {
    if (value) setter(record, *value, tracker);
}

}  // namespace

void ApplyAuthenticationChange(CoreData& record, const settings::AuthenticationChange& change,
                               ChangedFieldList* changes, const settings::InstallableOptions* installed) {
    const PresentParts parts = PartsOf(change);
    RunChange(record, changes, installed, [&](ChangeTracker& tracker) {
        OpenIfPresent<field::RelayServerSettings>(record, parts.relayServerSettings, tracker);
        OpenIfPresent<field::RelayServerScreenId>(record, parts.relayServerScreenId, tracker);
        OpenIfPresent<field::UserAuthentication>(record, parts.userAuthentication, tracker);
        OpenIfPresent<field::UserAuthenticationPublic>(record, parts.userAuthenticationPublic, tracker);
        OpenIfPresent<field::AccountTrack>(record, parts.accountTrack, tracker);

        // No setter may move up among the opens: when SetUserAuthentication runs, a present
        // AccountTrack must already be stored and in progress, although its own setter comes last.
        SetIfPresent(record, parts.relayServerSettings, tracker, SetRelayServerSettings);
        SetIfPresent(record, parts.relayServerScreenId, tracker, SetRelayServerScreenId);
        SetIfPresent(record, parts.userAuthentication, tracker, SetUserAuthentication);
        SetIfPresent(record, parts.userAuthenticationPublic, tracker, SetUserAuthenticationPublic);
        SetIfPresent(record, parts.accountTrack, tracker, SetAccountTrack);
    });
}

}  // namespace rules
