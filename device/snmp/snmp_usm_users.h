// The library keeps the keys it localised for a version-3 user per engine
// for the whole process and reuses them, whatever passwords a later session
// brings. Forgetting the user after each session makes every session
// derive its keys from its own passwords.
#pragma once

#include <string>

namespace device::snmp {

// Removes every user of that name from the library's user list. Needs the
// library's lock.
void ForgetUsmUser(const std::string& userName);

}  // namespace device::snmp
