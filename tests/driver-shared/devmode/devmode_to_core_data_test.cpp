/*
 * Checks how a DEVMODE is turned into a settings record and, through a longer overload, into a
 * summary. Each test builds a DEVMODE with chosen dmFields bits, converts it against the fixture's
 * printer and reads the outcome back. A record that enters the conversion already filled shows
 * what was left alone, because a field without its bit must keep the value it had. Forms come from
 * the spooler, stored papers and installed options from printer data, and tray names from a probe
 * library that counts its queries. The bin tables are cached for the whole process, so a test that
 * counts queries depends on which option sets were looked up before it.
 */
#include "driver-shared/devmode/devmode_to_core_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "driver-shared/printer/bin_cache.h"
#include "driver-shared/printer/spooler_forms.h"
#include "hosts/ps-driver/devmode/core_part_model.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/defaults/default_record.h"
#include "settings/record/byte_order.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/wide_text.h"
#include "tests/driver-shared/driver_test_support.h"
#include "ui/interface/dev_mode_summary.h"
#include "winapi/loader.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

// Holds the bin probe library loaded for the length of one test, so that its query counter can be
// read while conversions run.
class DevmodeToRecord : public driver_test::PrinterRoot {
protected:
    void SetUp() override {
        PrinterRoot::SetUp();
        probe = LoadLibraryW(driver_test::Wide(BINS_PROBE_PATH).c_str());
        ASSERT_NE(probe, nullptr);
    }
    void TearDown() override { FreeLibrary(probe); }

    // Asks the loaded library for its counter by export name on every call, so two calls around a
    // conversion tell how many queries that conversion caused.
    int binQueries() {
        const auto count = reinterpret_cast<int (*)()>(GetProcAddress(probe, "BinsProbeQueryCount"));
        return count();
    }

    // A DEVMODE with only the given fields, on top of the simulated
    // driver's defaults.
    psdriver::DevmodeBuffer devmodeWith(DWORD fields) {
        // The argument is the number of plug-in bytes behind the driver's own; these tests need
        // only the public and the core part.
        psdriver::DevmodeBuffer devmode(0);
        // The whole mask is replaced, not extended. Values that the defaults put into the other
        // members stay there, but without their bit they must not reach the record.
        devmode.Public()->dmFields = fields;
        return devmode;
    }

    // Starts from the default record each time, so a field the DEVMODE does not ask for comes back
    // as its default. Tests that must tell "kept" from "set to the default" fill a record
    // themselves instead.
    settings::CoreData carried(const DEVMODEW* devmode, bool* changed = nullptr) {
        settings::CoreData record = settings::DefaultCoreData();
        const bool result = driver_shared::DevmodeToCoreData(devmode, &record, printer.Handle());
        if (changed != nullptr) *changed = result;
        return record;
    }

    void addForm(const std::u16string& name, LONG width, LONG height) {
        // FORM_INFO_1W takes a pointer to writable text, hence the local copy, which lives until
        // AddFormW has returned.
        std::u16string formName = name;
        // Sizes are in thousandths of a millimetre, so 100000 is 100 mm, and the printable area
        // covers the whole sheet.
        FORM_INFO_1W form{FORM_USER, formName.data(), {width, height}, {0, 0, width, height}};
        ASSERT_TRUE(AddFormW(printer.Handle(), 1, reinterpret_cast<LPBYTE>(&form))) << GetLastError();
    }

    HMODULE probe = nullptr;
};

