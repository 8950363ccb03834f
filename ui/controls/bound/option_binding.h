// The contract of every option-bound control: a page binds it once to the
// application, a field, a value observer that keeps the control in step
// with the field, and a change handler that the control calls with its own
// change events. The toolkit runs the dynamic handlers of a window that
// were bound later first; the change handlers of a control must run in the
// order they were connected, after the handlers connected before them, so
// they sit in one ordered list per control behind one toolkit binding per
// event type.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "ui/app/engine/changes/settings_observer.h"
#include "ui/app/views/settings_change_app.h"

namespace kestrum {

// A change handler, held by counted reference by every list it is in.
using ChangeHandler = std::function<void(wxEvent&)>;
using ChangeHandlerPtr = std::shared_ptr<ChangeHandler>;

// The ordered handlers of one window. A handler that does not let the event
// travel on (does not skip it) ends the walk; when every handler let it
// travel on, the event travels on past the list.
class ChangeHandlerList {
public:
    ChangeHandlerList() = default;
    // Unbinds the list from its window, which outlives it by the bases'
    // order of destruction and may still send events while it goes.
    ~ChangeHandlerList();
    ChangeHandlerList(const ChangeHandlerList&) = delete;
    ChangeHandlerList& operator=(const ChangeHandlerList&) = delete;

    // Appends the handler for each event type; the first handler of a type
    // binds the list to the window for it. A null handler connects nothing;
    // a list serves one window, the one it was first connected to.
    void Connect(wxWindow& window, std::initializer_list<wxEventType> types, const ChangeHandlerPtr& handler);

private:
    struct Entry {
        wxEventType type;
        ChangeHandlerPtr handler;
    };

    void Dispatch(wxEvent& event);

    wxWindow* window_ = nullptr;
    std::vector<Entry> entries_;
};

class PdCcOptionBinding {
public:
    virtual ~PdCcOptionBinding() = default;

    // Connects the handler to the control's change events (none for a
    // label); a null handler connects nothing.
    virtual void ConnectChangeHandler(const ChangeHandlerPtr& handler) = 0;

    // Registers the observer for the field with the application (when both
    // are given), then connects the handler (when given). The flags are
    // raised and never lowered. Called through this interface, since the
    // control's toolkit base has a Bind of its own.
    virtual void Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
                      const ChangeHandlerPtr& handler);

    bool ObserverGiven() const { return observerGiven_; }
    bool HandlerGiven() const { return handlerGiven_; }

protected:
    ChangeHandlerList& Handlers() { return handlers_; }

private:
    ChangeHandlerList handlers_;
    bool observerGiven_ = false;
    bool handlerGiven_ = false;
};

}  // namespace kestrum
