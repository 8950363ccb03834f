// NotifyChanges: the constraints rebuilt from the live record, then every
// field observer told the state of its field (shown and enabled before its
// value change, disabled and hidden after it), then every group observer
// told the union of its fields' flags.
//
// Observers may start changes, register observers or destroy windows while
// they are told: the registrations walked are a snapshot of the registry,
// each constraint list is walked as it stood when its walk began, and a
// registration that ends meanwhile is skipped.
#include <algorithm>
#include <optional>
#include <utility>

#include "ui/app/engine/changes/change_engine.h"
#include "ui/app/engine/constraints/constraint_sets.h"

namespace kestrum {

namespace {

namespace flags = change_flags;

const ObservedValues kNoValues;

void Tell(const RegistrationPtr& registration, int flagsToSend, const ObservedValues* values) {
    if (registration->Active()) registration->observer->Notify(flagsToSend, values);
}

bool Reaches(const RegistrationPtr& registration, WindowRef owner) {
    return owner == nullptr || registration->observer->IsOwnedBy(owner);
}

}  // namespace

// One walk of a constraint list, where the list stands. When a change that
// an observer started rebuilds the constraints meanwhile, the walk first
// takes the list's entries over, so that it goes on over the list as it
// stood and the entry whose values an observer holds stays where it is.
class ChangeEngine::ConstraintWalk {
public:
    ConstraintWalk(ChangeEngine& engine, const ConstraintList& list) : engine_(engine), list_(&list) {
        engine_.walks_.push_back(this);
    }
    ~ConstraintWalk() { engine_.walks_.pop_back(); }
    ConstraintWalk(const ConstraintWalk&) = delete;
    ConstraintWalk& operator=(const ConstraintWalk&) = delete;

    const ConstraintList& List() const noexcept { return kept_ ? *kept_ : *list_; }

    void KeepIfWalking(ConstraintList& list) {
        if (kept_ || list_ != &list) return;
        kept_.emplace(std::move(list));
        list = ConstraintList();
    }

private:
    ChangeEngine& engine_;
    const ConstraintList* list_;
    std::optional<ConstraintList> kept_;
};

void ChangeEngine::ClearConstraints() {
    for (ConstraintWalk* walk : walks_) {
        for (ConstraintList* list :
             {&constraints_.Shown(), &constraints_.Enabled(), &constraints_.Disabled(), &constraints_.Hidden()})
            walk->KeepIfWalking(*list);
    }
    constraints_.Clear();
}

void ChangeEngine::NotifyChanges(const rules::ChangedFieldList& changes, int extraFlags, WindowRef owner) {
    ChangedFields fields;
    fields.reserve(changes.Size());
    for (const rules::FieldRef& ref : changes) fields.push_back(ref.Address());
    NotifyChanges(fields, extraFlags, owner);
}

void ChangeEngine::NotifyChanges(std::span<const void* const> changes, int extraFlags, WindowRef owner) {
    fieldStates_.Clear();
    FieldFlags notified = std::exchange(spareFieldFlags_, {});
    notified.Clear();
    ClearConstraints();
    if (host_.SettingsReadOnly()) DisableWatchedFieldsWhenReadOnly();
    BuildConstraintSets(constraints_, live_, installed_, &host_.AuthCapability(), host_.CapabilityKept());

    const std::shared_ptr<const ObserverSnapshot> observers = observers_.Snapshot();
    const auto tellList = [&](const ConstraintList& list, int whole, int some) {
        const ConstraintWalk walk(*this, list);
        for (std::size_t at = 0; at < walk.List().size(); ++at) {
            const FieldConstraint& entry = walk.List()[at];
            if (entry.field == nullptr) continue;
            const int flag = entry.values.empty() ? whole : some;
            notified[entry.field] |= flag;
            const std::vector<RegistrationPtr>* found = observers->fieldObservers.Find(entry.field);
            if (found == nullptr) continue;
            for (const RegistrationPtr& registration : *found) Tell(registration, flag, &entry.values);
        }
    };
    tellList(constraints_.Shown(), flags::kShown, flags::kSomeValuesShown);
    tellList(constraints_.Enabled(), flags::kEnabled, flags::kSomeValuesEnabled);

    for (const void* field : changes) {
        if (field == nullptr) continue;
        int& bits = notified[field];
        // A field listed twice is told once.
        if ((bits & flags::kValueChanged) != 0) continue;
        bits |= flags::kValueChanged;
        const std::vector<RegistrationPtr>* found = observers->fieldObservers.Find(field);
        if (found == nullptr) continue;
        for (const RegistrationPtr& registration : *found)
            if (Reaches(registration, owner)) Tell(registration, flags::kValueChanged, &kNoValues);
    }

    tellList(constraints_.Disabled(), flags::kDisabled, flags::kSomeValuesDisabled);
    tellList(constraints_.Hidden(), flags::kHidden, flags::kSomeValuesHidden);

    notified.ForEach([this](const void* field, int bits) { fieldStates_[field] |= bits; });
    NotifyGroups(notified, extraFlags, owner);
    spareFieldFlags_ = std::move(notified);
    host_.AfterNotification();
}

void ChangeEngine::NotifyGroups(const FieldFlags& notified, int extraFlags, WindowRef owner) {
    const std::shared_ptr<const ObserverSnapshot> observers = observers_.Snapshot();
    for (const RegistrationPtr& registration : observers->groups) {
        if (!registration->Active()) continue;
        int groupFlags = 0;
        bool known = false;
        for (const void* field : registration->fields) {
            const int* found = notified.Find(field);
            int fieldFlags = 0;
            if (found != nullptr) {
                fieldFlags = *found;
                known = true;
            }
            if ((fieldFlags & flags::kDisabled) == 0) fieldFlags |= flags::kEnabled;
            if ((fieldFlags & flags::kHidden) == 0) fieldFlags |= flags::kShown;
            groupFlags |= fieldFlags;
        }
        if (known && Reaches(registration, owner)) Tell(registration, groupFlags | extraFlags, nullptr);
    }
}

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

int ChangeEngine::GetFieldFlags(std::span<const void* const> fields) const {
    int result = 0;
    for (const void* field : fields) {
        if (const int* found = fieldStates_.Find(field)) result |= *found;
    }
    return result;
}

}  // namespace kestrum
