// Name resolution and address texts.
#include <cstdlib>
#include <cstring>
#include <new>

#include "winsock_internal.h"

using winsock_internal::Started;

namespace {

// Resolves names into lists of ADDRINFOA and turns addresses back into host and service texts.
// Requests are first put into the neutral form, then passed to the native resolver, and the
// outcome is translated into one code that is both returned and stored as the last error. A
// resolved list is built from separately allocated entries linked through ai_next, and the caller
// hands it back to freeaddrinfo. Both look-up functions need a prior WSAStartup.
winsock_native::ResolveHints NeutralHints(const ADDRINFOA* hints) {
    winsock_native::ResolveHints neutral;
    if (hints == nullptr) return neutral;
    neutral.given = true;
    neutral.passive = (hints->ai_flags & AI_PASSIVE) != 0;
    neutral.canonicalName = (hints->ai_flags & AI_CANONNAME) != 0;
    neutral.numericHost = (hints->ai_flags & AI_NUMERICHOST) != 0;
    neutral.numericService = (hints->ai_flags & AI_NUMERICSERV) != 0;
    switch (hints->ai_family) {
    case AF_UNSPEC: neutral.family = winsock_native::Family::kUnspecified; break;
    case AF_INET: neutral.family = winsock_native::Family::kInet; break;
    case AF_INET6: neutral.family = winsock_native::Family::kInet6; break;
    default: neutral.family = winsock_native::Family::kOther; break;
    }
    switch (hints->ai_socktype) {
    case 0: neutral.type = winsock_native::SocketType::kAny; break;
    case SOCK_STREAM: neutral.type = winsock_native::SocketType::kStream; break;
    case SOCK_DGRAM: neutral.type = winsock_native::SocketType::kDatagram; break;
    case SOCK_RAW: neutral.type = winsock_native::SocketType::kRaw; break;
    default: neutral.type = winsock_native::SocketType::kOther; break;
    }
    neutral.protocol = hints->ai_protocol;
    return neutral;
}

// Types without a Windows counterpart here become 0, the value that stands for any type in the
// hints.
int WindowsType(winsock_native::SocketType type) {
    switch (type) {
    case winsock_native::SocketType::kStream: return SOCK_STREAM;
    case winsock_native::SocketType::kDatagram: return SOCK_DGRAM;
    case winsock_native::SocketType::kRaw: return SOCK_RAW;
    default: return 0;
    }
}

// One block per entry: the entry, its address and its canonical name.
ADDRINFOA* NewEntry(const winsock_native::ResolvedEntry& resolved) {
    SOCKADDR_STORAGE storage;
    // The length is 16 for IPv4 and 28 for IPv6; it bounds the copy below and becomes ai_addrlen.
    int length = winsock_internal::FromNeutralAddress(resolved.address, storage);
    // One more byte for the terminating null: "host" needs 5.
    std::size_t nameSize = resolved.hasCanonicalName ? resolved.canonicalName.size() + 1 : 0;
    // The address always gets room for a full SOCKADDR_STORAGE, so the name starts at the same
    // offset for both families.
    std::size_t size = sizeof(ADDRINFOA) + sizeof(SOCKADDR_STORAGE) + nameSize;
    // calloc leaves ai_next, ai_flags and ai_canonname zero. The null ai_next ends the list at the
    // newest entry, and ai_canonname stays null when there is no name.
    auto* block = static_cast<unsigned char*>(std::calloc(1, size));
    if (block == nullptr) return nullptr;
    auto* entry = reinterpret_cast<ADDRINFOA*>(block);
    auto* address = reinterpret_cast<SOCKADDR*>(block + sizeof(ADDRINFOA));
    std::memcpy(address, &storage, static_cast<std::size_t>(length));
    entry->ai_family = resolved.address.family == winsock_native::Family::kInet ? AF_INET : AF_INET6;
    entry->ai_socktype = WindowsType(resolved.type);
    entry->ai_protocol = resolved.protocol;
    entry->ai_addrlen = static_cast<SIZE_T>(length);
    entry->ai_addr = address;
    if (resolved.hasCanonicalName) {
        entry->ai_canonname = reinterpret_cast<char*>(block + sizeof(ADDRINFOA) + sizeof(SOCKADDR_STORAGE));
        std::memcpy(entry->ai_canonname, resolved.canonicalName.c_str(), nameSize);
    }
    return entry;
}

}  // namespace

