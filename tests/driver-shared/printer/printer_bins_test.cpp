/*
 * Feeds made-up bin lists to the reader of a printer's bins and checks which tray each bin is
 * matched with and which bins are left out. A test sets the probe's list, reads through the
 * fixture and compares plain copies of the entries, whose order is part of the expectation. A bin
 * can be placed by its name, by its code or by the names in the directory service data.
 */
#include "driver-shared/printer/printer_bins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/driver-shared/capabilities_probe.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

using testing_support::ProbeBin;

constexpr char16_t kPrinter[] = u"Press";

// A copy of a bin entry that can be compared and printed.
struct Bin {
    std::int32_t tray;
    std::u16string name;
    std::uint16_t code;
    bool operator==(const Bin&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Bin& bin) {
    return out << "{" << bin.tray << ", " << std::string(bin.name.begin(), bin.name.end()) << ", " << bin.code << "}";
}

class PrinterBins : public testing::Test {
protected:
    PrinterBins() {
        testing_support::CapabilitiesProbe::AddPrinter(kPrinter);
        printer.Open(kPrinter, settings::kPrinterFullAccess);
        installed.Set(settings::InstalledUnit::Known, 1);
        installed.Set(settings::InstalledUnit::PaperSources, 7);
    }

    std::vector<Bin> Read(const std::vector<ProbeBin>& bins) {
        probe.Bins(bins);
        std::vector<driver_shared::PrinterBinEntry> entries;
        EXPECT_TRUE(driver_shared::ReadPrinterBins(&printer, &installed, entries));
        std::vector<Bin> read;
        for (const auto& entry : entries) read.push_back({entry.tray, entry.name, entry.code});
        return read;
    }

    // Declared first, so it exists before the constructor adds the printer and is destroyed after
    // the handle.
    testing_support::TemporaryMachineRoot root;
    testing_support::CapabilitiesProbe probe;
    settings::PrinterHandle printer;
    settings::InstallableOptions installed;
};

TEST_F(PrinterBins, NamedTraysAreFoundByTheirTextAndAnUnknownFirstBinIsAuto) {
    EXPECT_EQ(Read({{257, u"Automatically Select"}, {259, u"Tray 2"}, {260, u"Bac 3"}, {261, u"Side deck"}}),
              (std::vector<Bin>{{0, u"Automatically Select", 257}, {2, u"Tray 2", 259}, {3, u"Bac 3", 260}}))
        << "a tray named in another language is found too; an unknown later bin of a short list is left out";
}

// The names match no tray, so the codes must place them. The second bin, 257, stands for tray 1,
// which makes 256 tray 0 and 260 tray 4.
TEST_F(PrinterBins, AnUnknownBinOfAllThirteenTakesItsCodeFromTheSecondBin) {
    std::vector<ProbeBin> bins;
    for (std::uint16_t i = 0; i < 13; ++i) {
        bins.push_back({static_cast<std::uint16_t>(256 + i), u"Bin " + std::u16string(1, u'A' + i)});
    }
    const std::vector<Bin> read = Read(bins);
    ASSERT_GT(read.size(), 8u) << "all but the trays the installed units lack";
    for (const Bin& bin : read) EXPECT_EQ(bin.tray, bin.code - 256) << bin;
}

// The position in the name list is the tray: "Side deck" is at 5 and "Slot b" at 1, whatever their
// codes 300 and 301.
TEST_F(PrinterBins, TheDirectoryServiceNamesPlaceABinThatNothingElseDoes) {
    std::u16string names;
    for (int i = 0; i < 13; ++i)
        names += (i == 5 ? std::u16string(u"Side deck") : u"Slot " + std::u16string(1, u'a' + i)) + u'\0';
    // The empty string that ends a REG_MULTI_SZ list.
    names += u'\0';
    ASSERT_EQ(SetPrinterDataExW(printer.Handle(), u"DsDriver", u"printBinNames", REG_MULTI_SZ,
                                reinterpret_cast<LPBYTE>(names.data()), static_cast<DWORD>(names.size() * 2)),
              ERROR_SUCCESS);
    EXPECT_EQ(Read({{257, u"Auto"}, {300, u"Side deck"}, {301, u"Slot b"}}),
              (std::vector<Bin>{{0, u"Auto", 257}, {5, u"Side deck", 300}, {1, u"Slot b", 301}}));
}

// A name of 24 characters leaves no room for a NUL in its field, so reading on to a NUL would run
// into "Tray 2".
TEST_F(PrinterBins, ANameThatFillsItsFieldIsReadWithinIt) {
    const std::u16string full(24, u'B');
    EXPECT_EQ(Read({{257, full}, {259, u"Tray 2"}}), (std::vector<Bin>{{0, full, 257}, {2, u"Tray 2", 259}}));
}

// Without extra paper sources tray 3 is dropped, while tray 2 stays.
TEST_F(PrinterBins, UnavailableTraysAreLeftOutAndNoBinsGiveNone) {
    installed.Set(settings::InstalledUnit::PaperSources, 0);
    EXPECT_EQ(Read({{257, u"Auto"}, {260, u"Tray 3"}, {259, u"Tray 2"}}),
              (std::vector<Bin>{{0, u"Auto", 257}, {2, u"Tray 2", 259}}));

    probe.Bins({});
    // Starts with one entry, so that the failed read is seen to clear the list.
    std::vector<driver_shared::PrinterBinEntry> entries(1);
    EXPECT_FALSE(driver_shared::ReadPrinterBins(&printer, &installed, entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(driver_shared::ReadPrinterBins(nullptr, &installed, entries));
}

}  // namespace
