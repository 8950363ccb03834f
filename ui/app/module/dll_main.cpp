// The library's entry function, called by the loader when the library is
// loaded and before it is unloaded.
#include <openssl/crypto.h>

#include "ui/app/application/own_app.h"
#include "ui/app/module/module_state.h"
#include "ui/app/toolkit/framework_lifecycle.h"

namespace {
// The loader's notice that a thread of the process ends.
constexpr DWORD kThreadDetach = 3;
}  // namespace

extern "C" __attribute__((visibility("default"))) BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH: kestrum::SetModuleHandle(module); break;
    case kThreadDetach: OPENSSL_thread_stop(); break;
    case DLL_PROCESS_DETACH: kestrum::ShutDownOwnFramework(kestrum::PrinterDriverAppClass()); break;
    default: break;
    }
    return TRUE;
}
