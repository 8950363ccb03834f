// The classification of the calling thread's last Windows Sockets error.
#pragma once

namespace device {

enum class SocketError {
    kNone = 0,
    kOther = 1,
    kMessageSize = 2,  // WSAEMSGSIZE
    kTimedOut = 3,     // WSAETIMEDOUT
    kWouldBlock = 4,   // WSAEWOULDBLOCK
    kInProgress = 5,   // WSAEINPROGRESS
};

SocketError LastSocketError();

}  // namespace device
