/*
 * Holds the module handle and the export lock, and lets the constructor of one static object
 * prepare the lock and the toolkit's application factory at load.
 */
#include "ui/app/module_state.h"

#include <wx/app.h>

#include <atomic>

#include "settings/util/critical_section_once.h"
#include "ui/app/own_app.h"

namespace kestrum {

namespace {

std::atomic<HINSTANCE> g_module{nullptr};

CRITICAL_SECTION g_exportLock;
volatile LONG g_exportLockState = 0;

// The static objects that exist from load to unload.
struct LoadTimeObjects {
    LoadTimeObjects() {
        settings::InitCriticalSectionOnce(g_exportLock, g_exportLockState);
        wxApp::SetInitializerFunction(CreatePrinterDriverApp);
    }
    // Runs at unload, so no export may still hold or await the lock by then.
    ~LoadTimeObjects() { DeleteCriticalSection(&g_exportLock); }
};

const LoadTimeObjects g_loadTimeObjects;

}  // namespace

HINSTANCE ModuleHandle() { return g_module.load(); }
void SetModuleHandle(HINSTANCE module) { g_module.store(module); }

CRITICAL_SECTION& ExportLock() { return g_exportLock; }

}  // namespace kestrum
