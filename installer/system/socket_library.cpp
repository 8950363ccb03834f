/*
 * Counts the users of Windows Sockets under one mutex, which stays held through WSAStartup and
 * WSACleanup, so no second user gets past a start still running.
 */
#include "installer/system/socket_library.h"

#include <cstdint>
#include <mutex>

#include "winapi/winsock.h"

namespace installer {

namespace {

struct SocketLibraryRefCount {
    std::mutex lock;
    std::uint64_t count = 0;
};

SocketLibraryRefCount& TheCount() {
    static SocketLibraryRefCount count;
    return count;
}

}  // namespace

void AcquireSocketLibrary() {
    SocketLibraryRefCount& users = TheCount();
    std::lock_guard lock(users.lock);
    if (users.count == 0) {
        // A failed start is not detected here: the socket calls then fail.
        WSADATA data{};
        WSAStartup(MAKEWORD(2, 0), &data);
    }
    ++users.count;
}

void ReleaseSocketLibrary() {
    SocketLibraryRefCount& users = TheCount();
    std::lock_guard lock(users.lock);
    // A release without a matching acquire is ignored, so the unsigned count cannot wrap below
    // zero.
    if (users.count == 0) return;
    if (--users.count == 0) WSACleanup();
}

}  // namespace installer
