// Conversions between the neutral address of the native socket calls and
// the POSIX socket address. Only for the native translation units.
#pragma once

#include <sys/socket.h>

#include "native_sockets.h"

namespace winsock_native {

int PosixFamily(Family family);

// False for a family other than IPv4 and IPv6.
bool ToPosixAddress(const Address& address, sockaddr_storage& storage, socklen_t& length);
Address FromPosixAddress(const sockaddr* address, socklen_t length);

}  // namespace winsock_native
