/*
 * Checks which papers and bins the capability workers report for a printer whose driver is the
 * probe module. The fixture loads that module too and sets how many papers and bins it reports,
 * while the tests store custom papers, forms and installed units that make the workers add or
 * leave out entries. An answer is either a full replacement with its own count, or S_OK with the
 * old result when the worker passes the request through. The last test covers the different
 * answers on Windows XP.
 */
#include "plugin-ui/device_capability_workers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "driver-shared/printer/printer_bins.h"
#include "plugin-ui/device_capabilities.h"
#include "settings/platform/printer_data.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/byte_order.h"
#include "settings/record/installable_options.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/devmode.h"
#include "winapi/loader.h"
#include "winapi/registry.h"

namespace {

constexpr char16_t kPrinter[] = u"Capabilities";
constexpr int kProbePapers = 3;
// Differs from each count the workers can reach here, so finding it in an answer shows that the
// old result was passed on.
constexpr DWORD kOldResult = 77;

// Widens byte by byte, which is right for ASCII text only.
std::u16string Wide(const char* text) { return std::u16string(text, text + std::strlen(text)); }

// One stored custom paper of 148 bytes: a device paper of the name and size.
std::vector<std::uint8_t> CustomPaper(const char* name, std::uint32_t width, std::uint32_t height) {
    // The zero fill also ends the name, which starts at byte 16 and must stay shorter than the 132
    // bytes left. Height is stored before width, the reverse of the parameter order.
    std::vector<std::uint8_t> entry(148, 0);
    settings::StoreLittleEndian32(&entry[0], 1);
    settings::StoreLittleEndian32(&entry[4], 36);
    settings::StoreLittleEndian32(&entry[8], height);
    settings::StoreLittleEndian32(&entry[12], width);
    std::memcpy(&entry[16], name, std::strlen(name));
    return entry;
}

// Each test works on its own temporary store, with the printer opened for full access because the
// tests add forms and write printer data.
class Capabilities : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(kPrinter, winapi::PrinterUserAccess::Full, Wide(CAPS_PROBE_PATH));
        printer.Open(kPrinter, settings::kPrinterFullAccess);
        ASSERT_TRUE(printer.IsUsable());
        // The same path as the printer's driver, so this is the same loaded module and the counts
        // set through it are the ones the workers meet.
        probe = LoadLibraryW(Wide(CAPS_PROBE_PATH).c_str());
        ASSERT_NE(probe, nullptr);
        // The module keeps its counts in static variables, so they are set anew for each test.
        report(kProbePapers, 13);
    }
    void TearDown() override { FreeLibrary(probe); }

    // The module indexes its tables by these counts without a check: at most 3 papers and 13 bins
    // may be asked for.
    void report(int papers, int bins) {
        reinterpret_cast<void (*)(int, int)>(GetProcAddress(probe, "CapsProbeReport"))(papers, bins);
    }

    void store(const char16_t* name, const std::vector<std::uint8_t>& bytes) {
        ASSERT_EQ(settings::SetPrinterDataValue(&printer, name, REG_BINARY, bytes.data(), bytes.size()), 0u);
    }

    // The value is the bare entries one after another, without a count: two papers make 296 bytes.
    void storeCustomPapers(std::initializer_list<std::vector<std::uint8_t>> papers) {
        std::vector<std::uint8_t> bytes;
        for (const auto& paper : papers) bytes.insert(bytes.end(), paper.begin(), paper.end());
        store(u"LastCustomPapers", bytes);
    }

    // Installed units with the given paper sources.
    void storeInstalledPaperSources(std::uint8_t sources) {
        settings::InstallableOptions installed;
        installed.Set(settings::InstalledUnit::Known, 1);
        installed.Set(settings::InstalledUnit::PaperSources, sources);
        store(u"InstallableOptions", {installed.Bytes().begin(), installed.Bytes().end()});
    }

    void addForm(const char16_t* name, LONG width, LONG height) {
        // The form structure takes a pointer to writable text, so the name is copied; the copy
        // must live until AddFormW returns.
        std::u16string formName = name;
        // Forms are measured in thousandths of a millimetre. The printable area is the whole
        // sheet.
        FORM_INFO_1W form{FORM_USER, formName.data(), {width, height}, {0, 0, width, height}};
        ASSERT_TRUE(AddFormW(printer.Handle(), 1, reinterpret_cast<LPBYTE>(&form))) << GetLastError();
    }

    // The position, from 1, of a form in the spooler's list.
    DWORD formPosition(const std::u16string& name) {
        DWORD needed = 0;
        DWORD count = 0;
        // The first call has no buffer and only yields the size needed; the second fills the list.
        EnumFormsW(printer.Handle(), 1, nullptr, 0, &needed, &count);
        std::vector<BYTE> buffer(needed);
        EXPECT_TRUE(EnumFormsW(printer.Handle(), 1, buffer.data(), needed, &needed, &count));
        const auto* forms = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
        for (DWORD i = 0; i < count; ++i) {
            // The comparison is by text and case, so a test must pass the name just as the form
            // was added. 0 means not found.
            if (forms[i].pName == name) return i + 1;
        }
        return 0;
    }

    testing_support::TemporaryMachineRoot root;
    settings::PrinterHandle printer;
    HMODULE probe = nullptr;
};

