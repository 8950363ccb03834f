// The SNMP library (net-snmp) as this program uses it: initialised once per
// process with every configuration file, persistent state file and MIB
// module left unread (object identifiers are numeric), its log swallowed,
// and called only while the one process-wide lock is held.
#pragma once

#include <mutex>

namespace device::snmp {

// Holds the library's lock for its lifetime; the first one in the process
// initialises the library.
class SnmpLibraryLock {
public:
    SnmpLibraryLock();
    SnmpLibraryLock(const SnmpLibraryLock&) = delete;
    SnmpLibraryLock& operator=(const SnmpLibraryLock&) = delete;

private:
    std::lock_guard<std::mutex> guard_;
};

}  // namespace device::snmp
