/*
 * Ownership is worked out by asking the observer for its windows anew on each call, and a plain
 * function with a user pointer is wrapped as an observer that names none.
 */
#include "ui/app/engine/changes/settings_observer.h"

#include <algorithm>

namespace kestrum {

namespace {

class FunctionObserver final : public SettingsObserver {
public:
    FunctionObserver(ObserverFunction function, void* userData) : function_(function), userData_(userData) {}

    // With no window listed, IsOwnedBy is false for every window, so value changes sent for one
    // owner window do not reach it.
    void GetOwnerWindows(std::vector<WindowRef>&) const override {}
    void Notify(int flags, const ObservedValues* values) override {
        if (function_ != nullptr) function_(flags, values, userData_);
    }

private:
    ObserverFunction function_;
    void* userData_;
};

}  // namespace

bool SettingsObserver::IsOwnedBy(WindowRef window) const {
    if (window == nullptr) return false;
    std::vector<WindowRef> windows;
    GetOwnerWindows(windows);
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

SettingsObserverPtr MakeFunctionObserver(ObserverFunction function, void* userData) {
    return std::make_shared<FunctionObserver>(function, userData);
}

}  // namespace kestrum
