/*
 * Keeps one process-wide atomic time that can be set once.
 */
#include "device/link/wake_up_probe_time.h"

#include <atomic>

namespace device {
namespace {

std::atomic<std::int64_t>& Stored() {
    static std::atomic<std::int64_t> time{0};
    return time;
}

}  // namespace

std::int64_t WakeUpTime() { return Stored().load(); }

bool ClaimWakeUpTime(std::int64_t now) {
    std::int64_t unset = 0;
    // A time of 0 is stored as 1, since 0 means unclaimed.
    return Stored().compare_exchange_strong(unset, now == 0 ? 1 : now);
}

}  // namespace device
