/*
 * Opens a listening TCP socket on a free loopback port and, when asked, fills its queue with
 * connections that are not accepted here, so that a further connect stays pending. The port is
 * known before the filling starts, because the fillers connect to it.
 */
#include "tests/installer/network/loopback_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace installer_test {

namespace {

constexpr int kMostFillers = 16;
constexpr int kFillerWaitMs = 200;

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// A non-blocking connect; true when it completed within the wait.
bool ConnectFiller(std::uint16_t port, int& filler) {
    filler = ::socket(AF_INET, SOCK_STREAM, 0);
    ::fcntl(filler, F_SETFL, ::fcntl(filler, F_GETFL) | O_NONBLOCK);
    const sockaddr_in address = Loopback(port);
    if (::connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    // The connect is still under way; if the socket is not writable within the wait, the queue had
    // no room for it.
    pollfd ready{filler, POLLOUT, 0};
    return ::poll(&ready, 1, kFillerWaitMs) == 1 && (ready.revents & POLLOUT) != 0;
}

}  // namespace

LoopbackListener::LoopbackListener(bool fillQueue) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    ::listen(listener_, fillQueue ? 0 : 16);
    if (!fillQueue) return;
    // Even a backlog of 0 can let a connection in, so fillers are added until one does not
    // complete, or the limit is reached.
    for (int i = 0; i < kMostFillers && !queueFull_; ++i) {
        int filler = -1;
        queueFull_ = !ConnectFiller(port_, filler);
        // The filler that did not complete is kept as well, so the destructor closes every one.
        fillers_.push_back(filler);
    }
}

LoopbackListener::~LoopbackListener() {
    for (const int filler : fillers_) ::close(filler);
    ::close(listener_);
}

}  // namespace installer_test
