// The driver job id that the job ticket opens with: 12 upper-case
// hexadecimal digits of six bytes (AC DE 48 and three random bytes), then
// the UTC time stamp in 14 digits.
#pragma once

#include <string>

#include "plugin-render/pjl/job_environment.h"

namespace ostrak {

inline constexpr std::size_t kDriverJobIdLength = 26;

// Each random byte is rand() modulo 255. The stamp is month, day, hour,
// minute, second (two digits each) and milliseconds (four), with the month
// one past the calendar's: January writes 02 and December 13, as the
// device reads it.
std::string MakeDriverJobId(const JobEnvironment& environment);

}  // namespace ostrak
