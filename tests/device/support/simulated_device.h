// Test support: a started simulated device with a trust file for its
// certificate, and device links that reach it on its ports. It brings a
// machine root of its own, so that what a link remembers of the device in
// the user's configuration starts empty and goes with it.
#pragma once

#include <memory>
#include <string>

#include "device/link/device_contact_records.h"
#include "device/link/device_link.h"
#include "hosts/device-sim/device_simulator.h"
#include "tests/device/support/temporary_file.h"
#include "tests/winapi/store_test_root.h"

namespace device_test {

class SimulatedDevice {
public:
    explicit SimulatedDevice(device_sim::SimulatorOptions options = {}) : simulator_(std::move(options)) {
        started_ = simulator_.Start();
        trust_ = std::make_unique<TemporaryFile>(simulator_.CertificatePem());
    }

    bool Started() const { return started_; }
    device_sim::DeviceSimulator& Simulator() { return simulator_; }

    // A link to the device at `host`, reachable over SNMP, with a clean
    // contact record.
    device::DeviceLink Link(const std::u16string& host = u"127.0.0.1") {
        device::DeviceLink link;
        link.host = host;
        link.ports = {simulator_.PlainPort(), simulator_.TlsPort()};
        link.tlsTrustFile = trust_->path();
        link.snmpInteger = [](const std::string&, std::int32_t& value) {
            value = 1;
            return true;
        };
        device::RecordDeviceContact(host, true);
        return link;
    }

    const std::string& TrustFile() const { return trust_->path(); }

private:
    testing_support::TemporaryMachineRoot root_;
    device_sim::DeviceSimulator simulator_;
    std::unique_ptr<TemporaryFile> trust_;
    bool started_ = false;
};

}  // namespace device_test
