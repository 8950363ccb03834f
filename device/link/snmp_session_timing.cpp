/*
 * Picks time-out and retries by the first case that fits: quick, then large batches, then the time
 * since the probe.
 */
#include "device/link/snmp_session_timing.h"

namespace device {

SnmpSessionTiming ChooseSessionTiming(std::uint64_t batchCount, bool quick, std::int64_t wakeUpTime, std::int64_t now) {
    if (quick) return {1, 0};
    if (batchCount > 2) return {400, 3};
    if (wakeUpTime == 0) return {120, 7};
    std::int64_t sinceProbe = now - wakeUpTime;
    if (sinceProbe < 0) sinceProbe = 0;
    if (sinceProbe >= 8) return {120, 7};
    // At 3 s, (920 - 300) / 120 gives 5 retries.
    return {120, static_cast<std::uint32_t>((920 - 100 * sinceProbe) / 120)};
}

}  // namespace device
