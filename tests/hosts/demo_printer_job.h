// Test support: a job printed with a settings record on the demo printer,
// through the simulated PostScript driver and the rendering plug-in as
// this build made them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hosts/demo/settings_devmode.h"
#include "hosts/ps-driver/job/job_envelope.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "settings/record/core_data.h"
#include "tests/hosts/built_demo_printer.h"

namespace testing_support {

// The job of the record on the installed printer, its PJL envelope parsed.
inline std::optional<psdriver::JobEnvelope> PrintJobOn(const demo::InstalledPrinter& printer,
                                                       const settings::CoreData& record, const char16_t* document,
                                                       int pages) {
    psdriver::SessionOptions options;
    options.printerName = printer.printerName;
    options.pluginPath = printer.pluginPath.u16string();
    psdriver::PsDriverSession session(options);
    std::optional<psdriver::DevmodeBuffer> devmode = demo::SettingsDevmode(printer.printerName, record);
    EXPECT_TRUE(devmode);
    if (!devmode) return std::nullopt;
    EXPECT_TRUE(SUCCEEDED(session.Load()) && SUCCEEDED(session.PrepareDevmode(&*devmode)) &&
                SUCCEEDED(session.Enable()));
    EXPECT_TRUE(session.PrintDocument(document, pages));
    const std::string job = session.Spool().Text();
    session.Disable();
    std::string error;
    std::optional<psdriver::JobEnvelope> envelope = psdriver::ParseJobEnvelope(job, error);
    EXPECT_TRUE(envelope) << error;
    return envelope;
}

// The job's PostScript; with the rundll32 stand-in in the system folder
// the tab sheets are printed by children, else on threads.
inline std::string PrintOnDemoPrinter(const settings::CoreData& record, const char16_t* document, int pages,
                                      bool withRundll32) {
    std::string error;
    const auto printer = InstallBuiltDemoPrinter(error);
    EXPECT_TRUE(printer) << error;
    if (!printer) return {};
    if (withRundll32) {
        EXPECT_TRUE(demo::InstallRundll32(RUNDLL32_PATH, error)) << error;
    }
    const std::optional<psdriver::JobEnvelope> envelope = PrintJobOn(*printer, record, document, pages);
    return envelope ? envelope->postscript : std::string();
}

}  // namespace testing_support
