// Plain windows that follow settings fields: a group of windows repainted
// when a value changes, or enabled, disabled, shown and hidden as the
// fields' states say, optionally through a page's own state rule.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

#include <vector>

#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"
#include "ui/pages/framework/page_callbacks.h"

namespace kestrum {

// The state a group's windows shall take from the flags of a rule or a
// notification. A family is present when any of its four flags is; a whole
// disable (hide) takes the windows out unless the field is also enabled
// (shown), so some values disabled alone leaves them enabled.
struct GroupState {
    bool enableFamily = false;
    bool enabled = true;
    bool showFamily = false;
    bool shown = true;
};
GroupState GroupStateFromFlags(int flags);

// Writes into `flags` the change flags the group's windows shall take
// (0x80 enabled, 0x20 disabled, 0x200 shown, 0x800 hidden, ...) from the
// record, the installed units, the application and the incoming flags;
// the three pointers are null without an application.
class StateRule {
public:
    virtual ~StateRule() = default;
    virtual void operator()(int& flags, const settings::CoreData* record, const settings::InstallableOptions* installed,
                            PageApp* app, int incomingFlags) = 0;
};

class WindowGroup {
public:
    // A null window is not added.
    explicit WindowGroup(PageApp* app, wxWindow* window = nullptr);

    void Add(wxWindow* window);
    PageApp* App() const { return app_; }
    std::vector<wxWindow*> GetWindows() const { return windows_; }
    const SharedPtr<StateRule>& Rule() const { return rule_; }
    void SetRule(SharedPtr<StateRule> rule) { rule_ = std::move(rule); }

private:
    PageApp* app_;
    std::vector<wxWindow*> windows_;
    SharedPtr<StateRule> rule_;
};

inline std::vector<wxWindow*> OwnerWindowsOf(const WindowGroup& group) { return group.GetWindows(); }

// (page->*method)(flags, group) with its own copy of the group; owned by
// the page, then by the group's windows.
template <class Page>
SharedPtr<SettingsObserver> MakeWindowGroupObserver(Page* page, void (Page::*method)(int, const WindowGroup&),
                                                    const WindowGroup& group) {
    return page_callbacks_detail::MakeBoundObserver(
        page, group, [method](Page& self, int flags, const ObservedValues*, const WindowGroup& bound) {
            (self.*method)(flags, bound);
        });
}

// Repaints every window of the group that exists and is not going away,
// background and all.
void RepaintGroupWindows(const WindowGroup& group);
// Enables, disables, shows or hides the group's windows as the flags say
// (GroupStateFromFlags), each only when its state differs; a window whose
// shown state changed gets its container laid out again.
void ApplyStateToGroup(int flags, const WindowGroup& group);

// Binds the window's paint event to (handler->*method) and its background
// erase to nothing, for a window its owner draws whole; nothing without a
// method. Returns the window.
template <class Handler>
wxWindow* BindPaintHandler(Handler* handler, wxWindow* window, void (Handler::*method)(wxPaintEvent&)) {
    if (window == nullptr || method == nullptr) return window;
    window->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    window->Bind(wxEVT_PAINT, method, handler);
    return window;
}

}  // namespace kestrum
