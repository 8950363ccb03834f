/*
 * Turns the calling thread's last Windows Sockets error into a SocketError, with kOther for codes
 * that have no case. Call it straight after the failed call, before another socket call can
 * replace the code.
 */
#include "device/net/socket_error.h"

#include "winapi/winsock.h"

namespace device {

SocketError LastSocketError() {
    switch (WSAGetLastError()) {
    case 0: return SocketError::kNone;
    case WSAEMSGSIZE: return SocketError::kMessageSize;
    case WSAETIMEDOUT: return SocketError::kTimedOut;
    case WSAEWOULDBLOCK: return SocketError::kWouldBlock;
    case WSAEINPROGRESS: return SocketError::kInProgress;
    default: return SocketError::kOther;
    }
}

}  // namespace device
