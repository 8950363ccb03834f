// The driver's DEVMODE as the spooler's DocumentPropertiesW gets it from
// the driver's configuration module.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "driver-shared/devmode/private_devmode.h"
#include "hosts/ps-driver/devmode/core_part_model.h"
#include "tests/hosts/built_demo_printer.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/spooler.h"

namespace {

// The three parts lie one after the other: the public DEVMODEW, the core driver's part, then the
// plug-in's private part. The offsets in the tests follow from this order.
constexpr LONG kDriverDevmodeSize = sizeof(DEVMODEW) + psdriver::kCorePartLength + driver_shared::kPrivateDevmodeSize;

class DriverDocumentProperties : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const auto printer = testing_support::InstallBuiltDemoPrinter(error);
        ASSERT_TRUE(printer) << error;
        name_ = printer->printerName;
        printer_ = testing_support::OpenTestPrinter(name_, PRINTER_ACCESS_USE);
        ASSERT_NE(printer_, nullptr);
    }
    void TearDown() override { ClosePrinter(printer_); }

    // Asks for a DEVMODE in a buffer of the full size. The input is read only if the mode has
    // DM_IN_BUFFER; otherwise it may be null. A wrong answer is recorded, but the buffer is still
    // returned.
    std::vector<BYTE> Devmode(DEVMODEW* input, DWORD mode) {
        std::vector<BYTE> devmode(kDriverDevmodeSize);
        const LONG answer = DocumentPropertiesW(nullptr, printer_, name_.data(),
                                                reinterpret_cast<DEVMODEW*>(devmode.data()), input, mode);
        EXPECT_EQ(answer, IDOK);
        return devmode;
    }
    static const DEVMODEW& Public(const std::vector<BYTE>& devmode) {
        return *reinterpret_cast<const DEVMODEW*>(devmode.data());
    }

    testing_support::TemporaryMachineRoot root_;
    std::u16string name_;
    HANDLE printer_ = nullptr;
};

TEST_F(DriverDocumentProperties, GivesTheSizeAndTheDefaultsWithThePluginsPart) {
    // With mode 0 the call fills nothing and returns the bytes needed, public and private parts
    // together.
    EXPECT_EQ(DocumentPropertiesW(nullptr, printer_, name_.data(), nullptr, nullptr, 0), kDriverDevmodeSize);
    const std::vector<BYTE> devmode = Devmode(nullptr, DM_OUT_BUFFER);
    EXPECT_EQ(Public(devmode).dmSize, sizeof(DEVMODEW));
    // dmDriverExtra counts what follows the public part, so it covers the core part and the
    // plug-in's part.
    EXPECT_EQ(Public(devmode).dmDriverExtra, kDriverDevmodeSize - sizeof(DEVMODEW));
    const BYTE* core = devmode.data() + sizeof(DEVMODEW);
    // The length is a 16-bit value, low byte first, put together from its bytes so that no
    // alignment is assumed.
    EXPECT_EQ(core[psdriver::kCoreLengthOffset] | (core[psdriver::kCoreLengthOffset + 1] << 8),
              psdriver::kCorePartLength);
    std::uint32_t signature = 0;
    std::memcpy(&signature, core + psdriver::kCorePartLength + driver_shared::kPartSignatureOffset, 4);
    EXPECT_EQ(signature, driver_shared::kPrivateDevmodeSignature);
}

TEST_F(DriverDocumentProperties, TheInstalledPrinterHasTheDriversDefaults) {
    DWORD needed = 0;
    // The first call has no buffer and is expected to fail; only the size it leaves in needed
    // matters.
    GetPrinterW(printer_, 2, nullptr, 0, &needed);
    std::vector<BYTE> info(needed);
    ASSERT_TRUE(GetPrinterW(printer_, 2, info.data(), needed, &needed));
    const auto* printerInfo = reinterpret_cast<const PRINTER_INFO_2W*>(info.data());
    ASSERT_NE(printerInfo->pDevMode, nullptr);
    EXPECT_EQ(printerInfo->pDevMode->dmDriverExtra, kDriverDevmodeSize - sizeof(DEVMODEW));
}

TEST_F(DriverDocumentProperties, MergesAPaperGivenBySizeAsTheCustomSize) {
    std::vector<BYTE> input = Devmode(nullptr, DM_OUT_BUFFER);
    auto* fields = reinterpret_cast<DEVMODEW*>(input.data());
    // Replaces the mask taken from the defaults, so that only these four fields count as given.
    fields->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
    // The paper code is marked as given but names no paper, which leaves the width and length to
    // describe it.
    fields->dmPaperSize = 0;
    fields->dmPaperWidth = 2227;
    fields->dmPaperLength = 2970;
    fields->dmOrientation = 2;
    const std::vector<BYTE> merged = Devmode(fields, DM_IN_BUFFER | DM_OUT_BUFFER);
    EXPECT_EQ(Public(merged).dmPaperSize, 0x7FFF);
    EXPECT_EQ(Public(merged).dmOrientation, 2);
    std::uint32_t width = 0;
    std::memcpy(&width, merged.data() + sizeof(DEVMODEW) + psdriver::kCoreCustomWidthOffset, 4);
    // The public width is in tenths of a millimetre, the core part's in thousandths: 2227 is 222.7
    // mm, or 222700.
    EXPECT_EQ(width, 222700u);
}

}  // namespace
