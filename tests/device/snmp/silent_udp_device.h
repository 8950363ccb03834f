// Test support: a device that receives SNMP datagrams on a loopback port
// and never answers; it counts what arrives.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>

namespace device_test {

class SilentUdpDevice {
public:
    SilentUdpDevice();
    ~SilentUdpDevice();
    SilentUdpDevice(const SilentUdpDevice&) = delete;
    SilentUdpDevice& operator=(const SilentUdpDevice&) = delete;

    std::uint16_t Port() const { return port_; }
    std::size_t Datagrams() const { return datagrams_.load(); }
    // Waits up to `ms` for at least `count` datagrams; the count then.
    std::size_t WaitForDatagrams(std::size_t count, int ms) const;

private:
    void Receive();

    int socket_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> running_{true};
    std::atomic<std::size_t> datagrams_{0};
    std::thread thread_;
};

}  // namespace device_test
