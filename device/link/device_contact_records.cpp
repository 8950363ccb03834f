/*
 * Keeps the time of the last failure per host, in one process-wide map behind a mutex. Success
 * removes the entry, so a host without one may be contacted.
 */
#include "device/link/device_contact_records.h"

#include <map>
#include <mutex>

#include "device/link/device_clock.h"

namespace device {
namespace {

struct FailureMap {
    std::mutex lock;
    std::map<std::u16string, std::int64_t> lastFailure;
};

FailureMap& Failures() {
    static FailureMap map;
    return map;
}

}  // namespace

void RecordDeviceContact(const std::u16string& host, bool ok) {
    FailureMap& failures = Failures();
    // Read before the lock is taken, so the replaceable clock does not run while the mutex is
    // held.
    std::int64_t now = ok ? 0 : DeviceWallClockMs();
    std::lock_guard guard(failures.lock);
    if (ok) {
        failures.lastFailure.erase(host);
    } else {
        failures.lastFailure[host] = now;
    }
}

bool DeviceContactAllowed(const std::u16string& host) {
    FailureMap& failures = Failures();
    std::int64_t now = DeviceWallClockMs();
    std::lock_guard guard(failures.lock);
    auto found = failures.lastFailure.find(host);
    // The delay must be exceeded: when exactly kContactRetryDelayMs has passed, the host is still
    // refused.
    return found == failures.lastFailure.end() || now - found->second > kContactRetryDelayMs;
}

std::optional<std::int64_t> LastDeviceFailure(const std::u16string& host) {
    FailureMap& failures = Failures();
    std::lock_guard guard(failures.lock);
    auto found = failures.lastFailure.find(host);
    if (found == failures.lastFailure.end()) return std::nullopt;
    return found->second;
}

}  // namespace device
