// The process-wide reference count of the users of Windows Sockets and the
// TLS library: the first user starts both, the last one stops Windows
// Sockets again. Every socket object and every resolved address list holds
// one reference for its lifetime; the embedded application holds one while
// it runs, so the libraries stay up between its requests.
#pragma once

#include <cstdint>

namespace device {

void AcquireNetworkLibraries();
void ReleaseNetworkLibraries();

// The current number of references.
std::uint64_t NetworkLibraryUsers();

}  // namespace device
