// The settings an embedding edits: the live settings record and the
// summary of the public DEVMODE values that goes with it.
#pragma once

#include "settings/record/core_data.h"
#include "ui/interface/dev_mode_summary.h"

namespace kestrum {

// What the pages read of the settings being edited.
class LiveSettingsApp {
public:
    virtual const settings::CoreData& LiveSettings() const = 0;
    virtual const summary::DevModeSummary& Summary() const = 0;

protected:
    ~LiveSettingsApp() = default;
};

}  // namespace kestrum
