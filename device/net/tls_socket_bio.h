// An OpenSSL BIO over a Windows Sockets handle, so that TLS traffic goes
// through the same send and receive calls as plain traffic (never raising
// SIGPIPE). A time-out or "not yet" is reported as a retry; the handle is
// not closed with the BIO.
#pragma once

#include "winapi/winsock.h"

struct bio_st;

namespace device {

// Null when the BIO cannot be made.
bio_st* NewSocketBio(SOCKET handle);

}  // namespace device
