/*
 * Checks what a printer of the installed driver package answers to DeviceCapabilities, and what
 * the driver-shared bin code makes of those answers. The fixture installs the package in a
 * temporary machine root, adds the printer and opens it with full access, since the bin tests
 * write InstallableOptions into the printer's data. Capability queries run twice: a null buffer
 * gives the count, then a buffer of that many entries is filled. Stored options have to be in
 * place before the bins are asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver-shared/printer/bin_cache.h"
#include "driver-shared/printer/printer_bins.h"
#include "hosts/ps-driver-ui/driver_package.h"
#include "settings/platform/printer_data.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/installable_options.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/devmode.h"
#include "winapi/registry.h"

namespace {

constexpr char16_t kPrinter[] = u"731RX-4";
constexpr int kPpdPapers = 36;
constexpr int kPpdBins = 13;

// The driver package's printer: the simulated driver answers from the PPD
// and lets the plug-in rewrite the answer.
class DriverCapabilities : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(psdriverui::InstallDriverPackage({DRIVER_MODULE_FOLDER, DRIVER_PPD_FILE, CORE_UI_MODULE}));
        ASSERT_TRUE(psdriverui::AddDriverPrinter(kPrinter));
        printer.Open(kPrinter, settings::kPrinterFullAccess);
        ASSERT_TRUE(printer.IsUsable());
    }

    // An ASSERT here only leaves this helper, so a test goes on after a failed write, with the
    // failure recorded.
    void storeInstalledPaperSources(std::uint8_t sources) {
        settings::InstallableOptions installed;
        installed.Set(settings::InstalledUnit::Known, 1);
        installed.Set(settings::InstalledUnit::PaperSources, sources);
        ASSERT_EQ(settings::SetPrinterDataValue(&printer, u"InstallableOptions", REG_BINARY, installed.Bytes().data(),
                                                installed.Bytes().size()),
                  0u);
    }

    // Declared before the printer, so the handle is destroyed while the root still exists.
    testing_support::TemporaryMachineRoot root;
    settings::PrinterHandle printer;
};

TEST_F(DriverCapabilities, PapersAreThePpdsPageSizes) {
    ASSERT_EQ(printer.DeviceCapabilities(DC_PAPERS, nullptr), kPpdPapers);
    std::vector<WORD> codes(kPpdPapers);
    ASSERT_EQ(printer.DeviceCapabilities(DC_PAPERS, reinterpret_cast<char16_t*>(codes.data())), kPpdPapers);
    EXPECT_EQ(codes[0], DMPAPER_A3);
    EXPECT_EQ(codes[1], DMPAPER_A4);
    // Two LONGs per paper, width then length, in tenths of a millimetre: A4 is paper 1, so its
    // pair starts at index 2.
    std::vector<LONG> sizes(2 * kPpdPapers);
    printer.DeviceCapabilities(DC_PAPERSIZE, reinterpret_cast<char16_t*>(sizes.data()));
    // The form's size: 595 by 842 points would round to 2099 by 2970.
    EXPECT_EQ(sizes[2], 2100);
    EXPECT_EQ(sizes[3], 2970);
    // Each name takes a fixed 64 characters, so the name of paper 1 starts at offset 64.
    std::vector<char16_t> names(64 * kPpdPapers);
    printer.DeviceCapabilities(DC_PAPERNAMES, names.data());
    EXPECT_EQ(std::u16string(names.data() + 64), u"A4");
}

TEST_F(DriverCapabilities, BinsAreFilteredByTheInstalledPaperSourcesAndAllThirteenStayPrivate) {
    EXPECT_EQ(printer.DeviceCapabilities(DC_BINS, nullptr), kPpdBins);
    storeInstalledPaperSources(0);
    ASSERT_EQ(printer.DeviceCapabilities(DC_BINS, nullptr), 3);
    // Room for all thirteen, so that even an unfiltered answer would stay inside the buffer.
    std::vector<WORD> codes(kPpdBins);
    ASSERT_EQ(printer.DeviceCapabilities(DC_BINS, reinterpret_cast<char16_t*>(codes.data())), 3);
    EXPECT_EQ((std::vector<WORD>(codes.begin(), codes.begin() + 3)), (std::vector<WORD>{DMBIN_FORMSOURCE, 256, 257}));
    // The private capabilities pass over the filter: with the same stored options they still count
    // 13 where DC_BINS gives 3.
    EXPECT_EQ(printer.DeviceCapabilities(driver_shared::kAllBinNumbersCapability, nullptr), kPpdBins);
    EXPECT_EQ(printer.DeviceCapabilities(driver_shared::kAllBinNamesCapability, nullptr), kPpdBins);
}

// The bin table of the DEVMODE conversion reads the thirteen private bins
// and knows the trays by their English names.
TEST_F(DriverCapabilities, TheBinTableMapsTheSlotsToTheirTrays) {
    storeInstalledPaperSources(7);
    std::vector<driver_shared::PrinterBinEntry> bins;
    settings::InstallableOptions installed;
    installed.Set(settings::InstalledUnit::PaperSources, 7);
    ASSERT_TRUE(driver_shared::ReadPrinterBins(&printer, &installed, bins));
    ASSERT_FALSE(bins.empty());
    EXPECT_EQ(bins[0].tray, 0);
    EXPECT_EQ(bins[0].code, DMBIN_FORMSOURCE);
    // Codes 256 and 257 follow the form source, which holds tray 0, and so come out as trays 1 and
    // 2.
    EXPECT_EQ(driver_shared::LookupInputSlot(&printer, installed, 256), 1);
    EXPECT_EQ(driver_shared::LookupInputSlot(&printer, installed, 257), 2);
}

}  // namespace
