// The callables and observers through which a page binds its controls and
// windows: a page's or control's member function, with what it needs,
// wrapped into a counted object that the control's change event or the
// application's notification calls. Member functions of a null handler are
// never called.
#pragma once

#include <wx/window.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/app/bindings/app_observer.h"
#include "ui/app/engine/changes/settings_observer.h"
#include "ui/pages/framework/page_app.h"

namespace kestrum {

// Every builder's result: counted, freed with its last holder.
template <class T>
using SharedPtr = std::shared_ptr<T>;

// A callable of one argument; with the argument wxEvent& it is a control's
// change handler (option_binding.h).
template <class Argument>
using Functor = std::function<void(Argument)>;

// The application and one control, as a bound control's observer and
// change handler reach them.
class ControlSource {
public:
    ControlSource(PageApp* app, wxWindow* control) : app_(app), control_(control) {}

    PageApp* App() const { return app_; }
    wxWindow* Control() const { return control_; }
    // The control, or nothing when it is null.
    std::vector<wxWindow*> Controls() const;

private:
    PageApp* app_;
    wxWindow* control_;
};

// (handler->*method)(argument).
template <class Handler, class Argument>
SharedPtr<Functor<Argument>> MakeMemberCallback(Handler* handler, void (Handler::*method)(Argument)) {
    return std::make_shared<Functor<Argument>>([handler, method](Argument argument) {
        if (handler != nullptr) (handler->*method)(std::forward<Argument>(argument));
    });
}

// (handler->*method)(argument, source); the callback owns the source (null
// when none is given).
template <class Handler, class Argument>
SharedPtr<Functor<Argument>> MakeOwningCallback(Handler* handler,
                                                void (Handler::*method)(Argument, const ControlSource*),
                                                ControlSource* source) {
    std::shared_ptr<const ControlSource> owned(source);
    return std::make_shared<Functor<Argument>>([handler, method, owned](Argument argument) {
        if (handler != nullptr) (handler->*method)(std::forward<Argument>(argument), owned.get());
    });
}

// The windows besides the handler that own an observer bound to the value.
inline std::vector<wxWindow*> OwnerWindowsOf(const ControlSource& source) { return source.Controls(); }

namespace page_callbacks_detail {

struct NoBound {};
inline std::vector<wxWindow*> OwnerWindowsOf(const NoBound&) { return {}; }

// An observer owned by its handler window and the further windows its
// bound value names; `call(handler, flags, values, bound)` does the work.
template <class Handler, class Bound, class Call>
class BoundObserver final : public SettingsObserver {
public:
    BoundObserver(Handler* handler, Bound bound, Call call)
        : handler_(handler), bound_(std::move(bound)), call_(std::move(call)) {}

    void GetOwnerWindows(std::vector<WindowRef>& windows) const override {
        AppendWindowIfSet(windows, handler_);
        for (wxWindow* window : OwnerWindowsOf(bound_)) AppendWindowIfSet(windows, window);
    }
    void Notify(int flags, const ObservedValues* values) override {
        if (handler_ != nullptr) call_(*handler_, flags, values, bound_);
    }

private:
    Handler* handler_;
    Bound bound_;
    Call call_;
};

template <class Handler, class Bound, class Call>
SharedPtr<SettingsObserver> MakeBoundObserver(Handler* handler, Bound bound, Call call) {
    return std::make_shared<BoundObserver<Handler, Bound, Call>>(handler, std::move(bound), std::move(call));
}

}  // namespace page_callbacks_detail

// (handler->*method)(flags); owned by the handler window.
template <class Handler>
SharedPtr<SettingsObserver> MakeFlagsObserver(Handler* handler, void (Handler::*method)(int)) {
    return page_callbacks_detail::MakeBoundObserver(
        handler, page_callbacks_detail::NoBound{},
        [method](Handler& self, int flags, const ObservedValues*, const page_callbacks_detail::NoBound&) {
            (self.*method)(flags);
        });
}

// (handler->*method)(flags, values); owned by the handler window.
template <class Handler>
SharedPtr<SettingsObserver> MakeFlagsInfoObserver(Handler* handler,
                                                  void (Handler::*method)(int, const ObservedValues*)) {
    return page_callbacks_detail::MakeBoundObserver(
        handler, page_callbacks_detail::NoBound{},
        [method](Handler& self, int flags, const ObservedValues* values, const page_callbacks_detail::NoBound&) {
            (self.*method)(flags, values);
        });
}

// (handler->*method)(flags, values, source) with its own copy of the
// source; owned by the handler, then by the source's control.
template <class Handler>
SharedPtr<SettingsObserver> MakeControlObserver(Handler* handler,
                                                void (Handler::*method)(int, const ObservedValues*,
                                                                        const ControlSource&),
                                                const ControlSource& source) {
    return page_callbacks_detail::MakeBoundObserver(
        handler, source, [method](Handler& self, int flags, const ObservedValues* values, const ControlSource& bound) {
            (self.*method)(flags, values, bound);
        });
}

}  // namespace kestrum
