// Test support: a page test whose printer is the device simulator on
// loopback (HTTP and HTTPS, its certificate trusted), answering SNMP as
// `deviceAnswers` says; `frame` holds the page and is destroyed first.
#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cstdint>
#include <memory>
#include <string>

#include "device/link/device_contact_records.h"
#include "hosts/device-sim/device_simulator.h"
#include "tests/device/support/temporary_file.h"
#include "tests/ui/pages/page_fixture.h"

namespace testing_support {

class SimulatedDevicePageFixture : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        ASSERT_TRUE(simulator.Start());
        trust = std::make_unique<device_test::TemporaryFile>(simulator.CertificatePem());
        device::DeviceLink& link = app->Device();
        link.host = u"127.0.0.1";
        link.ports = {simulator.PlainPort(), simulator.TlsPort()};
        link.tlsTrustFile = trust->path();
        link.snmpInteger = [this](const std::string&, std::int32_t& value) {
            value = 1;
            return deviceAnswers;
        };
        device::RecordDeviceContact(link.host, true);
    }
    void TearDown() override {
        if (frame != nullptr) frame->Destroy();
        Settle();
        simulator.Stop();
        PageFixture::TearDown();
    }

    device_sim::DeviceSimulator simulator;
    std::unique_ptr<device_test::TemporaryFile> trust;
    bool deviceAnswers = true;
    wxFrame* frame = nullptr;
};

}  // namespace testing_support
