// Readiness of several sockets over poll(2).
#include <poll.h>

#include <cerrno>

#include "native_sockets.h"

namespace winsock_native {

// Returns the number of sockets with something to report, 0 when the time runs out, or -1 with
// `error` set. On -1, an interrupted wait included, the entries keep their old results.
int PollSockets(std::vector<PollEntry>& entries, int timeoutMs, int& error) {
    std::vector<pollfd> fds(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PollEntry& entry = entries[i];
        fds[i].fd = entry.fd;
        fds[i].events = static_cast<short>((entry.wantRead ? POLLIN : 0) | (entry.wantWrite ? POLLOUT : 0) |
                                           (entry.wantPriority ? POLLPRI : 0));
    }
    // Every negative time-out becomes -1, which waits without limit.
    int result = ::poll(fds.data(), static_cast<nfds_t>(fds.size()), timeoutMs < 0 ? -1 : timeoutMs);
    if (result < 0) {
        error = errno;
        return -1;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        short revents = fds[i].revents;
        PollEntry& entry = entries[i];
        entry.readable = (revents & POLLIN) != 0;
        entry.writable = (revents & POLLOUT) != 0;
        entry.priority = (revents & POLLPRI) != 0;
        // Errors, hang-ups and invalid descriptors are reported by poll even when not asked for,
        // so an entry with no wishes can still be counted.
        entry.failed = (revents & POLLERR) != 0;
        entry.hungUp = (revents & POLLHUP) != 0;
        entry.invalid = (revents & POLLNVAL) != 0;
    }
    return result;
}

}  // namespace winsock_native
