/*
 * Copies a stored value's type, bytes and length out to a caller, who may leave out the buffer to
 * ask for the size alone.
 */
#include "registry/registry_value_out.h"

#include <algorithm>

#include "winapi/kernel.h"

namespace winapi {

LSTATUS CopyRegistryValueOut(const store::StoreValue& value, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    const auto length = static_cast<DWORD>(value.data.size());
    if (type != nullptr) *type = value.type;
    // With 10 bytes stored and room for 4, the size becomes 10 and no data is copied, though the
    // type is already set.
    if (data != nullptr && *dataSize < length) {
        *dataSize = length;
        return ERROR_MORE_DATA;
    }
    if (data != nullptr) std::ranges::copy(value.data, data);
    if (dataSize != nullptr) *dataSize = length;
    return ERROR_SUCCESS;
}

}  // namespace winapi
