// The registrations of the settings observers: field observers, told per
// field with the values concerned, and group observers, told once per
// notification with the union of their fields' flags. A registration ends
// when a window that owns its observer is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/app/engine/changes/settings_observer.h"
#include "ui/app/engine/constraints/address_map.h"

namespace kestrum {

struct ObserverRegistration {
    std::uint64_t id = 0;
    std::vector<const void*> fields;
    SettingsObserverPtr observer;
    // Set when the registration is removed, so that a notification that
    // still holds it skips it.
    bool removed = false;

    bool Active() const { return !removed && id != 0 && observer != nullptr && !fields.empty(); }
};

using RegistrationPtr = std::shared_ptr<ObserverRegistration>;

// The active registrations of one moment as a notification walks them: the
// field observers by watched field, each list in registration order, and
// every group registration in registration order.
struct ObserverSnapshot {
    AddressMap<std::vector<RegistrationPtr>> fieldObservers;
    std::vector<RegistrationPtr> groups;
};

class ObserverRegistry {
public:
    enum class Kind { Field, Group };

    // The new registration's id; its observer's owner windows are handed to
    // `watch` (null windows left out).
    template <class Watch>
    std::uint64_t Add(Kind kind, std::vector<const void*> fields, SettingsObserverPtr observer, Watch&& watch) {
        std::vector<WindowRef> windows;
        observer->GetOwnerWindows(windows);
        const std::uint64_t id = Append(kind, std::move(fields), std::move(observer));
        for (WindowRef window : windows)
            if (window != nullptr) watch(window);
        return id;
    }

    // The registrations in registration order, held so that removing one
    // while the caller walks them leaves the caller's copy intact.
    const std::vector<RegistrationPtr>& Of(Kind kind) const { return kind == Kind::Field ? fields_ : groups_; }
    // The registrations as they stand, made again only after one was added
    // or removed; a notification that holds it walks on undisturbed by
    // registrations that change meanwhile.
    std::shared_ptr<const ObserverSnapshot> Snapshot() const;

    // Ends the registration of that id; nothing for 0 or an id not held.
    void Remove(std::uint64_t id);
    // Removes every registration that is inactive or whose observer the
    // window owns.
    void RemoveOwnedBy(WindowRef window);

private:
    std::uint64_t Append(Kind kind, std::vector<const void*> fields, SettingsObserverPtr observer);

    std::vector<RegistrationPtr> fields_;
    std::vector<RegistrationPtr> groups_;
    std::uint64_t lastId_ = 0;
    mutable std::shared_ptr<const ObserverSnapshot> snapshot_;
};

}  // namespace kestrum
