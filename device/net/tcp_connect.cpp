/*
 * Opens a TCP connection by starting a non-blocking connect to each usable address and taking the
 * first that succeeds. ConnectTcp wraps fixed answers into params, ConnectToHost resolves the
 * name, and ConnectToAddresses starts the connects and collects those still under way.
 * FirstConnected waits for these together, and Finish puts the winner back into blocking mode and
 * starts TLS. Once a socket has connected the choice is final: if its TLS fails, the result is
 * empty and the other addresses are not used.
 */
#include "device/net/tcp_connect.h"

#include <algorithm>
#include <vector>

#include "device/net/socket_error.h"
#include "device/net/socket_select.h"
#include "device/net/start_tls.h"
#include "settings/util/stopwatch.h"

namespace device {
namespace {

// The largest 32-bit signed value, about 24.8 days in milliseconds, which is also the longest wait
// SocketSelect allows.
constexpr std::uint64_t kLongestWaitMs = 0x7FFFFFFF;

// Picks the IPv4 or IPv6 class by the length alone, so the caller first checks with
// FamilyMatchesLength that family and length agree.
SharedSocket CreateSocket(const SocketAddressRecord& record, std::uint16_t port) {
    if (record.Length() == sizeof(SOCKADDR_IN)) return DwSocket4::Create(record.Length(), record.Address(), port);
    if (record.Length() == sizeof(SOCKADDR_IN6)) return DwSocket6::Create(record.Length(), record.Address(), port);
    return nullptr;
}

bool FamilyMatchesLength(const ADDRINFOA& entry) {
    return (entry.ai_family == AF_INET && entry.ai_addrlen == sizeof(SOCKADDR_IN)) ||
           (entry.ai_family == AF_INET6 && entry.ai_addrlen == sizeof(SOCKADDR_IN6));
}

// A connected socket back in blocking mode, with TLS when asked.
SharedSocket Finish(SharedSocket socket, const DwSocket::TcpSocketParams& params, const SocketAddressRecord& record) {
    // Must come before StartTls. The handshake waits inside the socket's blocking receive; on a
    // non-blocking socket each SSL_connect would return at once and its loop would spin.
    socket->SetNonBlocking(false);
    // The handshake gets the whole connect time-out again, not what the connect left of it: with
    // 5000 ms, connect and TLS together can take about 10 seconds.
    if (params.UseTls(record) && !StartTls(*socket, params.ConnectTimeoutMs(record), params.Peer(record))) {
        return nullptr;
    }
    return socket;
}

struct PendingConnect {
    SharedSocket socket;
    SocketAddressRecord record;
};

// A socket reported writable has connected only when its pending error
// is none.
bool Connected(const DwSocket& socket) {
    int error = 0;
    int length = sizeof error;
    return getsockopt(socket.Handle(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) == 0 &&
           error == 0;
}

bool Holds(const SocketList& list, const SharedSocket& socket) {
    return std::find(list.begin(), list.end(), socket) != list.end();
}

// The first pending connect that succeeds within the time. A connect the
// platform reports failed (exceptional, never writable) leaves the wait:
// a refused port fails at once instead of after the whole time-out. Each
// round settles at least one connect, so the rounds end.
SharedSocket FirstConnected(std::vector<PendingConnect>& pending, std::uint64_t waitMs,
                            const DwSocket::TcpSocketParams& params) {
    settings::Stopwatch stopwatch;
    stopwatch.Start();
    while (!pending.empty()) {
        const std::uint64_t elapsed = stopwatch.ElapsedMilliseconds();
        // Elapsed time equal to the limit still allows one last round with a wait of 0, so even a
        // limit of 0 polls the sockets once.
        if (elapsed > waitMs) return nullptr;
        const std::uint64_t left = waitMs - elapsed;
        // Splits milliseconds into seconds and microseconds: 2500 becomes 2 and 500000.
        const SocketWaitTime timeout{static_cast<std::int64_t>(left / 1000),
                                     static_cast<std::int64_t>((left % 1000) * 1000)};
        SocketList writable;
        for (const PendingConnect& connect : pending) writable.push_back(connect.socket);
        // Both lists start with every pending socket, and SocketSelect cuts each to its own ready
        // ones. A failed connect shows up only in the exception list, so without it a refusal
        // would go unnoticed until the time-out.
        SocketList failed = writable;
        if (SocketSelect(nullptr, &writable, &failed, timeout) != kSocketsReady) return nullptr;
        // When several connects finish in the same round, the one that comes first in the resolved
        // list wins.
        for (PendingConnect& connect : pending) {
            if (Holds(writable, connect.socket) && Connected(*connect.socket))
                return Finish(std::move(connect.socket), params, connect.record);
        }
        // Reached only when no writable socket had really connected, so each socket reported here
        // has failed. Left in, it would be reported again at once in the next round.
        std::erase_if(pending, [&](const PendingConnect& connect) {
            return Holds(writable, connect.socket) || Holds(failed, connect.socket);
        });
    }
    return nullptr;
}

}  // namespace

SharedSocket ConnectTcp(const std::string& host, std::uint16_t port, bool useTls, std::uint64_t connectTimeoutMs,
                        std::uint64_t ioTimeoutMs, const ConnectOptions& options) {
    // The host as the caller gave it becomes the TLS identity, so the certificate is checked
    // against that name and not against the address it resolved to.
    DwSocket::ConstantTcpSocketParams params(port, useTls, connectTimeoutMs, ioTimeoutMs,
                                             TlsPeer{host, options.trustFile});
    return ConnectToHost(host, params, options.resolver);
}

SharedSocket ConnectToHost(const std::string& host, const DwSocket::TcpSocketParams& params,
                           const AddressResolver* resolver) {
    auto list = std::make_shared<AddressInfoList>(host.c_str(), resolver);
    if (list->First() == nullptr) return nullptr;
    return ConnectToAddresses(list, params);
}

SharedSocket ConnectToAddresses(const SharedAddressInfoList& list, const DwSocket::TcpSocketParams& params) {
    const ADDRINFOA* first = list != nullptr ? list->First() : nullptr;
    if (first == nullptr || first->ai_addr == nullptr || first->ai_addrlen == 0) return nullptr;

    std::vector<PendingConnect> pending;
    std::vector<std::string> seen;
    std::uint64_t longestTimeoutMs = 0;
    for (const ADDRINFOA* entry = first; entry != nullptr; entry = entry->ai_next) {
        SocketAddressRecord record = SocketAddressRecord::FromAddressInfo(*entry);
        std::string text = SocketAddressText(record.Address(), record.Length());
        // Skips an address whose connect is already under way. One whose connect failed at once
        // was not put into seen, so a repeat of it is tried again.
        if (record.HasAddress() && !text.empty() && std::find(seen.begin(), seen.end(), text) != seen.end()) {
            continue;
        }
        if (!FamilyMatchesLength(*entry) || !IsUsableAddress(record.Address(), record.Length()) ||
            !params.AcceptAddress(record)) {
            continue;
        }
        SharedSocket socket = CreateSocket(record, params.Port(record));
        if (socket == nullptr || !socket->HasHandle()) continue;

        socket->SetIoTimeout(params.IoTimeoutMs(record));
        // One wait serves all pending connects, so it takes the longest time-out asked for.
        // Addresses answering 3000 and 5000 wait together for up to 5000 ms.
        longestTimeoutMs = std::max(longestTimeoutMs, params.ConnectTimeoutMs(record));
        // Lets connect return at once, so the walk can start the next address while this one is
        // still under way.
        socket->SetNonBlocking(true);
        if (connect(socket->Handle(), socket->Address(), socket->AddressLength()) == 0) {
            // An immediate success ends the walk, and the connects already pending are given up
            // with the vector.
            return Finish(std::move(socket), params, record);
        }
        SocketError error = LastSocketError();
        // These two errors mean that the connect goes on in the background. Any other gives up
        // this address only.
        if (error != SocketError::kWouldBlock && error != SocketError::kInProgress) continue;
        if (record.HasAddress() && !text.empty()) seen.push_back(text);
        pending.push_back({std::move(socket), record});
    }

    // With nothing pending this returns empty at once, without waiting.
    return FirstConnected(pending, std::min(longestTimeoutMs, kLongestWaitMs), params);
}

}  // namespace device
