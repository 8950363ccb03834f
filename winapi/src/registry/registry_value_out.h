// Handing a registry value to the caller by the size-query protocol.
#pragma once

#include "store/key_tree.h"
#include "winapi/registry.h"

namespace winapi {

// The type when asked for; with a buffer the bytes when they fit (else
// ERROR_MORE_DATA and nothing written); the size, when given, is set to
// the value's length either way.
LSTATUS CopyRegistryValueOut(const store::StoreValue& value, LPDWORD type, LPBYTE data, LPDWORD dataSize);

}  // namespace winapi
