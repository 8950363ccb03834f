/*
 * Checks that users of the sockets library are counted: the first one starts it and the last one
 * cleans it up. Whether it runs is found out by trying to make a socket.
 */
#include "installer/system/socket_library.h"

#include <gtest/gtest.h>

#include "winapi/winsock.h"

namespace {

// Whether the sockets library is started: a socket can be made.
bool SocketsStarted() {
    const SOCKET probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe == INVALID_SOCKET) return false;
    closesocket(probe);
    return true;
}

TEST(SocketLibraryRefCount, TheFirstUserStartsTheLibraryAndTheLastCleansItUp) {
    ASSERT_FALSE(SocketsStarted());
    EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);
    installer::AcquireSocketLibrary();
    EXPECT_TRUE(SocketsStarted());
    {
        // This second user leaves while the first remains, so the library must survive the scope.
        const installer::SocketLibraryReference socketObject;
        EXPECT_TRUE(SocketsStarted());
    }
    EXPECT_TRUE(SocketsStarted());
    installer::ReleaseSocketLibrary();
    EXPECT_FALSE(SocketsStarted());
    // A release without a matching user must do no harm.
    installer::ReleaseSocketLibrary();
    EXPECT_FALSE(SocketsStarted());
}

}  // namespace
