// Where host names become address lists. Production resolves through the
// sockets layer's getaddrinfo; tests hand in a resolver of their own (a
// name with several addresses, repeats, IPv6 before IPv4).
#pragma once

#include "winapi/winsock.h"

namespace device {

class AddressResolver {
public:
    virtual ~AddressResolver() = default;
    // A getaddrinfo result code; the list, on success, is freed by Free.
    virtual int Resolve(const char* host, PADDRINFOA* list) const = 0;
    virtual void Free(PADDRINFOA list) const = 0;
};

// getaddrinfo with no service and no hints, and freeaddrinfo.
const AddressResolver& SystemAddressResolver();

}  // namespace device
