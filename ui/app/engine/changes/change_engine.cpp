/*
 * Carries changes to the settings through one sequence, RunChange: the host sheet is told, the
 * depth goes up, the history is prepared, the live record is altered and the observers are
 * notified before the depth drops again. The named methods choose only the scope, the field the
 * change is recorded under and the rule that performs it. User and compound changes go through the
 * history's begin and end; programmatic ones are applied to the snapshots as well and add no
 * entry. Free functions at the end turn device capabilities and relay-server text into such
 * changes.
 */
#include "ui/app/engine/changes/change_engine.h"

#include <algorithm>
#include <cstring>

#include "rules/engine/run_change.h"
#include "rules/layer/authentication_change_apply.h"
#include "rules/layer/change_entry_points.h"
#include "rules/layer/ui_change_entry_points.h"
#include "settings/defaults/default_record.h"
#include "settings/lists/relay/relay_server_settings_block.h"

namespace kestrum {

namespace {

// The depth counter for the span of one change.
class DepthStep {
public:
    // Lowering the depth in the destructor restores it even when a change or an observer throws. A
    // copy would lower it twice for one raise, hence the deleted copies.
    explicit DepthStep(std::int64_t& depth) : depth_(depth) { ++depth_; }
    ~DepthStep() { --depth_; }
    DepthStep(const DepthStep&) = delete;
    DepthStep& operator=(const DepthStep&) = delete;

private:
    std::int64_t& depth_;
};

}  // namespace

// The host is kept by reference and must outlive the engine.
ChangeEngine::ChangeEngine(ChangeEngineHost& host) : host_(host), live_(settings::DefaultCoreData()) {}

const settings::CoreData* ChangeEngine::BeginChange(ChangeScope scope, const void* field,
                                                    rules::ChangedFieldList& changes) {
    return history_.BeginChange(scope, depth_, field, live_, changes);
}

void ChangeEngine::EndChange(ChangeScope scope, std::uint64_t entries) { history_.EndChange(scope, depth_, entries); }

std::uint64_t ChangeEngine::AddFieldObserver(const void* field, SettingsObserverPtr observer) {
    if (observer == nullptr) return 0;
    return observers_.Add(ObserverRegistry::Kind::Field, {field}, std::move(observer),
                          [this](WindowRef window) { host_.WatchOwnerWindow(window); });
}

std::uint64_t ChangeEngine::AddGroupObserver(std::vector<const void*> fields, SettingsObserverPtr observer) {
    if (observer == nullptr) return 0;
    return observers_.Add(ObserverRegistry::Kind::Group, std::move(fields), std::move(observer),
                          [this](WindowRef window) { host_.WatchOwnerWindow(window); });
}

// Unlike a field observer, an observer registered this way gets one call with the field's combined
// flags, a null values pointer and any extra flags.
std::uint64_t ChangeEngine::AddGroupObserverForField(const void* field, SettingsObserverPtr observer) {
    return AddGroupObserver({field}, std::move(observer));
}

void ChangeEngine::OnObservedWindowDestroyed(WindowRef window) { observers_.RemoveOwnedBy(window); }

// The depth is raised before the history is asked, so a top-level change runs at depth 1 and one
// started by an observer at depth 2 or more. The step lives until the notification has returned;
// without that, a change made by an observer would be taken for a new user change and get a
// snapshot of its own.
void ChangeEngine::RunChange(ChangeScope scope, const void* field, const RecordChange& change) {
    host_.SendChangedToSheet();
    const DepthStep step(depth_);
    rules::ChangedFieldList changes;
    if (scope == ChangeScope::Programmatic) {
        history_.ApplyToEverySnapshot(change);
    } else {
        // May first put fields of the live record back to their snapshot values. They are appended
        // to the same list, so observers hear of them and they are part of the count given to
        // EndChange.
        BeginChange(scope, field, changes);
    }
    change(live_, changes);
    // Has to precede the notification: a user change assigns its count, while nested changes add
    // to it. Three entries here and two from an observer's change make 5; in the other order the
    // nested two would be overwritten.
    if (scope != ChangeScope::Programmatic) EndChange(scope, changes.Size());
    NotifyChanges(changes);
}

void ChangeEngine::UserChangePageSize(const rules::PageSizeValue& value) {
    RunGroupChange(ChangeScope::User, FieldAddress<settings::field::PageSizeName>(), rules::ChangePageSizeGroup, value);
}

void ChangeEngine::UserChangeTargetPaperSize(const rules::PageSizeValue& value) {
    RunGroupChange(ChangeScope::User, FieldAddress<settings::field::TargetPaperSizeName>(),
                   rules::ChangeTargetPaperSizeGroup, value);
}

// The compound scope takes no snapshot and adds its entries to the latest one, so this belongs
// directly after the change it completes. With an empty history the count is dropped, but the
// record still changes.
void ChangeEngine::UserSetBookletFold() {
    RunGroupChange(ChangeScope::Compound, FieldAddress<settings::field::Fold>(), rules::ChangeFoldGroup,
                   rules::kBookletFold);
}

void ChangeEngine::UserSetScreeningGroup(const rules::ScreeningGroupValue& value) {
    RunGroupChange(ChangeScope::User, FieldAddress<settings::field::Screening>(), rules::ChangeScreeningGroup, value);
}

void ChangeEngine::UserSetOtherScreeningGroup(const rules::ScreeningGroupValue& value) {
    RunGroupChange(ChangeScope::User, FieldAddress<settings::field::OtherScreening>(), rules::ChangeOtherScreeningGroup,
                   value);
}

void ChangeEngine::UserSetScreenFreqPair(const rules::ScreenFreqPairValue& value) {
    RunGroupChange(ChangeScope::User, FieldAddress<settings::field::ScreenFreq>(), rules::ChangeScreenFreqPair, value);
}

void ChangeEngine::UserSetJobForm(const rules::FormGroupValue& value) {
    RunGroupChange(ChangeScope::User, FieldAddress<settings::field::JobForm>(), rules::ChangeJobFormGroup, value);
}

void ChangeEngine::UserSetPrepend(const rules::FormGroupValue& value) {
    RunGroupChange(ChangeScope::User, FieldAddress<settings::field::Prepend>(), rules::ChangePrependGroup, value);
}

void ChangeEngine::UserSetAppend(const rules::FormGroupValue& value) {
    RunGroupChange(ChangeScope::User, FieldAddress<settings::field::Append>(), rules::ChangeAppendGroup, value);
}

void ChangeEngine::UserSetFrontCoverMedia(const rules::CoverMediaGroupValue& value) {
    RunGroupChange(ChangeScope::Compound, FieldAddress<settings::field::FrontCoverMediaType>(),
                   rules::ChangeFrontCoverMediaGroup, value);
}

void ChangeEngine::UserSetBackCoverMedia(const rules::CoverMediaGroupValue& value) {
    RunGroupChange(ChangeScope::Compound, FieldAddress<settings::field::BackCoverMediaType>(),
                   rules::ChangeBackCoverMediaGroup, value);
}

// No field is needed, as only the history's begin step uses it and a programmatic change skips
// that step.
void ChangeEngine::SetAuthenticationSettings(const settings::AuthenticationChange& change) {
    RunGroupChange(ChangeScope::Programmatic, nullptr, rules::ApplyAuthenticationChange, change);
}

void ApplyAuthCapability(const settings::DeviceAuthCapability& capability, ChangeEngine* engine) {
    if (engine == nullptr) return;
    engine->SetAuthenticationSettings(settings::AuthenticationChangeFromCapability(capability, engine->Live()));
}

// Tries the change on a copy of the live record, with the engine's installed options and no change
// list, so nothing is recorded and no observer is told.
bool AuthCapabilityChangesRecord(const settings::DeviceAuthCapability& capability, const ChangeEngine& engine) {
    settings::CoreData changed = engine.Live();
    rules::ApplyAuthenticationChange(changed, settings::AuthenticationChangeFromCapability(capability, changed),
                                     nullptr, &engine.Installed());
    return changed != engine.Live();
}

void ChangeEngine::UserSetRelayServerSettings(const std::uint8_t* block) {
    UserSet<settings::field::RelayServerSettings>(reinterpret_cast<const char*>(block), ChangeScope::Programmatic);
}

void ChangeEngine::UserSetRelayServerScreenId(const char* text) {
    UserSet<settings::field::RelayServerScreenId>(text, ChangeScope::Programmatic);
}

// The callback runs for the snapshots as well as for the live record, so it must work on the
// record it is handed, not on Live(), and must bear being called repeatedly.
void ChangeEngine::ChangeByProgram(const ProgramChange& change) {
    RunChange(ChangeScope::Programmatic, nullptr, [&](settings::CoreData& record, rules::ChangedFieldList& changes) {
        rules::RunChange(record, &changes, &installed_,
                         [&](rules::ChangeTracker& tracker) { change(record, tracker); });
    });
}

// The text is decoded into a local block first, so a text that fails to decode leaves both targets
// untouched. The engine's copy goes through the rules and notifies; the record's bytes are written
// directly, without either.
void ApplyRelayServerSettingsText(const std::string& text, ChangeEngine* engine, settings::CoreData* record) {
    std::uint8_t block[settings::kRelayServerSettingsSize];
    if (!settings::RelayServerSettingsFromHex(text, block)) return;
    if (engine != nullptr) engine->UserSetRelayServerSettings(block);
    if (record != nullptr) {
        std::memcpy(settings::FieldBytes<settings::field::RelayServerSettings>(*record).data(), block, sizeof(block));
    }
}

}  // namespace kestrum
