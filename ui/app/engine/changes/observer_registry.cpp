/*
 * Registrations sit in two vectors in the order they were added, and a cached snapshot indexes the
 * field ones by watched address. Appending or removing drops the cache, and the next Snapshot call
 * rebuilds it. A walker that still holds the old snapshot keeps its registrations alive and learns
 * of a removal through the removed flag they share.
 */
#include "ui/app/engine/changes/observer_registry.h"

#include <algorithm>
#include <initializer_list>

namespace kestrum {

namespace {

void RemoveFrom(std::vector<RegistrationPtr>& registrations, WindowRef window) {
    std::erase_if(registrations, [window](const RegistrationPtr& registration) {
        const bool goes = !registration->Active() || registration->observer->IsOwnedBy(window);
        // Set before the erase drops this reference: a snapshot being walked may hold the same
        // object, and Active() then turns false for it.
        if (goes) registration->removed = true;
        return goes;
    });
}

}  // namespace

std::shared_ptr<const ObserverSnapshot> ObserverRegistry::Snapshot() const {
    if (snapshot_ != nullptr) return snapshot_;
    auto snapshot = std::make_shared<ObserverSnapshot>();
    for (const RegistrationPtr& registration : fields_) {
        if (!registration->Active()) continue;
        for (const void* field : registration->fields)
            if (field != nullptr) snapshot->fieldObservers[field].push_back(registration);
    }
    snapshot->groups = groups_;
    snapshot_ = std::move(snapshot);
    return snapshot_;
}

std::uint64_t ObserverRegistry::Append(Kind kind, std::vector<const void*> fields, SettingsObserverPtr observer) {
    auto registration = std::make_shared<ObserverRegistration>();
    // Ids start at 1, since 0 counts as inactive and is ignored by Remove.
    registration->id = ++lastId_;
    registration->fields = std::move(fields);
    registration->observer = std::move(observer);
    (kind == Kind::Field ? fields_ : groups_).push_back(std::move(registration));
    snapshot_.reset();
    return lastId_;
}

void ObserverRegistry::Remove(std::uint64_t id) {
    if (id == 0) return;
    snapshot_.reset();
    for (std::vector<RegistrationPtr>* registrations : {&fields_, &groups_}) {
        std::erase_if(*registrations, [id](const RegistrationPtr& registration) {
            const bool goes = registration->id == id;
            if (goes) registration->removed = true;
            return goes;
        });
    }
}

void ObserverRegistry::RemoveOwnedBy(WindowRef window) {
    snapshot_.reset();
    RemoveFrom(fields_, window);
    RemoveFrom(groups_, window);
}

}  // namespace kestrum
