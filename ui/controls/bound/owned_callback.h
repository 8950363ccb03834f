// A text or settings callback that belongs to a window: the application
// drops it when the window is destroyed.
#pragma once

#include <wx/window.h>

#include <functional>
#include <memory>
#include <vector>

#include "ui/app/engine/changes/settings_observer.h"

namespace kestrum {

// Calls `call` with the flags of each notification.
inline SettingsObserverPtr MakeOwnedCallback(const wxWindow& owner, std::function<void(int flags)> call) {
    class OwnedCallback final : public SettingsObserver {
    public:
        OwnedCallback(const wxWindow& owner, std::function<void(int)> call) : owner_(owner), call_(std::move(call)) {}
        void GetOwnerWindows(std::vector<WindowRef>& windows) const override { windows.push_back(&owner_); }
        void Notify(int flags, const ObservedValues*) override { call_(flags); }

    private:
        const wxWindow& owner_;
        std::function<void(int)> call_;
    };
    return std::make_shared<OwnedCallback>(owner, std::move(call));
}

}  // namespace kestrum
