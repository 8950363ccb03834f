// The observer that belongs to one window.
#include "ui/controls/bound/window_observer.h"

#include <utility>
#include <vector>

namespace kestrum {

namespace {

// Ties a callback to a window: the engine learns the owner through GetOwnerWindows and delivers
// changes through Notify, which forwards them unchanged. A null owner reports no window, and an
// empty callback is ignored.
class WindowObserver final : public SettingsObserver {
public:
    WindowObserver(const wxWindow* owner, WindowNotification notify) : owner_(owner), notify_(std::move(notify)) {}

    void GetOwnerWindows(std::vector<WindowRef>& windows) const override {
        if (owner_ != nullptr) windows.push_back(owner_);
    }
    void Notify(int flags, const ObservedValues* values) override {
        if (notify_) notify_(flags, values);
    }

private:
    // Not owned; the observer only hands this pointer on.
    const wxWindow* owner_;
    WindowNotification notify_;
};

}  // namespace

SettingsObserverPtr MakeWindowObserver(const wxWindow* owner, WindowNotification notify) {
    return std::make_shared<WindowObserver>(owner, std::move(notify));
}

}  // namespace kestrum
