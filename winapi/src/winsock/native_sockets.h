// The POSIX socket calls behind the Windows Sockets layer, in a vocabulary
// of their own: the POSIX headers and the Windows one use the same names
// with other values, so they never meet in one translation unit. Failures
// return -1 (or false) and leave errno's value in `error`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace winsock_native {

enum class Family { kUnspecified, kInet, kInet6, kOther };
enum class SocketType { kAny, kStream, kDatagram, kRaw, kOther };
enum class ShutdownDirection { kReceive, kSend, kBoth };
enum class TimeoutOption { kReceive, kSend };
enum class FlagOption { kReuseAddress, kKeepAlive };

struct Address {
    Family family = Family::kUnspecified;
    std::uint16_t portNetworkOrder = 0;
    std::uint8_t bytes[16] = {};  // the first 4 for kInet
    std::uint32_t flowInfo = 0;
    std::uint32_t scopeId = 0;
};

int OpenSocket(Family family, SocketType type, int protocol, int& error);
int CloseSocket(int fd, int& error);
int ShutdownSocket(int fd, ShutdownDirection direction, int& error);
int ConnectSocket(int fd, const Address& address, int& error);

// MSG_NOSIGNAL on every send; `timedOut` tells a blocking socket's
// time-out from a non-blocking socket's "not yet".
long SendBytes(int fd, const void* buffer, std::size_t length, int& error, bool& timedOut);
long ReceiveBytes(int fd, void* buffer, std::size_t length, int& error, bool& timedOut);

int SetTimeout(int fd, TimeoutOption option, std::uint32_t milliseconds, int& error);
int SetFlag(int fd, FlagOption option, bool on, int& error);
int PendingError(int fd, int& pending, int& error);
int SetNonBlocking(int fd, bool on, int& error);
int BytesAvailable(int fd, std::uint32_t& count, int& error);

struct PollEntry {
    int fd = -1;  // negative: ignored
    bool wantRead = false;
    bool wantWrite = false;
    bool wantPriority = false;
    bool readable = false;
    bool writable = false;
    bool priority = false;
    bool failed = false;
    bool hungUp = false;
    bool invalid = false;
};

int PollSockets(std::vector<PollEntry>& entries, int timeoutMs, int& error);

enum class ResolveError {
    kNone,
    kAgain,
    kBadFlags,
    kFail,
    kFamily,
    kMemory,
    kNoName,
    kService,
    kSocketType,
    kSystem,  // errno in `error`
};

struct ResolveHints {
    bool given = false;
    bool passive = false;
    bool canonicalName = false;
    bool numericHost = false;
    bool numericService = false;
    Family family = Family::kUnspecified;
    SocketType type = SocketType::kAny;
    int protocol = 0;
};

struct ResolvedEntry {
    Address address;
    SocketType type = SocketType::kAny;
    int protocol = 0;
    std::string canonicalName;
    bool hasCanonicalName = false;
};

ResolveError Resolve(const char* node, const char* service, const ResolveHints& hints,
                     std::vector<ResolvedEntry>& entries, int& error);

struct NameInfoFlags {
    bool noFullyQualified = false;
    bool numericHost = false;
    bool nameRequired = false;
    bool numericService = false;
    bool datagram = false;
};

ResolveError NameInfo(const Address& address, char* host, std::size_t hostLength, char* service,
                      std::size_t serviceLength, const NameInfoFlags& flags, int& error);

}  // namespace winsock_native
