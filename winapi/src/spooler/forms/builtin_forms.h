// The forms every machine has from the start, flagged FORM_BUILTIN.
#pragma once

#include "machine/machine_layout.h"

namespace winapi {

// Adds the built-in forms that the root's form store lacks.
DWORD SeedBuiltinForms(const MachineLayout& layout);

}  // namespace winapi
