// An observer of settings fields that belongs to one window: it calls a
// function with each notification and goes when the window goes, since the
// engine forgets the observers a destroyed window owns.
#pragma once

#include <wx/window.h>

#include <functional>
#include <memory>

#include "ui/app/engine/changes/settings_observer.h"

namespace kestrum {

using WindowNotification = std::function<void(int flags, const ObservedValues* values)>;

SettingsObserverPtr MakeWindowObserver(const wxWindow* owner, WindowNotification notify);

}  // namespace kestrum
