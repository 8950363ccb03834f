// What the user-interface plug-in keeps once per process: its own module
// handle and the class factory's lock count.
#pragma once

#include "driver-shared/module_state.h"

namespace varnel {

// Only names this plug-in's own module state.
struct UiPluginModule;
using ThisModule = driver_shared::ModuleState<UiPluginModule>;

}  // namespace varnel
