/*
 * Checks how CoreDataToDevmode fills a DEVMODE from two sources: the settings record gives
 * orientation and resolution, and the summary gives paper, form name, source and custom page size.
 * Each test first puts known marker values into a fresh buffer, runs the conversion and then looks
 * at both the values and the dmFields flags. That way a field that was left alone can be told from
 * one that was written, and a flag that was kept from one that was set.
 */
#include "driver-shared/devmode/core_data_to_devmode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hosts/ps-driver/devmode/core_part_model.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/defaults/default_record.h"
#include "settings/record/byte_order.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/interface/dev_mode_summary.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

// No case supplies this value, so finding it after the conversion proves that the field was not
// written.
constexpr SHORT kUntouched = -7;
// The flags that the summary governs. Comparing under this mask leaves out the orientation and
// resolution flags that come from the record.
constexpr DWORD kPaperFlags = DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME | DM_DEFAULTSOURCE;

// Fills in every paper value whatever `fields` says, so a value copied without being announced
// there would show up in the checks.
summary::DevModeSummary SummaryOf(std::uint32_t fields, std::uint32_t code) {
    summary::DevModeSummary summary;
    summary.SetFields(fields);
    summary.SetPaperCode(code);
    summary.SetPaperLength(2970);
    summary.SetPaperWidth(2100);
    summary.SetFormName(u"Leaflet");
    summary.SetDefaultSource(260);
    return summary;
}

TEST(CoreDataToDevmode, RecordGivesOrientationAndResolution) {
    const struct {
        std::uint8_t orientation;
        std::uint8_t resolution;
        SHORT dmOrientation;
        SHORT dots;
        DWORD flags;
    } cases[] = {
        {values::Orientation::kPort, values::Resolution::k600dpi, DMORIENT_PORTRAIT, 600,
         DM_ORIENTATION | DM_PRINTQUALITY | DM_YRESOLUTION},
        {values::Orientation::kLand, values::Resolution::k1200dpi, DMORIENT_LANDSCAPE, 1200,
         DM_ORIENTATION | DM_PRINTQUALITY | DM_YRESOLUTION},
        {values::Orientation::kLand, 7, DMORIENT_LANDSCAPE, 300, DM_ORIENTATION},
    };
    // Resolution 7 in the last case has no matching dots value: both resolution fields keep the
    // 300 set beforehand and only the orientation flag is raised.
    for (const auto& c : cases) {
        psdriver::DevmodeBuffer devmode(0);
        DEVMODEW& dm = *devmode.Public();
        dm.dmFields = 0;
        dm.dmPrintQuality = 300;
        dm.dmYResolution = 300;
        settings::CoreData record = settings::DefaultCoreData();
        settings::Set<field::Orientation>(record, c.orientation);
        settings::Set<field::Resolution>(record, c.resolution);
        driver_shared::CoreDataToDevmode(record, summary::DevModeSummary(), dm);
        // Compares all flags, not a masked part, so this also proves that an empty summary adds no
        // paper flags.
        EXPECT_EQ(dm.dmFields, c.flags);
        EXPECT_EQ(dm.dmOrientation, c.dmOrientation);
        EXPECT_EQ(dm.dmPrintQuality, c.dots);
        EXPECT_EQ(dm.dmYResolution, c.dots);
    }
}

