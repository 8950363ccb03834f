// A page of a printer device context whose driver is the graphics tests'
// probe, which records each drawing call in device pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/winapi/gdi_probe/probe_printer.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/gdi.h"

namespace tab_testing {

class ProbePrinterPage : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe_.Loaded());
        calls_ = &probe_.Calls();
        dc_ = CreateDCW(u"WINSPOOL", gdi_probe::kProbePrinter, nullptr, nullptr);
        ASSERT_NE(dc_, nullptr) << GetLastError();
        DOCINFOW info{sizeof(DOCINFOW), u"Tab Page", nullptr, u"RAW", DI_ROPS_READ_DESTINATION};
        ASSERT_GT(StartDocW(dc_, &info), 0);
        ASSERT_GT(StartPage(dc_), 0);
        calls_->clear();
    }
    void TearDown() override {
        if (dc_ != nullptr) DeleteDC(dc_);
    }

    std::vector<gdi_probe::ProbeCall> CallsNamed(const std::string& name) const { return probe_.CallsNamed(name); }

    testing_support::TemporaryMachineRoot root_;
    gdi_probe::ProbePrinter probe_{root_.path()};
    std::vector<gdi_probe::ProbeCall>* calls_ = nullptr;
    HDC dc_ = nullptr;
};

}  // namespace tab_testing
