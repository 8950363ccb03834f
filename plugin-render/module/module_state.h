// What the rendering plug-in keeps once per process: its own module handle,
// the class factory's lock count and the tab-job flag.
#pragma once

#include "driver-shared/module_state.h"

namespace ostrak {

// Only names this plug-in's own module state.
struct RenderPluginModule;
using ThisModule = driver_shared::ModuleState<RenderPluginModule>;

// Set once this process has rendered a tab-sheet job, or a job whose tab
// sheets are printed as jobs of their own; never cleared.
bool TabJobSeen();
void MarkTabJobSeen();

}  // namespace ostrak
