// A test printer "Office" whose core driver module is the graphics tests'
// probe, with the calls the probe records.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/winapi/gdi_probe/probe_calls.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/loader.h"

namespace gdi_probe {

inline constexpr char16_t kProbePrinter[] = u"Office";

class ProbePrinter {
public:
    // Within the machine root at `root`; check Loaded() with ASSERT.
    explicit ProbePrinter(const std::filesystem::path& root) {
        testing_support::AddTestPrinter(kProbePrinter);
        const std::filesystem::path driver = root / "Windows/System32/spool/drivers/x64/3/driver.dll";
        std::filesystem::copy_file(GDI_PROBE_PATH, driver);
        module_ = LoadLibraryW(driver.u16string().c_str());
        if (module_ == nullptr) return;
        calls_ = reinterpret_cast<ProbeCallsFunction>(GetProcAddress(module_, "ProbeCalls"))();
        calls_->clear();
    }
    ~ProbePrinter() {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    ProbePrinter(const ProbePrinter&) = delete;
    ProbePrinter& operator=(const ProbePrinter&) = delete;

    bool Loaded() const { return calls_ != nullptr; }
    std::vector<ProbeCall>& Calls() { return *calls_; }
    std::vector<ProbeCall> CallsNamed(const std::string& name) const {
        std::vector<ProbeCall> named;
        for (const ProbeCall& call : *calls_) {
            if (call.name == name) named.push_back(call);
        }
        return named;
    }

private:
    HMODULE module_ = nullptr;
    std::vector<ProbeCall>* calls_ = nullptr;
};

}  // namespace gdi_probe
