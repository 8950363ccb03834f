/*
 * Resolves a host on construction and owns the resulting list until destruction.
 */
#include "device/net/address_info_list.h"

#include "device/net/network_libraries.h"

namespace device {

AddressInfoList::AddressInfoList(const char* host, const AddressResolver* resolver)
    : resolver_(resolver != nullptr ? *resolver : SystemAddressResolver()) {
    AcquireNetworkLibraries();
    int result = resolver_.Resolve(host, &list_);
    if (result != 0 && list_ != nullptr) {
        resolver_.Free(list_);
        list_ = nullptr;
    }
    // Set last, so that freeing a list cannot overwrite the code; a success sets 0.
    WSASetLastError(result);
}

AddressInfoList::~AddressInfoList() {
    if (list_ != nullptr) resolver_.Free(list_);
    ReleaseNetworkLibraries();
}

}  // namespace device