// The result pointer is cleared before the look-up, so after a failed look-up the caller finds
// null and not an old list.
int getaddrinfo(LPCSTR nodeName, LPCSTR serviceName, const ADDRINFOA* hints, PADDRINFOA* result) {
    if (!Started()) return WSANOTINITIALISED;
    if (result == nullptr) {
        WSASetLastError(WSAEINVAL);
        return WSAEINVAL;
    }
    *result = nullptr;
    std::vector<winsock_native::ResolvedEntry> resolved;
    int error = 0;
    winsock_native::ResolveError outcome =
        winsock_native::Resolve(nodeName, serviceName, NeutralHints(hints), resolved, error);
    int code = winsock_internal::WsaErrorFromResolve(outcome, error);
    // Success with nothing found is reported as EAI_NONAME, so a return of 0 guarantees at least
    // one entry in the list.
    if (code == 0 && resolved.empty()) code = EAI_NONAME;
    ADDRINFOA* head = nullptr;
    // Points at the link to fill next: first head, then the ai_next of the last entry. Entries so
    // keep the resolver's order without a special case for the first.
    ADDRINFOA** tail = &head;
    for (std::size_t i = 0; code == 0 && i < resolved.size(); ++i) {
        ADDRINFOA* entry = NewEntry(resolved[i]);
        if (entry == nullptr) {
            // Frees the entries already linked; clearing head then makes the caller receive null
            // and not a freed list.
            freeaddrinfo(head);
            head = nullptr;
            code = EAI_MEMORY;
            break;
        }
        *tail = entry;
        tail = &entry->ai_next;
    }
    *result = head;
    // Runs on success too, where it resets the last error to 0.
    WSASetLastError(code);
    return code;
}

// Accepts null as an empty list. One free per entry also releases its address and canonical name,
// since they lie in the same block; pointers to them must not be used afterwards.
void freeaddrinfo(PADDRINFOA addressInfo) {
    while (addressInfo != nullptr) {
        // Read before the free, because the link is part of the block being released.
        ADDRINFOA* next = addressInfo->ai_next;
        std::free(addressInfo);
        addressInfo = next;
    }
}

// Either host or service may be null when the caller wants just the other text, but not both.
int getnameinfo(const SOCKADDR* address, int addressLength, char* host, DWORD hostLength, char* service,
                DWORD serviceLength, int flags) {
    if (!Started()) return WSANOTINITIALISED;
    winsock_native::Address neutral;
    int code = 0;
    if (address == nullptr || (host == nullptr && service == nullptr)) {
        code = address == nullptr ? WSAEFAULT : EAI_NONAME;
    } else if (!winsock_internal::ToNeutralAddress(address, addressLength, neutral)) {
        // Tells a short buffer from an unusable family. A length of 8 gives WSAEFAULT; AF_INET6
        // with a length of 16 passes this size test and gives EAI_FAMILY.
        code = addressLength < static_cast<int>(sizeof(SOCKADDR_IN)) ? WSAEFAULT : EAI_FAMILY;
    } else {
        winsock_native::NameInfoFlags neutralFlags;
        neutralFlags.noFullyQualified = (flags & NI_NOFQDN) != 0;
        neutralFlags.numericHost = (flags & NI_NUMERICHOST) != 0;
        neutralFlags.nameRequired = (flags & NI_NAMEREQD) != 0;
        neutralFlags.numericService = (flags & NI_NUMERICSERV) != 0;
        neutralFlags.datagram = (flags & NI_DGRAM) != 0;
        int error = 0;
        // A null buffer is passed with length 0 whatever length the caller gave, so the two cannot
        // contradict each other.
        auto outcome = winsock_native::NameInfo(neutral, host, host != nullptr ? hostLength : 0, service,
                                                service != nullptr ? serviceLength : 0, neutralFlags, error);
        code = winsock_internal::WsaErrorFromResolve(outcome, error);
    }
    WSASetLastError(code);
    return code;
}
