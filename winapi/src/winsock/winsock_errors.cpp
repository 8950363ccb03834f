// The WSA error codes of winsock_internal.h, from errno and from a failed name look-up.
#include <cerrno>

#include "last_error_result.h"
#include "winsock_internal.h"

namespace winsock_internal {

// Translates native failures into the codes Windows callers expect and records them as the last
// error. Errno values go through one table, which the look-up translation also uses for system
// errors. The socket calls end in Fail or FailFromErrno, while the name functions take the
// translated code and return it themselves.
int WsaErrorFromErrno(int errnoValue) {
    switch (errnoValue) {
    case EINTR: return WSAEINTR;
    case EBADF: return WSAENOTSOCK;
    case EACCES:
    case EPERM: return WSAEACCES;
    case EFAULT: return WSAEFAULT;
    case EINVAL: return WSAEINVAL;
    case EMFILE:
    case ENFILE: return WSAEMFILE;
    // On Windows a non-blocking connect that is still under way reports WSAEWOULDBLOCK, so
    // EINPROGRESS joins EAGAIN here.
    case EAGAIN:
    case EINPROGRESS: return WSAEWOULDBLOCK;
    case EALREADY: return WSAEALREADY;
    case ENOTSOCK: return WSAENOTSOCK;
    case EDESTADDRREQ: return WSAEDESTADDRREQ;
    case EMSGSIZE: return WSAEMSGSIZE;
    case EPROTOTYPE: return WSAEPROTOTYPE;
    case ENOPROTOOPT: return WSAENOPROTOOPT;
    case EPROTONOSUPPORT: return WSAEPROTONOSUPPORT;
    case ESOCKTNOSUPPORT: return WSAESOCKTNOSUPPORT;
    case EOPNOTSUPP: return WSAEOPNOTSUPP;
    case EAFNOSUPPORT: return WSAEAFNOSUPPORT;
    case EADDRINUSE: return WSAEADDRINUSE;
    case EADDRNOTAVAIL: return WSAEADDRNOTAVAIL;
    case ENETDOWN: return WSAENETDOWN;
    case ENETUNREACH: return WSAENETUNREACH;
    case ECONNABORTED: return WSAECONNABORTED;
    case ECONNRESET:
    // Writing to a connection that can no longer be written to gives EPIPE, which Windows callers
    // see as a reset.
    case EPIPE: return WSAECONNRESET;
    case ENOBUFS:
    case ENOMEM: return WSAENOBUFS;
    case EISCONN: return WSAEISCONN;
    case ENOTCONN: return WSAENOTCONN;
    case ESHUTDOWN: return WSAESHUTDOWN;
    case ETIMEDOUT: return WSAETIMEDOUT;
    case ECONNREFUSED: return WSAECONNREFUSED;
    case EHOSTUNREACH:
    case EHOSTDOWN: return WSAEHOSTUNREACH;
    // Zero also lands here, so a caller for whom 0 means "no error" must test for it before
    // calling.
    default: return WSAEINVAL;
    }
}

int WsaErrorFromResolve(winsock_native::ResolveError error, int errnoValue) {
    using winsock_native::ResolveError;
    switch (error) {
    case ResolveError::kNone: return 0;
    case ResolveError::kAgain: return EAI_AGAIN;
    case ResolveError::kBadFlags: return EAI_BADFLAGS;
    case ResolveError::kFail: return EAI_FAIL;
    case ResolveError::kFamily: return EAI_FAMILY;
    case ResolveError::kMemory: return EAI_MEMORY;
    case ResolveError::kNoName: return EAI_NONAME;
    case ResolveError::kService: return EAI_SERVICE;
    case ResolveError::kSocketType: return EAI_SOCKTYPE;
    // The one outcome for which errnoValue is read.
    case ResolveError::kSystem: return WsaErrorFromErrno(errnoValue);
    }
    return EAI_FAIL;
}

// The constant SOCKET_ERROR result lets callers set the error and return in one statement.
int Fail(int wsaError) { return winapi::FailWith(static_cast<DWORD>(wsaError), SOCKET_ERROR); }

int FailFromErrno(int errnoValue) { return Fail(WsaErrorFromErrno(errnoValue)); }

}  // namespace winsock_internal
