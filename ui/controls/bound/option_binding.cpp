// The option binding and its ordered change handlers.
#include "ui/controls/bound/option_binding.h"

#include <algorithm>

namespace kestrum {

// Keeps one window's change handlers in their order of connection and runs them behind a single
// toolkit binding per event type. PdCcOptionBinding::Bind registers the observer first and then
// connects the handler; later events reach Dispatch, which walks the entries. The destructor
// unbinds each type once, as Connect bound it, although entries_ may list a type several times.
ChangeHandlerList::~ChangeHandlerList() {
    if (window_ == nullptr) return;
    std::vector<wxEventType> unbound;
    for (const Entry& entry : entries_) {
        if (std::find(unbound.begin(), unbound.end(), entry.type) != unbound.end()) continue;
        window_->Unbind(entry.type, &ChangeHandlerList::Dispatch, this);
        unbound.push_back(entry.type);
    }
}

void ChangeHandlerList::Connect(wxWindow& window, std::initializer_list<wxEventType> types,
                                const ChangeHandlerPtr& handler) {
    if (handler == nullptr || (window_ != nullptr && window_ != &window)) return;
    window_ = &window;
    for (const wxEventType type : types) {
        // Looked up before the new entry is added: a second binding of the type would run the
        // whole list twice for a skipped event.
        const bool bound =
            std::any_of(entries_.begin(), entries_.end(), [type](const Entry& entry) { return entry.type == type; });
        if (!bound) window.Bind(type, &ChangeHandlerList::Dispatch, this);
        entries_.push_back(Entry{type, handler});
    }
}

void ChangeHandlerList::Dispatch(wxEvent& event) {
    // A handler may connect further handlers while it runs: walk a copy.
    const std::vector<Entry> entries = entries_;
    for (const Entry& entry : entries) {
        if (entry.type != event.GetEventType()) continue;
        // Cleared before each handler, so that a Skip by the one before does not count as this
        // one's.
        event.Skip(false);
        (*entry.handler)(event);
        if (!event.GetSkipped()) return;
    }
    event.Skip();
}

void PdCcOptionBinding::Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
                             const ChangeHandlerPtr& handler) {
    if (app != nullptr && observer != nullptr) {
        observerGiven_ = true;
        app->Changes().AddFieldObserver(field, observer);
    }
    if (handler != nullptr) {
        handlerGiven_ = true;
        ConnectChangeHandler(handler);
    }
}

}  // namespace kestrum
