// The two COM exports of the plug-in: its class object and whether the
// module may be unloaded.
#pragma once

#include "winapi/com.h"

namespace varnel {

// What DllGetClassObject answers: only the user-interface plug-in's class.
HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** object);

// S_OK when no LockServer holds the module, else S_FALSE; live objects do
// not keep it.
HRESULT CanUnloadNow();

}  // namespace varnel
