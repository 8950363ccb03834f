// Test support for the Options page: a printer whose port leads to the SNMP
// test agent on loopback, the application embedded with its main dialog in
// a host's page, and the page's controls by name.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "device/link/device_contact_records.h"
#include "tests/device/snmp/snmp_device.h"
#include "tests/device/support/fake_wall_clock.h"
#include "tests/ui/app/application/running_app.h"
#include "ui/app/config/installed_options_store.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/options/options_panel.h"
#include "winapi/port_monitors.h"

namespace testing_support {

// The application keeps a printer's administration answer for the
// process, so a printer the user may only use has a name of its own.
inline constexpr char16_t kOptionsPrinter[] = u"Finisher";
inline constexpr char16_t kUseOnlyOptionsPrinter[] = u"Finisher Use Only";

class OptionsPageFixture : public RunningApp {
protected:
    // Binds the application to the printer; the device answers or not,
    // and the user has the given access to the printer.
    void Embed(bool deviceAnswers = true, winapi::PrinterUserAccess access = winapi::PrinterUserAccess::Full,
               std::uint8_t readOnly = 0) {
        ASSERT_TRUE(agent.Started());
        winapi::StandardTcpIpPort port;
        port.hostAddress = u"127.0.0.1";
        ASSERT_EQ(winapi::SetStandardTcpIpPort(u"IP_127.0.0.1", port), 0u);
        printerName = access == winapi::PrinterUserAccess::Full ? kOptionsPrinter : kUseOnlyOptionsPrinter;
        AddTestPrinter(printerName, access, u"config.dll", u"IP_127.0.0.1");
        settings::InstallableOptions known;
        known.Set(settings::InstalledUnit::Known, 1);
        kestrum::WriteStoredInstalledOptions(printerName, known);
        if (!deviceAnswers) {
            // The failed contact closes the gate for a while of the wall
            // clock; the clock stands still so that a slow run stays inside.
            clock.emplace(kFrozenWallClockMs);
            agent.Link().SendWakeUpProbe(device::kIdentityOid);
        }
        host.emplace();
        app = &Start();
        app->Device().ports.snmp = agent.Agent().Port();
        device::RecordDeviceContact(u"127.0.0.1", deviceAnswers);
        app->SetPrinterAndSettings(nullptr, nullptr, printerName);
        ASSERT_TRUE(app->CreateMainDialog(host->Page(), readOnly));
        dialog = kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog());
        ASSERT_NE(dialog, nullptr);
    }

    // Makes the Options page current; null when it cannot be.
    kestrum::OptionsPanel* ShowOptions() {
        kestrum::PageEntry* row = dialog->FindPageEntry("OptionsPanel");
        if (row == nullptr || !dialog->SelectPage(*row)) return nullptr;
        return kestrum::ObjectAs<kestrum::OptionsPanel>(row->page);
    }
    void ShowFirstPage() { dialog->SelectPage(dialog->Pages().front()); }

    template <class Control>
    Control* Find(const wxString& name) const {
        wxWindow* page = dialog->FindPageEntry("OptionsPanel")->page;
        return static_cast<Control*>(kestrum::FindWindowByNameAndClass(page, name, wxCLASSINFO(Control)));
    }

    std::size_t Sent() const { return host->ChangedPages().size(); }
    const settings::InstallableOptions& Installed() const { return app->InstalledOptions(); }

    static constexpr std::int64_t kFrozenWallClockMs = 1'700'000'000'000;
    std::optional<device_test::FakeWallClock> clock;
    device_test::SnmpDevice agent;
    const char16_t* printerName = kOptionsPrinter;
    kestrum::PrinterDriverApp* app = nullptr;
    kestrum::MainDialog* dialog = nullptr;
};

}  // namespace testing_support
