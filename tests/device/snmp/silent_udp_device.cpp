/*
 * Counts the UDP datagrams that reach a loopback port and sends nothing back. The constructor
 * binds the socket before it starts the receiving thread, so the port is known by the time a test
 * asks for it. The destructor clears the flag, joins the thread and only then closes the socket
 * the thread was using.
 */
#include "tests/device/snmp/silent_udp_device.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace device_test {

SilentUdpDevice::SilentUdpDevice() {
    socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, so the system picks a free one and getsockname reads it back; on
    // failure port_ stays 0.
    if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port_ = ntohs(address.sin_port);
    }
    thread_ = std::thread(&SilentUdpDevice::Receive, this);
}

SilentUdpDevice::~SilentUdpDevice() {
    running_ = false;
    thread_.join();
    if (socket_ >= 0) ::close(socket_);
}

void SilentUdpDevice::Receive() {
    char buffer[65536];
    while (running_) {
        pollfd incoming{socket_, POLLIN, 0};
        // The 20 ms limit lets the loop notice a cleared running_ flag. An empty datagram counts
        // too, as recv then returns 0.
        if (::poll(&incoming, 1, 20) > 0 && ::recv(socket_, buffer, sizeof buffer, 0) >= 0) ++datagrams_;
    }
}

std::size_t SilentUdpDevice::WaitForDatagrams(std::size_t count, int ms) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (datagrams_.load() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return datagrams_.load();
}

}  // namespace device_test
