#include "ui/app/module/module_state.h"

#include <wx/app.h>

#include <atomic>

#include "ui/app/application/own_app.h"

namespace kestrum {

namespace {

std::atomic<HINSTANCE> g_module{nullptr};

LoadTimeLock g_exportLock;

// Hands the toolkit the factory of the application object at load, so
// that EmbedExtern's start of the toolkit creates it.
struct ApplicationFactoryHook {
    ApplicationFactoryHook() { wxApp::SetInitializerFunction(CreatePrinterDriverApp); }
};

const ApplicationFactoryHook g_applicationFactoryHook;

}  // namespace

HINSTANCE ModuleHandle() { return g_module.load(); }
void SetModuleHandle(HINSTANCE module) { g_module.store(module); }

CRITICAL_SECTION& ExportLock() { return g_exportLock.Section(); }

}  // namespace kestrum
