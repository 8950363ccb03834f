// Test support: the papers and bins a printer's driver reports, set by the
// test through the capabilities probe module, which is the printer's
// configuration module.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/loader.h"

namespace testing_support {

// One paper as the driver should report it; Papers() spreads its members over three parallel
// arrays.
struct ProbePaper {
    std::uint16_t code;
    std::int32_t width;   // 0.1 mm
    std::int32_t length;  // 0.1 mm
    std::u16string name;  // 64 units fill the field without a terminator
};

struct ProbeBin {
    std::uint16_t code;
    std::u16string name;  // 24 units fill the field without a terminator
};

// Keeps the module loaded while the object lives, because the setters write into the module's
// static arrays, which the driver entry point then answers from.
class CapabilitiesProbe {
public:
    // Both lengths must equal the module's own constants, since names travel as one flat array
    // with this stride.
    static constexpr std::size_t kPaperNameUnits = 64;
    static constexpr std::size_t kBinNameUnits = 24;

    CapabilitiesProbe() : module_(LoadLibraryW(Path().c_str())) {
        // A failed load is reported here but does not end the constructor.
        EXPECT_NE(module_, nullptr);
        setPapers_ = reinterpret_cast<SetPapers>(GetProcAddress(module_, "CapabilitiesProbeSetPapers"));
        setBins_ = reinterpret_cast<SetBins>(GetProcAddress(module_, "CapabilitiesProbeSetBins"));
    }
    ~CapabilitiesProbe() { FreeLibrary(module_); }
    CapabilitiesProbe(const CapabilitiesProbe&) = delete;
    CapabilitiesProbe& operator=(const CapabilitiesProbe&) = delete;

    // Widens byte by byte, which is right only for a path in plain ASCII.
    static std::u16string Path() {
        const std::string path = CAPABILITIES_PROBE_PATH;
        return std::u16string(path.begin(), path.end());
    }

    // A printer whose driver is this module.
    static void AddPrinter(const std::u16string& name, const std::u16string& port = u"IP_192.0.2.7") {
        AddTestPrinter(name, winapi::PrinterUserAccess::Full, Path(), port);
    }

    // The three counts default to the number of papers.
    void Papers(const std::vector<ProbePaper>& papers, std::array<int, 3> counts = {-1, -1, -1}) {
        // A negative count stands for the real number: two papers with counts {-1, 1, -1} are sent
        // as {2, 1, 2}, so the size query disagrees with the other two.
        for (int& count : counts) {
            if (count < 0) count = static_cast<int>(papers.size());
        }
        std::vector<std::uint16_t> codes;
        std::vector<std::int32_t> sizes;
        // Zero filling ends shorter names; a name of 64 units leaves no terminator in its slot,
        // and longer ones are cut there so they can't run into the next.
        std::vector<char16_t> names(papers.size() * kPaperNameUnits, u'\0');
        for (std::size_t i = 0; i < papers.size(); ++i) {
            codes.push_back(papers[i].code);
            sizes.push_back(papers[i].width);
            sizes.push_back(papers[i].length);
            std::copy_n(papers[i].name.begin(), std::min(papers[i].name.size(), kPaperNameUnits),
                        names.begin() + static_cast<std::ptrdiff_t>(i * kPaperNameUnits));
        }
        // The module copies the arrays during the call, so these locals may go afterwards. It
        // stores at most 64 entries.
        setPapers_(counts.data(), static_cast<int>(papers.size()), codes.data(), sizes.data(), names.data());
    }

    // Unlike Papers(), this offers no way to make the counts disagree: both are the number of
    // bins.
    void Bins(const std::vector<ProbeBin>& bins) {
        const std::array<int, 2> counts = {static_cast<int>(bins.size()), static_cast<int>(bins.size())};
        std::vector<std::uint16_t> codes;
        std::vector<char16_t> names(bins.size() * kBinNameUnits, u'\0');
        for (std::size_t i = 0; i < bins.size(); ++i) {
            codes.push_back(bins[i].code);
            std::copy_n(bins[i].name.begin(), std::min(bins[i].name.size(), kBinNameUnits),
                        names.begin() + static_cast<std::ptrdiff_t>(i * kBinNameUnits));
        }
        setBins_(counts.data(), static_cast<int>(bins.size()), codes.data(), names.data());
    }

private:
    using SetPapers = void (*)(const int*, int, const std::uint16_t*, const std::int32_t*, const char16_t*);
    using SetBins = void (*)(const int*, int, const std::uint16_t*, const char16_t*);

    // One load reference, given back in the destructor; the two function pointers below are valid
    // only while it is held.
    HMODULE module_;
    SetPapers setPapers_ = nullptr;
    SetBins setBins_ = nullptr;
};

}  // namespace testing_support
