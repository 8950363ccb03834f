// Test support: a resolver that answers every host with the same numeric
// addresses in the given order, repeats included.
#pragma once

#include <string>
#include <vector>

#include "device/net/address_resolver.h"

namespace device_test {

class FixedResolver final : public device::AddressResolver {
public:
    explicit FixedResolver(std::vector<std::string> addresses) : addresses_(std::move(addresses)) {}

    int Resolve(const char* host, PADDRINFOA* list) const override;
    void Free(PADDRINFOA list) const override;

    // The hosts asked for, in order.
    const std::vector<std::string>& Hosts() const { return hosts_; }

private:
    std::vector<std::string> addresses_;
    mutable std::vector<std::string> hosts_;
};

}  // namespace device_test
