/*
 * Forwards the resolver interface to the sockets layer, which must be started before Resolve is
 * called.
 */
#include "device/net/address_resolver.h"

namespace device {
namespace {

class SystemResolver final : public AddressResolver {
public:
    int Resolve(const char* host, PADDRINFOA* list) const override { return getaddrinfo(host, nullptr, nullptr, list); }
    void Free(PADDRINFOA list) const override { freeaddrinfo(list); }
};

}  // namespace

const AddressResolver& SystemAddressResolver() {
    // One stateless instance, created on first use, serves all callers.
    static const SystemResolver resolver;
    return resolver;
}

}  // namespace device
