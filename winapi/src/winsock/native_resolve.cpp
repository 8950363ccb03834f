// Name resolution and address texts over getaddrinfo(3) and getnameinfo(3).
#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>

#include "native_address.h"
#include "native_sockets.h"

namespace winsock_native {
namespace {

// Call it right after the library function: the default case, which covers EAI_SYSTEM, reads
// errno. In the other cases `error` is left as it was.
ResolveError NeutralResolveError(int code, int& error) {
    switch (code) {
    case 0: return ResolveError::kNone;
    case EAI_AGAIN: return ResolveError::kAgain;
    case EAI_BADFLAGS: return ResolveError::kBadFlags;
    case EAI_FAIL: return ResolveError::kFail;
    case EAI_FAMILY: return ResolveError::kFamily;
    case EAI_MEMORY: return ResolveError::kMemory;
    case EAI_NONAME:
    case EAI_NODATA:
    case EAI_ADDRFAMILY: return ResolveError::kNoName;
    case EAI_SERVICE: return ResolveError::kService;
    case EAI_SOCKTYPE: return ResolveError::kSocketType;
    // A caller's buffer that is too small for getnameinfo is reported as a lack of memory.
    case EAI_OVERFLOW: return ResolveError::kMemory;
    default: error = errno; return ResolveError::kSystem;
    }
}

// Zero is the value for "no particular type" and maps to kAny, while an unknown type becomes
// kOther.
SocketType NeutralType(int posixType) {
    switch (posixType) {
    case SOCK_STREAM: return SocketType::kStream;
    case SOCK_DGRAM: return SocketType::kDatagram;
    case SOCK_RAW: return SocketType::kRaw;
    case 0: return SocketType::kAny;
    default: return SocketType::kOther;
    }
}

// A type other than stream or datagram becomes 0, which lets getaddrinfo return entries of any
// type. A family with no POSIX value would put -1 here, so Resolve rejects it first.
addrinfo PosixHints(const ResolveHints& hints) {
    addrinfo posix{};
    posix.ai_flags = (hints.passive ? AI_PASSIVE : 0) | (hints.canonicalName ? AI_CANONNAME : 0) |
                     (hints.numericHost ? AI_NUMERICHOST : 0) | (hints.numericService ? AI_NUMERICSERV : 0);
    posix.ai_family = PosixFamily(hints.family);
    posix.ai_socktype = hints.type == SocketType::kStream     ? SOCK_STREAM
                        : hints.type == SocketType::kDatagram ? SOCK_DGRAM
                                                              : 0;
    posix.ai_protocol = hints.protocol;
    return posix;
}

}  // namespace

ResolveError Resolve(const char* node, const char* service, const ResolveHints& hints,
                     std::vector<ResolvedEntry>& entries, int& error) {
    // Emptied before the first check, so a failed call never leaves entries from an earlier one.
    entries.clear();
    if (hints.given && PosixFamily(hints.family) < 0) return ResolveError::kFamily;
    addrinfo posixHints = PosixHints(hints);
    addrinfo* list = nullptr;
    // Without given hints a null pointer is passed and getaddrinfo applies its own defaults; the
    // converted hints are then unused.
    int code = ::getaddrinfo(node, service, hints.given ? &posixHints : nullptr, &list);
    // A failed call yields no list, so there is nothing to free on this path.
    if (code != 0) return NeutralResolveError(code, error);
    for (const addrinfo* item = list; item != nullptr; item = item->ai_next) {
        ResolvedEntry entry;
        entry.address = FromPosixAddress(item->ai_addr, item->ai_addrlen);
        // Only IPv4 and IPv6 results are passed on. If all are skipped, the call still succeeds
        // with no entries.
        if (entry.address.family != Family::kInet && entry.address.family != Family::kInet6) continue;
        entry.type = NeutralType(item->ai_socktype);
        entry.protocol = item->ai_protocol;
        // getaddrinfo puts the canonical name on the first item only, so the flag tells the entry
        // that has one from those that don't.
        if (item->ai_canonname != nullptr) {
            // The text is copied, as the list that holds it is freed after the loop.
            entry.canonicalName = item->ai_canonname;
            entry.hasCanonicalName = true;
        }
        entries.push_back(std::move(entry));
    }
    ::freeaddrinfo(list);
    return ResolveError::kNone;
}

// Turns the address into a POSIX one and lets getnameinfo write straight into the caller's
// buffers. A family other than IPv4 and IPv6 fails before that, leaving both buffers untouched.
ResolveError NameInfo(const Address& address, char* host, std::size_t hostLength, char* service,
                      std::size_t serviceLength, const NameInfoFlags& flags, int& error) {
    sockaddr_storage storage;
    socklen_t length = 0;
    if (!ToPosixAddress(address, storage, length)) return ResolveError::kFamily;
    int posixFlags = (flags.noFullyQualified ? NI_NOFQDN : 0) | (flags.numericHost ? NI_NUMERICHOST : 0) |
                     (flags.nameRequired ? NI_NAMEREQD : 0) | (flags.numericService ? NI_NUMERICSERV : 0) |
                     (flags.datagram ? NI_DGRAM : 0);
    int code =
        ::getnameinfo(reinterpret_cast<const sockaddr*>(&storage), length, host, static_cast<socklen_t>(hostLength),
                      service, static_cast<socklen_t>(serviceLength), posixFlags);
    // Nothing may come between the call and this line that could change errno.
    return NeutralResolveError(code, error);
}

}  // namespace winsock_native
