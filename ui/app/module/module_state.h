// What the library keeps once per loaded copy: its own module handle and
// the lock of its four user-interface exports.
#pragma once

#include "ui/app/module/load_time_lock.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"

namespace kestrum {

HINSTANCE ModuleHandle();
void SetModuleHandle(HINSTANCE module);

// Created when the library is loaded, before any export can run; every
// user-interface export holds it for its whole run.
CRITICAL_SECTION& ExportLock();

// Holds the export lock for a scope.
class ExportLockHolder : private LockHolder {
public:
    ExportLockHolder() : LockHolder(ExportLock()) {}
};

}  // namespace kestrum
