// NotifyChanges: the constraints rebuilt from the live record, then every
// field observer told the state of its field (shown and enabled before its
// value change, disabled and hidden after it), then every group observer
// told the union of its fields' flags.
//
// Observers may start changes, register observers or destroy windows while
// they are told: the lists walked here are copies, and a registration that
// ends meanwhile is skipped.
#include <algorithm>
#include <unordered_map>

#include "ui/app/engine/change_engine.h"
#include "ui/app/engine/constraint_sets.h"

namespace kestrum {

namespace {

namespace flags = change_flags;

// Value changes carry this empty set, so a field observer gets a valid pointer with each flag;
// group observers are passed null instead.
const ObservedValues kNoValues;

// The field observers of this notification by watched field, each list in
// registration order.
using FieldObservers = std::unordered_map<const void*, std::vector<RegistrationPtr>>;

// A registration that lists several fields is filed under each of them, so one notification can
// tell it several times, once per field and flag.
FieldObservers ByField(const std::vector<RegistrationPtr>& registrations) {
    FieldObservers byField;
    for (const RegistrationPtr& registration : registrations) {
        if (!registration->Active()) continue;
        for (const void* field : registration->fields) byField[field].push_back(registration);
    }
    return byField;
}

void Tell(const RegistrationPtr& registration, int flagsToSend, const ObservedValues* values) {
    if (registration->Active()) registration->observer->Notify(flagsToSend, values);
}

// A null owner sets no limit. The limit covers value changes and groups only: constraint flags go
// to every active observer of the field, whoever owns it.
bool Reaches(const RegistrationPtr& registration, WindowRef owner) {
    return owner == nullptr || registration->observer->IsOwnedBy(owner);
}

}  // namespace

void ChangeEngine::NotifyChanges(const settings::ChangedFieldList& changes, int extraFlags, WindowRef owner) {
    ChangedFields fields;
    for (const settings::FieldRef& ref : changes) fields.push_back(ref.Address());
    NotifyChanges(fields, extraFlags, owner);
}

// The recorded flags are emptied here and filled again only after the field observers were told,
// so a field observer that calls GetFieldFlags during its own call does not yet see this
// notification's flags. Clearing the constraints has to come before the read-only step, which
// would otherwise lose the entries it has just made.
void ChangeEngine::NotifyChanges(std::span<const void* const> changes, int extraFlags, WindowRef owner) {
    fieldStates_.clear();
    std::map<const void*, int> notified;
    constraints_.Clear();
    if (host_.SettingsReadOnly()) DisableWatchedFieldsWhenReadOnly();
    BuildConstraintSets(constraints_, live_, installed_, &host_.AuthCapability(), host_.CapabilityKept());

    const FieldObservers observers = ByField(observers_.Of(ObserverRegistry::Kind::Field));
    // The copy matters because an observer that starts a change gets here again through a nested
    // NotifyChanges, which clears the very lists being walked.
    const auto tellList = [&](const ConstraintList& list, int whole, int some) {
        const ConstraintList copy = list;
        for (const FieldConstraint& entry : copy) {
            if (entry.field == nullptr) continue;
            // An entry without values concerns the whole field, one with values only those
            // choices. A disabled entry with two values sends kSomeValuesDisabled and the two
            // values; the same entry with none sends kDisabled.
            const int flag = entry.values.empty() ? whole : some;
            // Recorded even when nobody watches the field itself, because a group containing it
            // may still have to be told.
            notified[entry.field] |= flag;
            const auto found = observers.find(entry.field);
            if (found == observers.end()) continue;
            for (const RegistrationPtr& registration : found->second) Tell(registration, flag, &entry.values);
        }
    };
    tellList(constraints_.Shown(), flags::kShown, flags::kSomeValuesShown);
    tellList(constraints_.Enabled(), flags::kEnabled, flags::kSomeValuesEnabled);

    std::vector<const void*> done;
    for (const void* field : changes) {
        // A field counts once however often it changed: the list A, null, A, B tells the observers
        // of A, then those of B.
        if (field == nullptr || std::find(done.begin(), done.end(), field) != done.end()) continue;
        done.push_back(field);
        notified[field] |= flags::kValueChanged;
        const auto found = observers.find(field);
        if (found == observers.end()) continue;
        for (const RegistrationPtr& registration : found->second)
            if (Reaches(registration, owner)) Tell(registration, flags::kValueChanged, &kNoValues);
    }

    tellList(constraints_.Disabled(), flags::kDisabled, flags::kSomeValuesDisabled);
    tellList(constraints_.Hidden(), flags::kHidden, flags::kSomeValuesHidden);

    // Merged rather than assigned, since a nested notification may already have left flags here.
    // It comes before the groups are told, so that a group observer can ask GetFieldFlags for the
    // new state.
    for (const auto& [field, bits] : notified) fieldStates_[field] |= bits;
    NotifyGroups(notified, extraFlags, owner);
    host_.AfterNotification();
}

// A group hears something only if at least one of its fields was notified. The extra flags reach
// groups alone; field observers never receive them.
void ChangeEngine::NotifyGroups(const std::map<const void*, int>& notified, int extraFlags, WindowRef owner) {
    const std::vector<RegistrationPtr> groups = observers_.Of(ObserverRegistry::Kind::Group);
    for (const RegistrationPtr& registration : groups) {
        if (!registration->Active()) continue;
        int groupFlags = 0;
        bool known = false;
        for (const void* field : registration->fields) {
            const auto found = notified.find(field);
            int fieldFlags = 0;
            if (found != notified.end()) {
                fieldFlags = found->second;
                known = true;
            }
            // A field without a disabled or hidden flag counts as enabled and shown, even when it
            // was not notified. With A disabled and B untouched the union holds both kDisabled and
            // kEnabled; kDisabled without kEnabled therefore means that all the fields are
            // disabled.
            if ((fieldFlags & flags::kDisabled) == 0) fieldFlags |= flags::kEnabled;
            if ((fieldFlags & flags::kHidden) == 0) fieldFlags |= flags::kShown;
            groupFlags |= fieldFlags;
        }
        if (known && Reaches(registration, owner)) Tell(registration, groupFlags | extraFlags, nullptr);
    }
}

// Goes by field observers, so a field watched only through a group gets no entry here.
void ChangeEngine::DisableWatchedFieldsWhenReadOnly() {
    for (const RegistrationPtr& registration : observers_.Of(ObserverRegistry::Kind::Field)) {
        if (!registration->Active()) continue;
        for (const void* field : registration->fields) {
            if (field == nullptr || IsPreferenceField(field)) continue;
            SetFieldState(field, true, constraints_.Enabled(), constraints_.Disabled());
        }
    }
}

bool ChangeEngine::IsPreferenceField(const void* field) const {
    return std::find(preferenceFields_.begin(), preferenceFields_.end(), field) != preferenceFields_.end();
}

// A null window must stop here, because as the owner it would mean no limit and tell every
// observer. The same field may be collected several times; NotifyChanges drops the repeats.
void ChangeEngine::RefreshWindowObservers(WindowRef window) {
    if (window == nullptr) return;
    ChangedFields fields;
    for (const auto kind : {ObserverRegistry::Kind::Field, ObserverRegistry::Kind::Group}) {
        for (const RegistrationPtr& registration : observers_.Of(kind)) {
            if (!registration->Active() || !registration->observer->IsOwnedBy(window)) continue;
            for (const void* field : registration->fields)
                if (field != nullptr) fields.push_back(field);
        }
    }
    NotifyChanges(fields, flags::kValueListChanged, window);
}

// A field the notification did not touch adds nothing, so 0 means that none of the listed fields
// has flags.
int ChangeEngine::GetFieldFlags(std::span<const void* const> fields) const {
    int result = 0;
    for (const void* field : fields) {
        const auto found = fieldStates_.find(field);
        if (found != fieldStates_.end()) result |= found->second;
    }
    return result;
}

}  // namespace kestrum
