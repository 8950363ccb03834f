/*
 * Clears a user name from the library's global user list.
 */
#include "device/snmp/snmp_usm_users.h"

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

#include <cstring>
#include <vector>

namespace device::snmp {

void ForgetUsmUser(const std::string& userName) {
    std::vector<usmUser*> matching;
    for (usmUser* user = usm_get_userList(); user != nullptr; user = user->next) {
        if (user->name != nullptr && userName == user->name) matching.push_back(user);
    }
    // Removed in a second pass, because freeing an entry during the walk would destroy the `next`
    // pointer the walk needs.
    for (usmUser* user : matching) {
        usm_remove_user(user);
        usm_free_user(user);
    }
}

}  // namespace device::snmp
