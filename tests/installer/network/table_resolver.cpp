/*
 * Answers host and reverse look-ups from two maps in memory. Resolve has getaddrinfo turn each
 * numeric address of a host into a record and links the results into one list, which goes back
 * through Free. NameOf works the other way, from a socket address to its text and on to a name.
 */
#include "tests/installer/network/table_resolver.h"

#include <cstring>

#include "device/net/socket_address.h"

namespace installer_test {

int TableResolver::Resolve(const char* host, PADDRINFOA* list) const {
    *list = nullptr;
    const auto found = addresses_.find(host != nullptr ? host : "");
    if (found == addresses_.end()) return EAI_NONAME;
    // Points at the link to fill next, which keeps the table's order and its repeats.
    PADDRINFOA* tail = list;
    for (const std::string& address : found->second) {
        ADDRINFOA hints{};
        // Text that is no numeric address then fails instead of going to a name server.
        hints.ai_flags = AI_NUMERICHOST;
        hints.ai_socktype = SOCK_STREAM;
        if (const int result = getaddrinfo(address.c_str(), nullptr, &hints, tail)) {
            Free(*list);
            *list = nullptr;
            return result;
        }
        while (*tail != nullptr) tail = &(*tail)->ai_next;
    }
    return 0;
}

void TableResolver::Free(PADDRINFOA list) const {
    if (list != nullptr) freeaddrinfo(list);
}

// The numeric text, as the sockets layer gives it without a name.
int TableResolver::NameOf(const SOCKADDR* address, int length, char* host, DWORD hostLength, int) const {
    const std::string numeric = device::SocketAddressText(address, static_cast<std::uint64_t>(length));
    const auto found = names_.find(numeric);
    const std::string& name = found != names_.end() ? found->second : numeric;
    // The closing null has to fit too: a name of 4 characters needs a hostLength of 5.
    if (name.size() >= hostLength) return EAI_FAIL;
    std::memcpy(host, name.c_str(), name.size() + 1);
    return 0;
}

}  // namespace installer_test
