// Waiting for several sockets at once, with the meaning of a select over
// read, write and exception sets: a socket whose connect failed is never
// reported writable, only exceptional.
#pragma once

#include <cstdint>
#include <vector>

#include "device/net/dw_socket.h"

namespace device {

using SocketList = std::vector<SharedSocket>;

struct SocketWaitTime {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;
};

// The largest number of sockets one list can watch.
inline constexpr std::size_t kMaxSelectSockets = 64;

enum SocketSelectResult : int {
    kSocketsReady = 0,
    kSelectTimedOut = 1,
    kSelectFailed = 2,
};

// Watches the sockets with a handle in each given list (duplicates once, at
// most kMaxSelectSockets per list) until one is ready or the time is up.
// When some are ready, each given list keeps only its ready sockets;
// otherwise every given list is emptied.
int SocketSelect(SocketList* readList, SocketList* writeList, SocketList* exceptList, const SocketWaitTime& timeout);

}  // namespace device
