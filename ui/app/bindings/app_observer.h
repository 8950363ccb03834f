// Observers that the application makes for itself and the small helpers
// of the pages' observers.
#pragma once

#include <wx/string.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <memory>
#include <utility>
#include <vector>

#include "ui/app/engine/changes/settings_observer.h"

namespace kestrum {

// An observer owned by `bound.first` (none when it is null) that calls
// `(app->*member)(flags, values, &bound)`; nothing without an application.
template <class App, class Bound>
SettingsObserverPtr MakeAppObserver(App* app, void (App::*member)(int, const ObservedValues*, const Bound*),
                                    Bound bound) {
    class AppObserver final : public SettingsObserver {
    public:
        AppObserver(App* app, void (App::*member)(int, const ObservedValues*, const Bound*), Bound bound)
            : app_(app), member_(member), bound_(std::move(bound)) {}

        void GetOwnerWindows(std::vector<WindowRef>& windows) const override {
            if (bound_.first != nullptr) windows.push_back(bound_.first);
        }
        void Notify(int flags, const ObservedValues* values) override {
            if (app_ != nullptr) (app_->*member_)(flags, values, &bound_);
        }

    private:
        App* app_;
        void (App::*member_)(int, const ObservedValues*, const Bound*);
        Bound bound_;
    };
    return std::make_shared<AppObserver>(app, member, std::move(bound));
}

// Replaces the control's text when it differs from `text`; true when it
// did. False without a control.
bool SetTextIfChanged(wxTextCtrl* control, wxString text);

// For the owner windows an observer reports: the window unless it is null.
void AppendWindowIfSet(std::vector<WindowRef>& windows, const wxWindow* window);

}  // namespace kestrum
