// The window groups that follow settings fields.
#include "ui/pages/framework/window_group.h"

#include "ui/app/bindings/window_layout.h"
#include "ui/app/engine/changes/settings_observer.h"
#include "ui/controls/leaf/window_helpers.h"

namespace kestrum {

namespace {

// Reads the window itself, so a non-null pointer must still refer to an existing object, even one
// already being destroyed.
bool IsUsable(const wxWindow* window) { return window != nullptr && !window->IsBeingDeleted(); }

}  // namespace

std::vector<wxWindow*> ControlSource::Controls() const {
    if (control_ == nullptr) return {};
    return {control_};
}

// The enable and show halves are decided apart. A family flag tells whether the change concerns
// that half at all; without it the other value means nothing. When both opposites are set, enabled
// and shown win, and the flags for some values alone also give true, so kSomeValuesDisabled by
// itself leaves the window enabled.
GroupState GroupStateFromFlags(int flags) {
    using namespace change_flags;
    GroupState state;
    state.enableFamily = (flags & (kSomeValuesDisabled | kDisabled | kSomeValuesEnabled | kEnabled)) != 0;
    state.enabled = !((flags & kDisabled) != 0 && (flags & kEnabled) == 0);
    state.showFamily = (flags & (kSomeValuesShown | kShown | kSomeValuesHidden | kHidden)) != 0;
    state.shown = !((flags & kHidden) != 0 && (flags & kShown) == 0);
    return state;
}

WindowGroup::WindowGroup(PageApp* app, wxWindow* window) : app_(app) { Add(window); }

void WindowGroup::Add(wxWindow* window) {
    if (window != nullptr) windows_.push_back(window);
}

void RepaintGroupWindows(const WindowGroup& group) {
    for (wxWindow* window : group.GetWindows()) {
        if (IsUsable(window)) window->Refresh(true);
    }
}

// Flags of neither family leave the windows untouched.
void ApplyStateToGroup(int flags, const WindowGroup& group) {
    const std::vector<wxWindow*> windows = group.GetWindows();
    if (windows.empty()) return;
    const GroupState state = GroupStateFromFlags(flags);
    if (!state.enableFamily && !state.showFamily) return;
    for (wxWindow* window : windows) {
        if (!IsUsable(window)) continue;
        if (state.enableFamily) EnableWindowIfChanged(window, state.enabled);
        // The layout is redone only when the visibility really changed, which spares needless
        // layout work on repeated notifications.
        if (state.showFamily && ShowWindowIfChanged(window, state.shown)) RelayoutWindow(window);
    }
}

}  // namespace kestrum
