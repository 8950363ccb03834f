// When the wake-up probe was sent: once per process, whatever printer asked.
#pragma once

#include <cstdint>

namespace device {

// Seconds since the epoch; 0 until the probe is sent.
std::int64_t WakeUpTime();

// Sets the time and answers true for the first caller of the process only.
bool ClaimWakeUpTime(std::int64_t now);

}  // namespace device
