/*
 * Waits on up to three socket lists by turning them into one WSAPoll call per round. WatchSet
 * merges the lists into one entry per handle, each with the roles asked for and the readiness
 * found by the last poll. SocketSelect polls until an entry is ready or a fixed deadline passes,
 * and only then cuts the caller's lists down or empties them. The entries live through all rounds,
 * because a failed connect seen in one round changes what the next round asks for.
 */
#include "device/net/socket_select.h"

#include <algorithm>
#include <limits>

#include "winapi/kernel.h"

namespace device {
namespace {

struct Watched {
    SOCKET handle = INVALID_SOCKET;
    bool read = false;
    bool write = false;
    bool except = false;
    bool writeFailed = false;  // a failed connect: never writable again
    bool readReady = false;
    bool writeReady = false;
    bool exceptReady = false;
};

class WatchSet {
public:
    // The limit counts distinct handles per role, so null sockets, sockets without a handle and
    // duplicates use up none of it. Of 70 distinct sockets the first 64 get the role; the other 6
    // are never marked ready for it, and Keep removes them.
    void Add(const SocketList* list, bool Watched::*role) {
        if (list == nullptr) return;
        std::size_t added = 0;
        for (const SharedSocket& socket : *list) {
            if (added == kMaxSelectSockets) break;
            if (socket == nullptr || !socket->HasHandle()) continue;
            Watched& entry = Find(socket->Handle());
            if (entry.*role) continue;
            entry.*role = true;
            ++added;
        }
    }

    // One poll; true when something is ready.
    bool PollOnce(int timeoutMs, bool& failed) {
        std::vector<WSAPOLLFD> fds;
        for (const Watched& entry : watched_) {
            SHORT events =
                static_cast<SHORT>((entry.read ? POLLRDNORM : 0) |
                                   (entry.write && !entry.writeFailed ? POLLWRNORM : 0) | (entry.except ? POLLPRI : 0));
            // An entry with nothing to ask keeps its place with an invalid handle, which WSAPoll
            // skips. Leaving it out would shift the indexes that tie fds to watched_ below.
            fds.push_back({events != 0 ? entry.handle : INVALID_SOCKET, events, 0});
        }
        if (WSAPoll(fds.data(), static_cast<ULONG>(fds.size()), timeoutMs) == SOCKET_ERROR) {
            failed = true;
            return false;
        }
        bool ready = false;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // Classify stands first so that it runs for every entry. The other way round, the
            // first ready socket would short-circuit the rest and leave their flags stale.
            ready = Classify(watched_[i], fds[i].revents) || ready;
        }
        return ready;
    }

    bool HasActive() const {
        return std::any_of(watched_.begin(), watched_.end(),
                           [](const Watched& e) { return e.read || e.except || (e.write && !e.writeFailed); });
    }

    // Goes by the flags of the last poll, so it belongs after a PollOnce that returned true.
    // Copies of one socket share an entry and are kept or removed together.
    void Keep(SocketList* list, bool Watched::*ready) const {
        if (list == nullptr) return;
        std::erase_if(*list, [&](const SharedSocket& socket) {
            if (socket == nullptr || !socket->HasHandle()) return true;
            const Watched* entry = Lookup(socket->Handle());
            return entry == nullptr || !(entry->*ready);
        });
    }

private:
    // An error or hang-up cancels writability even when the poll also reports it. A refused
    // connect watched for write and exception that comes back as POLLWRNORM with POLLERR gives
    // writeReady false and exceptReady true.
    static bool Classify(Watched& entry, SHORT revents) {
        bool broken = (revents & (POLLERR | POLLHUP)) != 0;
        entry.readReady = entry.read && (revents & (POLLRDNORM | POLLHUP | POLLERR)) != 0;
        entry.writeReady = entry.write && !entry.writeFailed && (revents & POLLWRNORM) != 0 && !broken;
        entry.exceptReady = entry.except && (revents & (POLLPRI | POLLERR)) != 0;
        // Remembered for later rounds: without it, a failed socket watched only for writing would
        // make each poll return at once with nothing ready, and the loop would spin until the
        // deadline.
        if (entry.write && broken) entry.writeFailed = true;
        return entry.readReady || entry.writeReady || entry.exceptReady;
    }

    // The reference holds only until the next call that adds an entry, since push_back may move
    // the vector.
    Watched& Find(SOCKET handle) {
        for (Watched& entry : watched_) {
            if (entry.handle == handle) return entry;
        }
        watched_.push_back({});
        watched_.back().handle = handle;
        return watched_.back();
    }

    const Watched* Lookup(SOCKET handle) const {
        for (const Watched& entry : watched_) {
            if (entry.handle == handle) return &entry;
        }
        return nullptr;
    }

    std::vector<Watched> watched_;
};

// Microseconds round up so that a short wait does not become none: 1 gives 1 ms and 1500 gives 2
// ms. A negative part means no wait, and the cap keeps the result within the int that WSAPoll
// takes.
std::uint64_t TimeoutMs(const SocketWaitTime& timeout) {
    if (timeout.seconds < 0 || timeout.microseconds < 0) return 0;
    std::uint64_t ms = static_cast<std::uint64_t>(timeout.seconds) * 1000 +
                       (static_cast<std::uint64_t>(timeout.microseconds) + 999) / 1000;
    return std::min<std::uint64_t>(ms, std::numeric_limits<int>::max());
}

void ClearAll(SocketList* readList, SocketList* writeList, SocketList* exceptList) {
    for (SocketList* list : {readList, writeList, exceptList}) {
        if (list != nullptr) list->clear();
    }
}

}  // namespace

int SocketSelect(SocketList* readList, SocketList* writeList, SocketList* exceptList, const SocketWaitTime& timeout) {
    WatchSet set;
    set.Add(readList, &Watched::read);
    set.Add(writeList, &Watched::write);
    set.Add(exceptList, &Watched::except);

    // Fixed once, so rounds that find nothing ready do not lengthen the wait.
    const std::uint64_t deadline = GetTickCount64() + TimeoutMs(timeout);
    for (;;) {
        std::uint64_t now = GetTickCount64();
        int remaining = now < deadline ? static_cast<int>(deadline - now) : 0;
        // With nothing left to watch, the time passes as in a select over
        // sockets that never become ready.
        if (!set.HasActive()) {
            if (remaining > 0) Sleep(static_cast<DWORD>(remaining));
            ClearAll(readList, writeList, exceptList);
            return kSelectTimedOut;
        }
        bool failed = false;
        if (set.PollOnce(remaining, failed)) {
            set.Keep(readList, &Watched::readReady);
            set.Keep(writeList, &Watched::writeReady);
            set.Keep(exceptList, &Watched::exceptReady);
            return kSocketsReady;
        }
        if (failed) {
            ClearAll(readList, writeList, exceptList);
            return kSelectFailed;
        }
        // The time left was taken before the poll, so giving up always follows a poll that did not
        // wait. A 500 ms poll that runs out goes round once more with 0 before the time-out is
        // returned.
        if (remaining == 0) {
            ClearAll(readList, writeList, exceptList);
            return kSelectTimedOut;
        }
    }
}

}  // namespace device
