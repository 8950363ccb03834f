#include "device/net/network_libraries.h"

#include <openssl/ssl.h>

#include "settings/util/critical_section_once.h"
#include "winapi/kernel.h"
#include "winapi/winsock.h"

namespace device {
namespace {

CRITICAL_SECTION g_countLock{};
volatile LONG g_countLockState = 0;
std::uint64_t g_users = 0;

class CountLock {
public:
    CountLock() : section_(settings::InitCriticalSectionOnce(g_countLock, g_countLockState)) {
        EnterCriticalSection(&section_);
    }
    ~CountLock() { LeaveCriticalSection(&section_); }
    CountLock(const CountLock&) = delete;
    CountLock& operator=(const CountLock&) = delete;

private:
    CRITICAL_SECTION& section_;
};

}  // namespace

void AcquireNetworkLibraries() {
    CountLock lock;
    if (g_users == 0) {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 0), &data);
        OPENSSL_init_ssl(0, nullptr);
    }
    ++g_users;
}

// OpenSSL 3 releases its global state itself when the process ends, and
// must not be cleaned up earlier: another user in the process may still
// need it.
void ReleaseNetworkLibraries() {
    CountLock lock;
    if (g_users == 0) return;
    if (--g_users == 0) WSACleanup();
}

std::uint64_t NetworkLibraryUsers() {
    CountLock lock;
    return g_users;
}

}  // namespace device
