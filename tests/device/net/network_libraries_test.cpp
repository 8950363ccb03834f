#include "device/net/network_libraries.h"

#include <gtest/gtest.h>

#include "winapi/winsock.h"

namespace {

bool SocketsLayerUp() {
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET) return false;
    closesocket(s);
    return true;
}

// One WSAStartup for the first user and one WSACleanup for the last: an
// extra WSACleanup from outside takes the layer down at once.
TEST(NetworkLibraries, StartTheSocketsLayerOnceAndStopItOnce) {
    ASSERT_FALSE(SocketsLayerUp());
    for (int i = 0; i < 3; ++i) device::AcquireNetworkLibraries();
    EXPECT_EQ(device::NetworkLibraryUsers(), 3u);
    EXPECT_TRUE(SocketsLayerUp());

    ASSERT_EQ(WSACleanup(), 0);
    EXPECT_FALSE(SocketsLayerUp());
    EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);
    WSADATA data;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);

    device::ReleaseNetworkLibraries();
    device::ReleaseNetworkLibraries();
    EXPECT_TRUE(SocketsLayerUp());
    device::ReleaseNetworkLibraries();
    EXPECT_EQ(device::NetworkLibraryUsers(), 0u);
    EXPECT_FALSE(SocketsLayerUp());
}

}  // namespace
