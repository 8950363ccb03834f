// The two COM exports of the plug-in: its class object and whether the
// module may be unloaded.
#pragma once

#include "winapi/com.h"

namespace ostrak {

// What DllGetClassObject answers: only the rendering plug-in's class.
HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** object);

// S_FALSE while LockServer holds the module; once a tab job was seen, every
// answer waits 100 ms first.
HRESULT CanUnloadNow();

}  // namespace ostrak
