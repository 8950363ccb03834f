// Test support: a resolver that answers from tables: each host its numeric
// addresses in the given order (repeats included), each numeric address
// its reverse-look-up name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "installer/network/host_lookup.h"

namespace installer_test {

using HostAddresses = std::map<std::string, std::vector<std::string>>;
using ReverseNames = std::map<std::string, std::string>;

class TableResolver final : public installer::HostResolver {
public:
    explicit TableResolver(HostAddresses addresses, ReverseNames names = {})
        : addresses_(std::move(addresses)), names_(std::move(names)) {}

    int Resolve(const char* host, PADDRINFOA* list) const override;
    void Free(PADDRINFOA list) const override;
    int NameOf(const SOCKADDR* address, int length, char* host, DWORD hostLength, int flags) const override;

private:
    HostAddresses addresses_;
    ReverseNames names_;
};

}  // namespace installer_test
