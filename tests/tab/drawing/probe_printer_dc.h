// A printer device context whose driver is the graphics tests' probe, which
// records each drawing call in device pixels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/winapi/gdi_probe/probe_calls.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/gdi.h"
#include "winapi/loader.h"

namespace tab_testing {

// Fixture that gives a test a printer context, dc_, with a page already begun, and the list of
// calls the probe records, calls_. SetUp installs the probe as the printer's driver, loads it and
// then opens the context; a test draws on dc_ and reads the record, often through CallsNamed.
class ProbePrinterPage : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(u"Office");
        const std::filesystem::path driver = root_.path() / "Windows/System32/spool/drivers/x64/3/driver.dll";
        std::filesystem::copy_file(GDI_PROBE_PATH, driver);
        // Loaded from the driver's path rather than GDI_PROBE_PATH, so that calls_ comes from the
        // copy installed above.
        probe_ = LoadLibraryW(driver.u16string().c_str());
        ASSERT_NE(probe_, nullptr);
        calls_ = reinterpret_cast<gdi_probe::ProbeCallsFunction>(GetProcAddress(probe_, "ProbeCalls"))();
        dc_ = CreateDCW(u"WINSPOOL", u"Office", nullptr, nullptr);
        ASSERT_NE(dc_, nullptr) << GetLastError();
        DOCINFOW info{sizeof(DOCINFOW), u"Tab Page", nullptr, u"RAW", DI_ROPS_READ_DESTINATION};
        ASSERT_GT(StartDocW(dc_, &info), 0);
        ASSERT_GT(StartPage(dc_), 0);
        // Drops what was recorded during setup, leaving only the test's own drawing.
        calls_->clear();
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT in SetUp, when there may be no context. The
        // context goes before the library, whose unloading ends the use of calls_.
        if (dc_ != nullptr) DeleteDC(dc_);
        FreeLibrary(probe_);
    }

    std::vector<gdi_probe::ProbeCall> CallsNamed(const std::string& name) const {
        std::vector<gdi_probe::ProbeCall> named;
        for (const gdi_probe::ProbeCall& call : *calls_) {
            if (call.name == name) named.push_back(call);
        }
        return named;
    }

    testing_support::TemporaryMachineRoot root_;
    HMODULE probe_ = nullptr;
    std::vector<gdi_probe::ProbeCall>* calls_ = nullptr;
    HDC dc_ = nullptr;
};

}  // namespace tab_testing
