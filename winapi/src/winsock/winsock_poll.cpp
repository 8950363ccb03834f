// WSAPoll of winsock.h over poll().
#include <vector>

#include "winsock_internal.h"

// Waits for events on a set of sockets by copying the caller's array into native poll entries,
// polling once and writing the results back. Array positions match throughout, so entry i answers
// fdArray[i]. When the poll fails, the caller's revents are left untouched.
int WSAPoll(LPWSAPOLLFD fdArray, ULONG fds, INT timeout) {
    if (!winsock_internal::Started()) return SOCKET_ERROR;
    if (fdArray == nullptr && fds > 0) return winsock_internal::Fail(WSAEFAULT);
    std::vector<winsock_native::PollEntry> entries(fds);
    for (ULONG i = 0; i < fds; ++i) {
        const WSAPOLLFD& item = fdArray[i];
        winsock_native::PollEntry& entry = entries[i];
        // A handle that cannot be a descriptor becomes -1, which the native poll ignores.
        entry.fd = winsock_internal::Descriptor(item.fd);
        entry.wantRead = (item.events & (POLLRDNORM | POLLRDBAND)) != 0;
        entry.wantWrite = (item.events & (POLLWRNORM | POLLWRBAND)) != 0;
        entry.wantPriority = (item.events & POLLPRI) != 0;
    }
    int error = 0;
    int result = winsock_native::PollSockets(entries, timeout, error);
    if (result < 0) return winsock_internal::FailFromErrno(error);
    for (ULONG i = 0; i < fds; ++i) {
        const winsock_native::PollEntry& entry = entries[i];
        SHORT revents = 0;
        if (entry.readable) revents |= POLLRDNORM;
        if (entry.writable) revents |= POLLWRNORM;
        if (entry.priority) revents |= POLLPRI;
        if (entry.failed) revents |= POLLERR;
        if (entry.hungUp) revents |= POLLHUP;
        if (entry.invalid) revents |= POLLNVAL;
        // Assigned for every item, so bits from an earlier call are cleared on sockets with no
        // events.
        fdArray[i].revents = revents;
    }
    return result;
}
