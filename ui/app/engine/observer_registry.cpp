/*
 * Numbers observer registrations from one counter shared by the field list and the group list, and
 * on removal purges both lists of a window's observers and of registrations already inactive.
 */
#include "ui/app/engine/observer_registry.h"

#include <algorithm>

namespace kestrum {

namespace {

void RemoveFrom(std::vector<RegistrationPtr>& registrations, WindowRef window) {
    std::erase_if(registrations, [window](const RegistrationPtr& registration) {
        const bool goes = !registration->Active() || registration->observer->IsOwnedBy(window);
        // Marked before erasing, because another holder of the shared pointer would keep the
        // registration alive after it leaves the list.
        if (goes) registration->removed = true;
        return goes;
    });
}

}  // namespace

std::uint64_t ObserverRegistry::Append(Kind kind, std::vector<const void*> fields, SettingsObserverPtr observer) {
    auto registration = std::make_shared<ObserverRegistration>();
    registration->id = ++lastId_;
    registration->fields = std::move(fields);
    registration->observer = std::move(observer);
    (kind == Kind::Field ? fields_ : groups_).push_back(std::move(registration));
    return lastId_;
}

void ObserverRegistry::RemoveOwnedBy(WindowRef window) {
    RemoveFrom(fields_, window);
    RemoveFrom(groups_, window);
}

}  // namespace kestrum