// Names stand in fixed elements of CCHPAPERNAME characters; this reads element i up to its first
// zero.
std::u16string PaperName(const std::vector<char16_t>& names, std::size_t i) {
    return std::u16string(names.data() + i * CCHPAPERNAME);
}

// "Poster" finds the form "POSTER" despite the other case and a size that is off by 49 and 50
// thousandths of a millimetre. "Formless" has no form and is not counted, which gives 3 + 1
// papers.
TEST_F(Capabilities, StoredCustomPapersThatAreFormsFollowTheCoreDriversPapers) {
    storeCustomPapers({CustomPaper("Poster", 210049, 297050), CustomPaper("Formless", 100000, 100000)});
    addForm(u"POSTER", 210000, 297000);

    const varnel::CapabilityAnswer counted = varnel::DevCapsPapers(printer, DC_PAPERNAMES, kOldResult, nullptr);
    EXPECT_EQ(counted.result, varnel::S_DEVCAP_OUTPUT_FULL_REPLACEMENT);
    ASSERT_EQ(counted.count, kProbePapers + 1u);

    // Filled with 'x', so that the zero checked at the end of the fourth element must have been
    // written by the worker.
    std::vector<char16_t> names(counted.count * CCHPAPERNAME, u'x');
    EXPECT_EQ(varnel::DevCapsPapers(printer, DC_PAPERNAMES, kOldResult, names.data()).count, counted.count);
    EXPECT_EQ(PaperName(names, 0), u"A4");
    EXPECT_EQ(PaperName(names, 3), u"Poster");
    EXPECT_EQ(names[3 * CCHPAPERNAME + 63], u'\0');

    std::vector<WORD> codes(counted.count);
    varnel::DevCapsPapers(printer, DC_PAPERS, kOldResult, codes.data());
    // The added paper has as its code the position of its form in the spooler's list.
    EXPECT_EQ(codes, (std::vector<WORD>{9, 8, 0x7FFF, static_cast<WORD>(formPosition(u"POSTER"))}));

    std::vector<INT32> sizes(2 * counted.count);
    varnel::DevCapsPapers(printer, DC_PAPERSIZE, kOldResult, sizes.data());
    // Sizes are in tenths of a millimetre, rounded from the stored paper and not from the form:
    // 210049 gives 2100 and 297050 gives 2971, where the form's 297000 would give 2970.
    EXPECT_EQ(sizes, (std::vector<INT32>{2100, 2970, 2970, 4200, 1000, 1500, 2100, 2971}));
}

