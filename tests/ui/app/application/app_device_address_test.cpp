/*
 * Checks what binding the application to a printer does to its device link: the port's host, queue
 * and kind are taken over, and the wake-up probe goes out once per process. The device is a UDP
 * socket that never answers, so the tests count datagrams to see what was asked. Port and printer
 * have to exist before the binding, and the link's SNMP port has to point at the socket before it
 * too, since binding already sends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "device/link/device_contact_records.h"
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
    // An empty value is enough: a stored empty list counts as a list, so no fetch follows.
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

    // The same binding again. The wait is for a sixth datagram that must not come, so the count
    // stays at the five of the first probe.
    app.SetPrinterAndSettings(nullptr, nullptr, u"Press");
    EXPECT_EQ(device.WaitForDatagrams(6, 200), 5u) << "once per process";
}

// What an opening could not learn from a device that does not answer is
// stored as known: the next opening, in a process that remembers no
// failure, asks it nothing.
TEST_F(RunningApp, AnOpeningAsksADeviceThatDidNotAnswerNothingMore) {
    winapi::StandardTcpIpPort port;
    port.hostAddress = u"127.0.0.1";
    ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_127.0.0.1", port), 0u);
    testing_support::AddTestPrinter(u"Press", winapi::PrinterUserAccess::Full, u"config.dll", u"IP_127.0.0.1");
    device_test::SilentUdpDevice device;
    kestrum::PrinterDriverApp& app = Start();
    app.Device().ports.snmp = device.Port();
    app.Device().host = u"127.0.0.1";
    // Spends the probe of this process now, so that its datagrams are in the baseline count and
    // the bindings below add none.
    app.Device().SendWakeUpProbe(device::kIdentityOid);
    const std::size_t probe = device.WaitForDatagrams(5, 5000);
    // A failure just before: the first opening gives up on the device at
    // once instead of after its time-outs.
    device::RecordDeviceContact(u"127.0.0.1", false);
    app.SetPrinterAndSettings(nullptr, nullptr, u"Press");
    // Asks for the curves as well, so that this list too is stored after the failed fetch.
    app.GetToneCurves();
    const std::optional<settings::InstallableOptions> stored = kestrum::ReadStoredInstalledOptions(u"Press");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((*stored)[settings::InstalledUnit::Known], 1);

    kestrum::ShutDownOwnFramework(wxCLASSINFO(kestrum::PrinterDriverApp));
    // Wipes out the recorded failure. If the second opening is silent now, that is due to the
    // stored values and not to a device believed to be off.
    device::RecordDeviceContact(u"127.0.0.1", true);
    kestrum::PrinterDriverApp& again = Start();
    again.Device().ports.snmp = device.Port();
    again.SetPrinterAndSettings(nullptr, nullptr, u"Press");
    again.GetToneCurves();
    // Waits for one datagram more than the baseline.
    EXPECT_EQ(device.WaitForDatagrams(probe + 1, 300), probe) << "the device was asked again";
}

TEST_F(RunningApp, APortWithoutAnAddressLeavesTheLinkWithoutAHost) {
    testing_support::AddTestPrinter(u"Local", winapi::PrinterUserAccess::Full, u"config.dll", u"USB001");
    StoreKnownDeviceData(u"Local");
    kestrum::PrinterDriverApp& app = Start();
    // A host left from before must be cleared by the binding, not kept because the new port has
    // none.
    app.Device().host = u"stale.example";
    app.SetPrinterAndSettings(nullptr, nullptr, u"Local");
    EXPECT_EQ(app.PortName(), "USB001");
    EXPECT_EQ(app.Device().host, u"");
    EXPECT_EQ(app.Device().portKind, kestrum::kPortUsb);
}

}  // namespace
