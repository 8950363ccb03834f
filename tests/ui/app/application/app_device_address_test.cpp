#include <gtest/gtest.h>

#include <vector>

#include "device/link/wake_up_probe_time.h"
#include "tests/device/snmp/silent_udp_device.h"
#include "tests/ui/app/application/running_app.h"
#include "ui/app/config/app_config.h"
#include "ui/app/config/config_keys.h"
#include "ui/app/config/installed_options_store.h"
#include "ui/app/engine/models/port_forms.h"
#include "ui/app/toolkit/wide_text.h"
#include "winapi/port_monitors.h"

namespace {

using testing_support::RunningApp;

// Installed units and paper names already known, so that binding the
// application to a printer asks the device nothing but the wake-up probe.
void StoreKnownDeviceData(const char16_t* printer) {
    settings::InstallableOptions options;
    options.Set(settings::InstalledUnit::Known, 1);
    kestrum::WriteStoredInstalledOptions(printer, options);
    kestrum::RegistryConfig& config = kestrum::ApplicationConfig();
    config.SetPath(kestrum::PrinterConfigPath(kestrum::FromUtf16(printer)));
    config.Write(kestrum::kLastPaperNamesKey, wxString());
}

TEST_F(RunningApp, BindingToAPrinterTakesItsPortsAddressAndWakesTheDeviceOnce) {
    winapi::StandardTcpIpPort port;
    port.hostAddress = u"127.0.0.1";
    port.queue = u"print";
    port.portNumber = 9100;
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_127.0.0.1", port), 0u);
    testing_support::AddTestPrinter(u"Press", winapi::PrinterUserAccess::Full, u"config.dll", u"IP_127.0.0.1");
    StoreKnownDeviceData(u"Press");
    device_test::SilentUdpDevice device;

    kestrum::PrinterDriverApp& app = Start();
    app.Device().ports.snmp = device.Port();
    app.SetPrinterAndSettings(nullptr, nullptr, u"Press");
    EXPECT_EQ(app.PortName(), "IP_127.0.0.1");
    EXPECT_EQ(app.Device().host, u"127.0.0.1");
    EXPECT_EQ(app.Device().remoteQueue, u"print");
    EXPECT_EQ(app.Device().portKind, kestrum::kPortRawTcpIp);
    EXPECT_EQ(device.WaitForDatagrams(5, 5000), 5u);
    EXPECT_NE(device::WakeUpTime(), 0);

    app.SetPrinterAndSettings(nullptr, nullptr, u"Press");
    EXPECT_EQ(device.WaitForDatagrams(6, 200), 5u) << "once per process";
}

TEST_F(RunningApp, APortWithoutAnAddressLeavesTheLinkWithoutAHost) {
    testing_support::AddTestPrinter(u"Local", winapi::PrinterUserAccess::Full, u"config.dll", u"USB001");
    StoreKnownDeviceData(u"Local");
    kestrum::PrinterDriverApp& app = Start();
    app.Device().host = u"stale.example";
    app.SetPrinterAndSettings(nullptr, nullptr, u"Local");
    EXPECT_EQ(app.PortName(), "USB001");
    EXPECT_EQ(app.Device().host, u"");
    EXPECT_EQ(app.Device().portKind, kestrum::kPortUsb);
}

}  // namespace
