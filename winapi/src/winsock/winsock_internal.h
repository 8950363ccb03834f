// Shared pieces of the Windows Sockets functions: the start-up check, the
// error translation and the address conversion between the Windows and the
// neutral forms.
#pragma once

#include "native_sockets.h"
#include "winapi/winsock.h"

namespace winsock_internal {

// False, with WSANOTINITIALISED as the last error, while no WSAStartup is
// outstanding.
bool Started();

// Sets the last error and returns SOCKET_ERROR.
int Fail(int wsaError);
int FailFromErrno(int errnoValue);

int WsaErrorFromErrno(int errnoValue);
int WsaErrorFromResolve(winsock_native::ResolveError error, int errnoValue);

// A socket handle as the descriptor it stands for; -1 when it cannot be one.
int Descriptor(SOCKET s);

// False when the length or family is not that of an IPv4 or IPv6 address.
bool ToNeutralAddress(const SOCKADDR* address, int length, winsock_native::Address& neutral);
// The Windows form of a neutral address, and its length (0 for none).
int FromNeutralAddress(const winsock_native::Address& neutral, SOCKADDR_STORAGE& storage);

}  // namespace winsock_internal