// Values follow the summary's fields, but the length and width flags follow a rule of their own.
// With the user-defined code they are set; with a standard code, or with no code, they stay as
// they were; with neither dimension given they are cleared. So A4 with both dimensions writes 2970
// and 2100 even where the two flags remain clear.
TEST(CoreDataToDevmode, SummaryFieldsGoInWithTheirFlags) {
    const struct {
        const char* what;
        std::uint32_t summaryFields;
        std::uint32_t code;
        DWORD flagsBefore;
        DWORD flagsAfter;
    } cases[] = {
        {"user-defined size", DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH, DMPAPER_USER, 0,
         DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH},
        {"standard code: size flags kept clear", DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH, DMPAPER_A4, 0,
         DM_PAPERSIZE},
        {"standard code: size flags kept set", DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH, DMPAPER_A4,
         DM_PAPERLENGTH | DM_PAPERWIDTH, DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH},
        {"size without code keeps its flags", DM_PAPERLENGTH | DM_PAPERWIDTH, DMPAPER_USER, DM_PAPERLENGTH,
         DM_PAPERLENGTH},
        {"form name and source", DM_FORMNAME | DM_DEFAULTSOURCE, DMPAPER_A4, kPaperFlags,
         DM_FORMNAME | DM_DEFAULTSOURCE},
        {"nothing clears every paper flag", 0, DMPAPER_A4, kPaperFlags, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        psdriver::DevmodeBuffer devmode(0);
        DEVMODEW& dm = *devmode.Public();
        dm.dmFields = c.flagsBefore;
        dm.dmPaperSize = dm.dmPaperLength = dm.dmPaperWidth = dm.dmDefaultSource = kUntouched;
        // Four units, so that the terminator is copied too and the field reads back as a string.
        std::copy_n(u"Old", 4, dm.dmFormName);
        driver_shared::CoreDataToDevmode(settings::DefaultCoreData(), SummaryOf(c.summaryFields, c.code), dm);
        EXPECT_EQ(dm.dmFields & kPaperFlags, c.flagsAfter);
        auto given = [&](DWORD flag) { return (c.summaryFields & flag) != 0; };
        // The value check depends only on what the summary announced, independent of which flags
        // ended up set.
        EXPECT_EQ(dm.dmPaperSize, given(DM_PAPERSIZE) ? static_cast<SHORT>(c.code) : kUntouched);
        EXPECT_EQ(dm.dmPaperLength, given(DM_PAPERLENGTH) ? 2970 : kUntouched);
        EXPECT_EQ(dm.dmPaperWidth, given(DM_PAPERWIDTH) ? 2100 : kUntouched);
        EXPECT_EQ(std::u16string(dm.dmFormName), given(DM_FORMNAME) ? u"Leaflet" : u"Old");
        EXPECT_EQ(dm.dmDefaultSource, given(DM_DEFAULTSOURCE) ? 260 : kUntouched);
    }
}

TEST(CoreDataToDevmode, AFormNameOf40CharactersLeavesItsFirst31) {
    psdriver::DevmodeBuffer devmode(0);
    DEVMODEW& dm = *devmode.Public();
    // With no zero left in the field, the terminator checked below must have come from the
    // conversion.
    std::fill(std::begin(dm.dmFormName), std::end(dm.dmFormName), u'x');
    summary::DevModeSummary summary = SummaryOf(DM_FORMNAME, 0);
    const std::u16string name = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    ASSERT_EQ(name.size(), 40u);
    summary.SetFormName(name);
    driver_shared::CoreDataToDevmode(settings::DefaultCoreData(), summary, dm);
    // The field has room for 32 units, so 31 characters and the terminator fit.
    EXPECT_EQ(std::u16string(dm.dmFormName), name.substr(0, 31));
    EXPECT_EQ(dm.dmFormName[CCHFORMNAME - 1], u'\0');
}

// The summary counts in tenths of a millimetre and the core part in micrometres, hence the factor
// 100: 2100 becomes 210000.
TEST(CoreDataToDevmode, CustomPageSizeGoesIntoTheCorePartInMicrometresAlsoWhenZero) {
    const struct {
        std::uint32_t width;
        std::uint32_t height;
    } cases[] = {{2100, 2971}, {0, 0}};
    for (const auto& c : cases) {
        psdriver::DevmodeBuffer devmode(0);
        // Starts from 1 by 1 so that the zero case can pass only if zeros are really written, not
        // skipped as a missing size.
        psdriver::SetCoreCustomPageSize(devmode.CorePart(), 1, 1);
        summary::DevModeSummary summary;
        summary.SetCustomWidth(c.width);
        summary.SetCustomHeight(c.height);
        driver_shared::CoreDataToDevmode(settings::DefaultCoreData(), summary, *devmode.Public());
        // Offsets count from the start of the DEVMODE: the public part takes 220 bytes, so width
        // and height lie at 152 and 156 in the core part.
        EXPECT_EQ(settings::LoadLittleEndian32(devmode.Bytes().data() + 372), c.width * 100);
        EXPECT_EQ(settings::LoadLittleEndian32(devmode.Bytes().data() + 376), c.height * 100);
    }
}

}  // namespace
