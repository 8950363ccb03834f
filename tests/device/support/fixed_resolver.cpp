/*
 * Turns each configured address into its own getaddrinfo list and links these end to end, so order
 * and repeats survive.
 */
#include "tests/device/support/fixed_resolver.h"

namespace device_test {

int FixedResolver::Resolve(const char* host, PADDRINFOA* list) const {
    hosts_.push_back(host != nullptr ? host : "");
    ADDRINFOA* head = nullptr;
    ADDRINFOA** tail = &head;
    for (const std::string& address : addresses_) {
        ADDRINFOA hints{};
        // Numeric parsing only, so no name lookup can happen.
        hints.ai_flags = AI_NUMERICHOST;
        hints.ai_socktype = SOCK_STREAM;
        PADDRINFOA numeric = nullptr;
        int result = getaddrinfo(address.c_str(), nullptr, &hints, &numeric);
        if (result != 0) {
            // One bad address fails the whole answer, and the nodes gathered so far are released
            // first.
            Free(head);
            *list = nullptr;
            return result;
        }
        *tail = numeric;
        while (*tail != nullptr) tail = &(*tail)->ai_next;
    }
    *list = head;
    // An empty address list acts as an unknown host.
    return head != nullptr ? 0 : EAI_NONAME;
}

void FixedResolver::Free(PADDRINFOA list) const { freeaddrinfo(list); }

}  // namespace device_test