TEST_F(Capabilities, WithoutStoredFormsTheCoreDriversListsAreAnsweredAsAReplacement) {
    storeCustomPapers({CustomPaper("Formless", 100000, 100000)});
    const varnel::CapabilityAnswer answer = varnel::DevCapsPapers(printer, DC_PAPERS, kOldResult, nullptr);
    EXPECT_EQ(answer.result, varnel::S_DEVCAP_OUTPUT_FULL_REPLACEMENT);
    EXPECT_EQ(answer.count, static_cast<DWORD>(kProbePapers));
}

using Worker = varnel::CapabilityAnswer (*)(settings::PrinterHandle&, WORD, DWORD, void*);

// Each case lacks one condition for an answer of the worker's own. The worker must then return
// S_OK and the old result untouched.
TEST_F(Capabilities, PassedThroughUnchanged) {
    const struct {
        const char* what;
        Worker worker;
        int papers;
        WORD capability;
        bool storeUnits;
    } cases[] = {
        {"the core driver reports no papers", varnel::DevCapsPapers, 0, DC_PAPERS, true},
        {"not a paper capability", varnel::DevCapsPapers, kProbePapers, DC_BINS, true},
        {"not a bin capability", varnel::DevCapsBins, kProbePapers, DC_PAPERS, true},
        {"no installed units stored", varnel::DevCapsBins, kProbePapers, DC_BINS, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        report(c.papers, 13);
        if (c.storeUnits) storeInstalledPaperSources(0);
        const varnel::CapabilityAnswer answer = c.worker(printer, c.capability, kOldResult, nullptr);
        EXPECT_EQ(answer.result, S_OK);
        EXPECT_EQ(answer.count, kOldResult);
        // The cases share one printer, so the value is removed after each; the last case depends
        // on finding none.
        DeletePrinterDataW(printer.Handle(), std::u16string(u"InstallableOptions").data());
    }
}

TEST_F(Capabilities, InstalledUnitsOfAnotherSizePassTheBinsThrough) {
    // 17 bytes is not the size of the installed units block, so the value counts as unusable even
    // though it exists.
    store(u"InstallableOptions", std::vector<std::uint8_t>(17, 0));
    const varnel::CapabilityAnswer answer = varnel::DevCapsBins(printer, DC_BINS, kOldResult, nullptr);
    EXPECT_EQ(answer.result, S_OK);
    EXPECT_EQ(answer.count, kOldResult);
}

TEST_F(Capabilities, BinsOfMissingPaperSourcesAreLeftOut) {
    storeInstalledPaperSources(0);
    // The count asked for without a buffer is already the filtered one, since a caller sizes its
    // buffer by it.
    EXPECT_EQ(varnel::DevCapsBins(printer, DC_BINNAMES, kOldResult, nullptr).count, 3u);

    // The marker value shows how far the worker writes: three codes, and nothing beyond the count
    // it returns.
    std::vector<WORD> codes(13, 0xEEEE);
    const varnel::CapabilityAnswer answer = varnel::DevCapsBins(printer, DC_BINS, kOldResult, codes.data());
    EXPECT_EQ(answer.result, varnel::S_DEVCAP_OUTPUT_FULL_REPLACEMENT);
    ASSERT_EQ(answer.count, 3u);
    EXPECT_EQ(codes, (std::vector<WORD>{256, 257, 258, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE,
                                        0xEEEE, 0xEEEE}));

    std::vector<char16_t> names(13 * driver_shared::kBinNameLength, u'x');
    varnel::DevCapsBins(printer, DC_BINNAMES, kOldResult, names.data());
    EXPECT_EQ(std::u16string(names.data() + 2 * driver_shared::kBinNameLength), u"Bin C");
}

TEST_F(Capabilities, ThePrivateCapabilitiesGiveThirteenBinsUnfiltered) {
    storeInstalledPaperSources(0);
    // The same store as in the filtered case, where 3 bins remain; these capabilities must still
    // give all 13.
    std::vector<WORD> codes(13, 0);
    const varnel::CapabilityAnswer answer =
        varnel::DevCapsBins(printer, driver_shared::kAllBinNumbersCapability, kOldResult, codes.data());
    EXPECT_EQ(answer.result, varnel::S_DEVCAP_OUTPUT_FULL_REPLACEMENT);
    ASSERT_EQ(answer.count, 13u);
    for (WORD i = 0; i < 13; ++i) EXPECT_EQ(codes[i], 256 + i);

    // The driver now has only 5 bins, yet the count stays 13. Elements 0 to 4 are filled and
    // element 5 keeps its 'x', so the count does not tell how many names were written.
    report(kProbePapers, 5);
    std::vector<char16_t> names(13 * driver_shared::kBinNameLength, u'x');
    EXPECT_EQ(varnel::DevCapsBins(printer, driver_shared::kAllBinNamesCapability, kOldResult, names.data()).count, 13u);
    EXPECT_EQ(std::u16string(names.data() + 4 * driver_shared::kBinNameLength), u"Bin E");
    EXPECT_EQ(names[5 * driver_shared::kBinNameLength], u'x');
}

// With 13 bins of names it does not know, the bin table of the DEVMODE
// conversion takes position 0 as Auto and counts position p from the code of
// position 1.
TEST_F(Capabilities, AThirteenBinTableCountsTraysFromTheSecondBinsCode) {
    settings::InstallableOptions installed;
    installed.Set(settings::InstalledUnit::PaperSources, 7);
    std::vector<driver_shared::PrinterBinEntry> bins;
    ASSERT_TRUE(driver_shared::ReadPrinterBins(&printer, &installed, bins));
    ASSERT_GT(bins.size(), 3u);
    EXPECT_EQ(bins[0].code, 256);
    EXPECT_EQ(bins[0].tray, 0);
    // Code 257 at position 1 gives tray 1, code 258 gives tray 2, and so on.
    for (std::size_t p = 1; p < bins.size(); ++p) EXPECT_EQ(bins[p].tray, bins[p].code - 257 + 1) << p;
}

// Run by their own CTest entry, in a process that plays Windows XP.
using DISABLED_WindowsXpCapabilities = Capabilities;

// The DISABLED_ prefix keeps GoogleTest from running this in the ordinary process. Here the added
// paper is counted but the result stays S_OK, and bins pass through even with units stored that
// would filter them elsewhere.
TEST_F(DISABLED_WindowsXpCapabilities, PapersAreExtendedWithoutReplacingAndBinsPassThrough) {
    storeCustomPapers({CustomPaper("Poster", 210049, 297050)});
    addForm(u"Poster", 210000, 297000);
    storeInstalledPaperSources(0);
    const varnel::CapabilityAnswer papers = varnel::DevCapsPapers(printer, DC_PAPERS, kOldResult, nullptr);
    EXPECT_EQ(papers.result, S_OK);
    EXPECT_EQ(papers.count, kProbePapers + 1u);
    for (WORD capability : {DC_BINS, DC_BINNAMES, driver_shared::kAllBinNumbersCapability}) {
        const varnel::CapabilityAnswer bins = varnel::DevCapsBins(printer, capability, kOldResult, nullptr);
        EXPECT_EQ(bins.result, S_OK);
        EXPECT_EQ(bins.count, kOldResult);
    }
    DWORD result = 0;
    // The entry point above the workers must hand on the same outcome: it starts from a result of
    // 0 and has to put the old result there.
    EXPECT_EQ(varnel::AnswerDeviceCapabilities(printer.Handle(), DC_BINS, nullptr, kOldResult, &result), S_OK);
    EXPECT_EQ(result, kOldResult);
}

}  // namespace
