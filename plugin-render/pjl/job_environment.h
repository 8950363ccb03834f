// What a job takes from the machine it is rendered on: the UTC clock, the
// C library's random numbers and the name of the user who prints. Tests
// put fixed sources in place of the system's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ostrak {

// The fields of the system time that the job id uses; the month counts
// 1 to 12.
struct UtcTime {
    std::uint16_t month;
    std::uint16_t day;
    std::uint16_t hour;
    std::uint16_t minute;
    std::uint16_t second;
    std::uint16_t milliseconds;
};

inline constexpr std::size_t kUserNameCapacity = 129;

struct JobEnvironment {
    UtcTime (*utcNow)();
    // As rand(), from a generator seeded once per process with the
    // calendar time in seconds.
    int (*random)();
    // The user's logon name as a buffer of kUserNameCapacity characters
    // takes it; nothing when it cannot be had or does not fit.
    std::optional<std::u16string> (*userName)();
};

JobEnvironment SystemJobEnvironment();

// The sources in use: the system's unless a test replaced them.
const JobEnvironment& CurrentJobEnvironment();
void SetJobEnvironment(const JobEnvironment& environment);

}  // namespace ostrak
