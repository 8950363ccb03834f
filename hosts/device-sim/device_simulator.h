// A simulated device on the loopback interface: an HTTP/1.0 server and its
// TLS twin (with a certificate made at start), answering each request from
// handlers chosen by path, and SOAP requests by their action. It records
// every request it receives. Started on ephemeral ports; stopped (every
// thread joined, every socket closed) by Stop or the destructor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hosts/device-sim/sim_messages.h"

namespace device_sim {

struct SimulatorOptions {
    // Fixed port numbers; 0 takes an ephemeral port.
    std::uint16_t plainPort = 0;
    std::uint16_t tlsPort = 0;
    // Also listen on ::1, at the same port numbers as on 127.0.0.1.
    bool ipv6 = false;
    // What the TLS certificate is issued for.
    std::vector<std::string> certificateNames = {"localhost"};
    std::vector<std::string> certificateAddresses = {"127.0.0.1", "::1"};
};

class DeviceSimulator {
public:
    explicit DeviceSimulator(SimulatorOptions options = {});
    ~DeviceSimulator();
    DeviceSimulator(const DeviceSimulator&) = delete;
    DeviceSimulator& operator=(const DeviceSimulator&) = delete;

    bool Start();
    void Stop();

    std::uint16_t PlainPort() const;
    std::uint16_t TlsPort() const;
    const std::string& CertificatePem() const;

    // The handler of a path (without query); an unknown path answers 404.
    void Route(const std::string& path, Handler handler);
    // The handler of a SOAP action (the name after "#" in the SOAPAction
    // header) posted to "/Quorbel"; an unknown action answers a fault.
    void RouteSoap(const std::string& action, Handler handler);

    std::vector<Request> Requests() const;
    void ClearRequests();
    // Connections accepted so far, on either port.
    std::size_t ConnectionCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace device_sim
