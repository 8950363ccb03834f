// The host, path and time-outs of one device request, as they go to the
// HTTP client.
#pragma once

#include <cstdint>
#include <string>

namespace device {

// A time-out given as this value means the default.
inline constexpr std::uint64_t kDefaultTimeout = 0xFFFFFFFF;
inline constexpr std::uint64_t kDefaultConnectTimeoutMs = 3000;
inline constexpr std::uint64_t kDefaultIoTimeoutMs = 2000;

// Drops the brackets of a bracketed host text longer than two characters,
// gives the path a leading "/" ("/" when empty), and turns default
// time-outs into 3000 ms (connect) and 2000 ms (send and receive).
void NormalizeRequestTarget(std::u16string& host, std::string& path, std::uint64_t& ioTimeoutMs,
                            std::uint64_t& connectTimeoutMs);

}  // namespace device