// A source is matched by the name of its bin, not by its number. The first bin falls back to
// automatic when its name matches nothing, while a tray that is not installed or a bin that is
// unknown leaves the record's slot as it was.
TEST_F(DevmodeToRecord, SourcesBecomeTraysThroughTheBinNames) {
    const struct {
        const char* what;
        SHORT source;
        std::uint8_t slot;
    } cases[] = {
        {"automatic", DMBIN_AUTO, values::InputSlot::kAuto},
        {"form source", DMBIN_FORMSOURCE, values::InputSlot::kAuto},
        {"unmatched first bin", 257, values::InputSlot::kAuto},
        {"English name", 258, values::InputSlot::kTray2},
        {"German name", 259, values::InputSlot::kTray1},
        {"tray not installed", 260, values::InputSlot::kTray4},
        {"unknown bin", 261, values::InputSlot::kTray4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        psdriver::DevmodeBuffer devmode = devmodeWith(DM_DEFAULTSOURCE);
        devmode.Public()->dmDefaultSource = c.source;
        settings::CoreData record = settings::DefaultCoreData();
        // Tray 4 is the answer of no row that sets a slot, so finding it afterwards proves that
        // the conversion did not touch the field. Starting from the plain defaults would not show
        // that as clearly.
        settings::Set<field::InputSlot>(record, values::InputSlot::kTray4);
        driver_shared::DevmodeToCoreData(devmode.Public(), &record, printer.Handle());
        EXPECT_EQ(settings::Get<field::InputSlot>(record), c.slot);
    }
}

// Only a source that must be matched by name may cost a bin query, and then once for each set of
// installed options.
TEST_F(DevmodeToRecord, AutomaticSourceAsksNoBins) {
    // Installed options of their own, so that no table of another test is
    // in the process-wide cache.
    std::vector<std::uint8_t> installed(settings::kInstallableOptionsSize, 0);
    installed[static_cast<std::size_t>(settings::InstalledUnit::TrimUnit)] = 7;
    StoreData(u"InstallableOptions", REG_BINARY, installed);
    psdriver::DevmodeBuffer devmode = devmodeWith(DM_DEFAULTSOURCE);
    devmode.Public()->dmDefaultSource = DMBIN_AUTO;
    carried(devmode.Public());
    // Compared with zero and not with a count taken earlier, so the probe's counter has to start
    // at zero for this test.
    EXPECT_EQ(binQueries(), 0);
    devmode.Public()->dmDefaultSource = 258;
    carried(devmode.Public());
    // The second conversion with the same options must find the table built by the first, which
    // keeps the count at 1.
    carried(devmode.Public());
    EXPECT_EQ(binQueries(), 1);
}

// The counterpart of the "tray not installed" row above: source 260 is the same, but with the
// paper source unit installed it now leads to tray 3.
TEST_F(DevmodeToRecord, InstalledPaperSourcesOpenTheirTrays) {
    std::vector<std::uint8_t> installed(settings::kInstallableOptionsSize, 0);
    installed[static_cast<std::size_t>(settings::InstalledUnit::PaperSources)] = 1;
    StoreData(u"InstallableOptions", REG_BINARY, installed);
    psdriver::DevmodeBuffer devmode = devmodeWith(DM_DEFAULTSOURCE);
    devmode.Public()->dmDefaultSource = 260;
    EXPECT_EQ(settings::Get<field::InputSlot>(carried(devmode.Public())), values::InputSlot::kTray3);
}

// The vertical resolution counts only when its own bit is set: 600 by 1200 without DM_YRESOLUTION
// is 600 dpi, with it 1200 dpi. The last row has no bit at all, so its 600 by 600 is ignored and
// the default of 1200 dpi stays.
TEST_F(DevmodeToRecord, ResolutionPairs) {
    const struct {
        DWORD fields;
        SHORT quality;
        SHORT y;
        std::uint8_t resolution;
    } cases[] = {
        {DM_PRINTQUALITY, 600, 1200, values::Resolution::k600dpi},
        {DM_PRINTQUALITY | DM_YRESOLUTION, 600, 600, values::Resolution::k600dpi},
        {DM_PRINTQUALITY | DM_YRESOLUTION, 600, 1200, values::Resolution::k1200dpi},
        {DM_PRINTQUALITY | DM_YRESOLUTION, 1200, 1200, values::Resolution::k1200dpi},
        {0, 600, 600, values::Resolution::k1200dpi},
    };
    for (const auto& c : cases) {
        psdriver::DevmodeBuffer devmode = devmodeWith(c.fields);
        devmode.Public()->dmPrintQuality = c.quality;
        devmode.Public()->dmYResolution = c.y;
        EXPECT_EQ(settings::Get<field::Resolution>(carried(devmode.Public())), c.resolution)
            << c.fields << " " << c.quality << " " << c.y;
    }
}

TEST_F(DevmodeToRecord, PaperFields) {
    psdriver::DevmodeBuffer none = devmodeWith(DM_ORIENTATION);
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::PageSize>(record, values::PageSize::kA3);
    // A width that no conversion here would produce, so that an unwanted reset of the custom size
    // shows up.
    settings::Set<field::CustomPageSizeWidth>(record, 1234);
    driver_shared::DevmodeToCoreData(none.Public(), &record, printer.Handle());
    EXPECT_EQ(settings::Get<field::PageSize>(record), values::PageSize::kA3);
    EXPECT_EQ(settings::Get<field::CustomPageSizeWidth>(record), 1234u);

    psdriver::DevmodeBuffer a3 = devmodeWith(DM_PAPERSIZE);
    a3.Public()->dmPaperSize = DMPAPER_A3;
    EXPECT_EQ(settings::Get<field::PageSize>(carried(a3.Public())), values::PageSize::kA3);
}

TEST_F(DevmodeToRecord, CoreCustomSizeIsACustomPageEvenOfAStandardSize) {
    psdriver::DevmodeBuffer devmode = devmodeWith(DM_PAPERSIZE);
    devmode.Public()->dmPaperSize = 0x7FFF;
    // 210 by 297 mm is exactly A4, yet a size given in the core part must stay a custom page and
    // not be recognised as the standard one. The record counts in units ten times finer, so 210000
    // becomes 2100000.
    psdriver::SetCoreCustomPageSize(devmode.CorePart(), 210000, 297000);
    const settings::CoreData record = carried(devmode.Public());
    EXPECT_EQ(settings::Get<field::PageSize>(record), 36);
    EXPECT_EQ(settings::Get<field::CustomPageSizeWidth>(record), 2100000u);
    EXPECT_EQ(settings::Get<field::CustomPageSizeHeight>(record), 2970000u);
    EXPECT_EQ(settings::Get<field::PageSizeType>(record), values::PageSizeType::kBuiltInCustomSize);
}

// Without a size of its own, the paper is looked up among the spooler's
// forms: by the form name, else by the form at the position of the paper
// code; with no form either, the DEVMODE's own size fields make it custom.
TEST_F(DevmodeToRecord, APaperWithoutSizeIsLookedUpAmongTheForms) {
    addForm(u"Leaflet", 100000, 150000);
    addForm(u"Booklet page", 148000, 210000);
    // Enough forms of one size that code 48, which has no size of its own,
    // is the position of one of them.
    for (char16_t n = 0; n < 30; ++n) {
        // Two digits and a terminating zero, so 7 gives "07"; each form gets a name of its own
        // while all share one size.
        const char16_t digits[] = {static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10), 0};
        addForm(std::u16string(u"Filler ") + digits, 123000, 234000);
    }
    const std::vector<driver_shared::SpoolerForm> forms = driver_shared::ReadSpoolerForms(printer.Handle());
    // A paper code counts forms from 1, so code 48 is index 47. Both assertions guard the set-up:
    // if the list were shorter, or another form stood there, the row for that code would test
    // nothing useful.
    ASSERT_GE(forms.size(), 48u);
    ASSERT_EQ(forms[47].width, 123000);
    // Which filler ends up at that position depends on the order of the spooler's list, so the
    // expected name is read from the list and not written down.
    const std::string formAt48 = settings::WideToUtf8Text(forms[47].name);

    // Form sizes grow tenfold on the way into the record, 100000 to 1000000, whereas the DEVMODE's
    // tenths of a millimetre grow a thousandfold, 1234 to 1234000. The name keeps the DEVMODE's
    // spelling, "leaflet", even though the form found is called "Leaflet".
    const struct {
        const char* what;
        SHORT code;
        const char16_t* formName;
        std::uint8_t pageSize;
        std::uint32_t width;
        std::uint32_t height;
        std::string name;
    } cases[] = {
        {"form of the name, another letter case", DMPAPER_USER, u"leaflet", 36, 1000000, 1500000, "leaflet"},
        {"form of a standard size under a name of its own", DMPAPER_USER, u"Booklet page", 36, 1480000, 2100000,
         "Booklet page"},
        {"form at the code's position", 48, nullptr, 36, 1230000, 2340000, formAt48},
        {"no form of the name", DMPAPER_USER, u"Nowhere", 36, 1234000, 2345000, "Nowhere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        psdriver::DevmodeBuffer devmode = devmodeWith(DM_PAPERSIZE | (c.formName != nullptr ? DM_FORMNAME : 0));
        devmode.Public()->dmPaperSize = c.code;
        // Filled in for every row although DM_PAPERWIDTH and DM_PAPERLENGTH are not set. Rows that
        // find a form must ignore this size; only the row without one falls back to it.
        devmode.Public()->dmPaperWidth = 1234;
        devmode.Public()->dmPaperLength = 2345;
        if (c.formName != nullptr) {
            std::copy_n(c.formName, std::char_traits<char16_t>::length(c.formName), devmode.Public()->dmFormName);
        }
        const settings::CoreData record = carried(devmode.Public());
        EXPECT_EQ(settings::Get<field::PageSize>(record), c.pageSize);
        EXPECT_EQ(settings::Get<field::CustomPageSizeWidth>(record), c.width);
        EXPECT_EQ(settings::Get<field::CustomPageSizeHeight>(record), c.height);
        EXPECT_EQ(settings::GetText<field::PageSizeName>(record), c.name);
        EXPECT_EQ(settings::Get<field::PageSizeType>(record), values::PageSizeType::kNotFromEngine);
    }
}

// One stored custom paper: a device paper named "Poster".
std::vector<std::uint8_t> PosterPaper() {
    std::vector<std::uint8_t> entry(148, 0);
    entry[0] = 1;                                 // kind: defined on the device
    settings::StoreLittleEndian32(&entry[4], 0);  // paper id
    settings::StoreLittleEndian32(&entry[8], 400000);
    settings::StoreLittleEndian32(&entry[12], 300000);
    // The entry was zeroed beforehand, which is what ends the name after its six letters.
    std::memcpy(&entry[16], "Poster", 6);
    return entry;
}

// The stored paper is found despite the different letter case, and the record then takes the
// stored spelling and the stored kind in place of the DEVMODE's "poster". The size is 3000 and
// 4000 tenths of a millimetre, times 1000 in the record.
TEST_F(DevmodeToRecord, CustomSizeTakesNameAndKindOfAStoredCustomPaper) {
    psdriver::DevmodeBuffer devmode = devmodeWith(DM_PAPERWIDTH | DM_PAPERLENGTH | DM_FORMNAME);
    devmode.Public()->dmPaperWidth = 3000;
    devmode.Public()->dmPaperLength = 4000;
    const std::u16string name = u"poster";
    std::copy(name.begin(), name.end(), devmode.Public()->dmFormName);

    std::vector<std::uint8_t> cutShort = PosterPaper();
    // Papers take 148 bytes each, so 150 is one paper and two bytes over. The whole value is then
    // disregarded, even though its first entry is complete.
    cutShort.resize(150);
    const struct {
        const char* what;
        std::vector<std::uint8_t> stored;
        std::string name;
        std::uint8_t type;
    } cases[] = {
        {"stored device paper", PosterPaper(), "Poster", values::PageSizeType::kFromEngine},
        {"value not a whole number of papers", cutShort, "poster", values::PageSizeType::kNotFromEngine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreData(u"LastCustomPapers", REG_BINARY, c.stored);
        const settings::CoreData record = carried(devmode.Public());
        EXPECT_EQ(settings::Get<field::PageSize>(record), 36);
        EXPECT_EQ(settings::Get<field::CustomPageSizeWidth>(record), 3000000u);
        EXPECT_EQ(settings::Get<field::CustomPageSizeHeight>(record), 4000000u);
        EXPECT_EQ(settings::GetText<field::PageSizeName>(record), c.name);
        EXPECT_EQ(settings::Get<field::PageSizeType>(record), c.type);
    }
}

// The result is true only if the record ends up different, not whenever the DEVMODE has a bit set.
TEST_F(DevmodeToRecord, ChangedTellsWhetherTheDevmodeAskedForSomethingElse) {
    psdriver::DevmodeBuffer devmode = devmodeWith(DM_ORIENTATION | DM_PRINTQUALITY);
    devmode.Public()->dmPrintQuality = 600;
    bool changed = true;
    settings::CoreData record = settings::DefaultCoreData();
    // Matches the 600 dpi that the DEVMODE asks for; with the default of 1200 dpi the first
    // conversion would already report a change.
    settings::Set<field::Resolution>(record, values::Resolution::k600dpi);
    changed = driver_shared::DevmodeToCoreData(devmode.Public(), &record, printer.Handle());
    EXPECT_FALSE(changed);
    // The resolution still agrees with the record, so the orientation alone must account for the
    // change.
    devmode.Public()->dmOrientation = DMORIENT_LANDSCAPE;
    changed = driver_shared::DevmodeToCoreData(devmode.Public(), &record, printer.Handle());
    EXPECT_TRUE(changed);
    EXPECT_EQ(settings::Get<field::Orientation>(record), values::Orientation::kLand);
    EXPECT_FALSE(driver_shared::DevmodeToCoreData(nullptr, &record, printer.Handle()));
    EXPECT_FALSE(driver_shared::DevmodeToCoreData(devmode.Public(), nullptr, printer.Handle()));
}

// What the summary of a DEVMODE holds, starting from the library's default
// summary.
struct SummaryCase {
    const char* what;
    DWORD fields;
    SHORT paperSize;
    SHORT width;
    SHORT length;
    const char16_t* formName;
    SHORT source;
    // The bits expected in the summary, which can be more than the DEVMODE had.
    std::uint32_t mask;
    // Zero stands for a code that the conversion leaves as it was.
    std::uint32_t paperCode;
    // Zero means that neither width nor length is compared for this row.
    std::uint32_t summaryWidth;
    std::uint32_t summaryLength;
    std::u16string summaryForm;
    std::uint32_t summarySource;
};

// A size without a code gets DMPAPER_USER, and DM_PAPERSIZE is added to the mask; the A3 code
// standing in that DEVMODE has no bit and is passed over. Likewise source 258 is taken only with
// DM_DEFAULTSOURCE, and otherwise DMBIN_FORMSOURCE remains.
TEST_F(DevmodeToRecord, TheSummaryTakesThePaperFieldsAndTheSource) {
    constexpr SHORT kUnchanged = 0;
    const SummaryCase cases[] = {
        {"code only", DM_PAPERSIZE, DMPAPER_A3, 0, 0, u"", 0, DM_PAPERSIZE, DMPAPER_A3, kUnchanged, kUnchanged, u"",
         DMBIN_FORMSOURCE},
        {"code, size and name", DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH | DM_FORMNAME, DMPAPER_USER, 1500, 2500,
         u"Leaflet", 0, DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH | DM_FORMNAME, DMPAPER_USER, 1500, 2500,
         u"Leaflet", DMBIN_FORMSOURCE},
        {"size alone: the code is 256", DM_PAPERWIDTH | DM_PAPERLENGTH, DMPAPER_A3, 1500, 2500, u"", 0,
         DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH, DMPAPER_USER, 1500, 2500, u"", DMBIN_FORMSOURCE},
        {"no paper field, a source", DM_DEFAULTSOURCE, DMPAPER_A3, 0, 0, u"Leaflet", 258, DM_DEFAULTSOURCE, 0,
         kUnchanged, kUnchanged, u"", 258},
        {"nothing", 0, DMPAPER_A3, 0, 0, u"Leaflet", 258, 0, 0, kUnchanged, kUnchanged, u"", DMBIN_FORMSOURCE},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.what);
        psdriver::DevmodeBuffer devmode = devmodeWith(c.fields);
        devmode.Public()->dmPaperSize = c.paperSize;
        devmode.Public()->dmPaperWidth = c.width;
        devmode.Public()->dmPaperLength = c.length;
        devmode.Public()->dmDefaultSource = c.source;
        std::copy_n(c.formName, std::char_traits<char16_t>::length(c.formName), devmode.Public()->dmFormName);
        summary::DevModeSummary summary;
        summary::InitDevModeSummary(summary);
        // A name that no row expects, so an empty name afterwards proves that the conversion
        // cleared it, even in the rows without any paper field.
        summary.SetFormName(u"Before");
        const std::uint32_t paperCodeBefore = summary.PaperCode();
        // The return value speaks of the record alone: without one it is false, though the summary
        // is filled all the same.
        EXPECT_FALSE(driver_shared::DevmodeToCoreData(devmode.Public(), nullptr, &summary, printer.Handle()));
        EXPECT_EQ(summary.Fields(), c.mask);
        EXPECT_EQ(summary.PaperCode(), c.paperCode != 0 ? c.paperCode : paperCodeBefore);
        if (c.summaryWidth != kUnchanged) {
            EXPECT_EQ(summary.PaperWidth(), c.summaryWidth);
            EXPECT_EQ(summary.PaperLength(), c.summaryLength);
        }
        EXPECT_EQ(summary.FormName(), c.summaryForm);
        EXPECT_EQ(summary.DefaultSource(), c.summarySource);
    }
}

TEST_F(DevmodeToRecord, TheCoreCustomPageSizeGoesIntoTheSummaryInTenthsOfMillimetres) {
    psdriver::DevmodeBuffer devmode = devmodeWith(DM_PAPERSIZE);
    devmode.Public()->dmPaperSize = 0x7FFF;
    // Chosen for the rounding to tenths of a millimetre: 210049 is 2100.49 and goes down to 2100,
    // 297050 is 2970.5 and goes up to 2971.
    psdriver::SetCoreCustomPageSize(devmode.CorePart(), 210049, 297050);
    summary::DevModeSummary summary;
    settings::CoreData record = settings::DefaultCoreData();
    EXPECT_TRUE(driver_shared::DevmodeToCoreData(devmode.Public(), &record, &summary, printer.Handle()));
    EXPECT_EQ(summary.CustomWidth(), 2100u);
    EXPECT_EQ(summary.CustomHeight(), 2971u);
    EXPECT_EQ(summary.PaperCode(), 0x7FFFu);
    // The DEVMODE carried only DM_PAPERSIZE; the two size bits are added because the core part
    // supplied a size.
    EXPECT_EQ(summary.Fields(), DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH);
    EXPECT_EQ(summary.PaperWidth(), 2100u);
    EXPECT_EQ(summary.PaperLength(), 2971u);
    // The record gets the rounded size as well: 2100 tenths give 2100000, where the exact 210049
    // would have given 2100490.
    EXPECT_EQ(settings::Get<field::CustomPageSizeWidth>(record), 2100000u);
}

TEST_F(DevmodeToRecord, WithoutRecordAndSummaryNothingIsDone) {
    psdriver::DevmodeBuffer devmode = devmodeWith(DM_ORIENTATION | DM_PAPERSIZE | DM_DEFAULTSOURCE);
    // A source that needs the bin table, so that work begun in spite of the missing outputs could
    // show in the query count.
    devmode.Public()->dmDefaultSource = 258;
    const int queries = binQueries();
    EXPECT_FALSE(driver_shared::DevmodeToCoreData(devmode.Public(), nullptr, nullptr, printer.Handle()));
    summary::DevModeSummary summary;
    EXPECT_FALSE(driver_shared::DevmodeToCoreData(nullptr, nullptr, &summary, printer.Handle()));
    EXPECT_EQ(summary, summary::DevModeSummary());
    EXPECT_EQ(binQueries(), queries);
}

TEST_F(DevmodeToRecord, BinCacheKeepsTheLast256TablesAndRebuildsAnEvictedOne) {
    // Spreads n over two option bytes so that every number gives a different set: 255 becomes 255
    // and 0, 256 becomes 0 and 1.
    auto optionSet = [](int n) {
        settings::InstallableOptions options;
        options.Set(settings::InstalledUnit::Known, 1);
        options.Set(settings::InstalledUnit::ThirdPartyFinisher, static_cast<std::uint8_t>(n % 256));
        options.Set(settings::InstalledUnit::TrimUnit, static_cast<std::uint8_t>(n / 256));
        return options;
    };
    // Numbers 0 to 256 make 257 sets, one more than the cache holds, so the last lookup pushes out
    // a table.
    for (int n = 0; n <= 256; ++n) driver_shared::LookupInputSlot(&printer, optionSet(n), 258);
    EXPECT_EQ(driver_shared::BinCacheSize(), driver_shared::kBinCacheCapacity);
    const int built = binQueries();
    // The newest set must still be cached, and asking for it costs no query.
    EXPECT_EQ(driver_shared::LookupInputSlot(&printer, optionSet(256), 258), 2);
    EXPECT_EQ(binQueries(), built);
    // Set 0 is both the first one stored and the one unused for longest, so it is the table that
    // had to go. Its lookup gives the same tray again, at the price of exactly one query.
    EXPECT_EQ(driver_shared::LookupInputSlot(&printer, optionSet(0), 258), 2);
    EXPECT_EQ(binQueries(), built + 1);
}

}  // namespace
