// The resolved addresses of one host, shared by the connect walk. While it
// exists it holds one network-library reference.
#pragma once

#include <memory>

#include "device/net/address_resolver.h"
#include "winapi/winsock.h"

namespace device {

class AddressInfoList {
public:
    // Resolves `host` with the resolver (the system's when null) and leaves
    // its result code as the thread's last socket error.
    AddressInfoList(const char* host, const AddressResolver* resolver);
    ~AddressInfoList();
    AddressInfoList(const AddressInfoList&) = delete;
    AddressInfoList& operator=(const AddressInfoList&) = delete;

    // The first entry in resolution order; null when nothing was resolved.
    const ADDRINFOA* First() const noexcept { return list_; }

private:
    const AddressResolver& resolver_;
    PADDRINFOA list_ = nullptr;
};

using SharedAddressInfoList = std::shared_ptr<AddressInfoList>;

}  // namespace device
