// The time-out and retries of an SNMP operation. Right after the wake-up
// probe a device may still be waking: operations started within 8 s of it
// get fewer retries, so that they all give up about 9.4 to 10.2 s after the
// probe; later ones get the full 7 retries again.
#pragma once

#include <cstdint>

namespace device {

struct SnmpSessionTiming {
    std::uint32_t timeoutHundredths;  // per attempt, in 1/100 s
    std::uint32_t retries;
};

// `wakeUpTime` and `now` in seconds since the epoch; a wake-up time of 0
// means that no probe was sent.
SnmpSessionTiming ChooseSessionTiming(std::uint64_t batchCount, bool quick, std::int64_t wakeUpTime, std::int64_t now);

}  // namespace device
