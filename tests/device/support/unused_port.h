// Test support: a loopback TCP port that nobody listens on (it was free a
// moment ago), for connections that must be refused.
#pragma once

#include <cstdint>

namespace device_test {

std::uint16_t UnusedLoopbackPort();

}  // namespace device_test
