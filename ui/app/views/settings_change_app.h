// The change engine of the settings being edited: the change methods of
// every option and installed unit, the observers and the constraints.
#pragma once

#include "ui/app/engine/changes/change_engine.h"

namespace kestrum {

// What the pages and the option controls use to change settings and to
// hear about changes.
class SettingsChangeApp {
public:
    virtual ChangeEngine& Changes() = 0;

protected:
    ~SettingsChangeApp() = default;
};

}  // namespace kestrum
