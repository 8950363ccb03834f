// Start-up and clean-up of Windows Sockets, and its last error.
#include <atomic>
#include <cstring>

#include "winapi/kernel.h"
#include "winsock_internal.h"

namespace {

// Keeps a process-wide count of outstanding start-ups, which Started checks for the other socket
// functions. Successful WSAStartup calls raise it and WSACleanup lowers it, so each start-up needs
// its own clean-up. The count is atomic, so threads may do both at once.
std::atomic<long> g_startups{0};

constexpr WORD kHighestVersion = MAKEWORD(2, 2);

// The major version is the low byte: 0x0101 (1.1) is returned as is, while 0x0003 (3.0) and 0x0302
// (2.3) become 2.2.
WORD SupportedVersion(WORD requested) {
    BYTE major = static_cast<BYTE>(requested & 0xFF);
    BYTE minor = static_cast<BYTE>(requested >> 8);
    if (major > 2 || (major == 2 && minor > 2)) return kHighestVersion;
    return requested;
}

void Describe(WORD version, LPWSADATA data) {
    std::memset(data, 0, sizeof *data);
    data->wVersion = version;
    data->wHighVersion = kHighestVersion;
    std::strcpy(data->szDescription, "WinSock 2.0");
    std::strcpy(data->szSystemStatus, "Running");
}

}  // namespace

// Errors are returned directly, and before counting, so a failed call needs no WSACleanup.
int WSAStartup(WORD versionRequested, LPWSADATA data) {
    BYTE major = static_cast<BYTE>(versionRequested & 0xFF);
    if (major < 1) return WSAVERNOTSUPPORTED;
    if (data == nullptr) return WSAEFAULT;
    Describe(SupportedVersion(versionRequested), data);
    g_startups.fetch_add(1);
    return 0;
}

int WSACleanup() {
    long count = g_startups.load();
    // A failed exchange reloads count, so racing clean-ups cannot take it below zero.
    while (count > 0 && !g_startups.compare_exchange_weak(count, count - 1)) {
    }
    if (count <= 0) return winsock_internal::Fail(WSANOTINITIALISED);
    return 0;
}

int WSAGetLastError() { return static_cast<int>(GetLastError()); }

void WSASetLastError(int error) { SetLastError(static_cast<DWORD>(error)); }

namespace winsock_internal {

bool Started() {
    if (g_startups.load() > 0) return true;
    WSASetLastError(WSANOTINITIALISED);
    return false;
}

}  // namespace winsock_internal
