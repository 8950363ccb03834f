/*
 * Checks what the plug-in writes at the driver's injection points, and the small text makers
 * behind those pieces. The fixture supplies a device with a finishing record and a fixed job
 * environment; tests send single points through it and compare answer, pieces and device state,
 * after changing the device's pointers where a case needs it. Settings are taken at the time of a
 * call, from the private part together with the public DEVMODE when there is one. The tests at the
 * end call the job id, tab name and comment functions directly, without a device.
 */
#include "plugin-render/injection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "plugin-render/module/module_state.h"
#include "plugin-render/pjl/driver_job_id.h"
#include "plugin-render/postscript/dsc_comments.h"
#include "plugin-render/tab_sheets/tab_job_names.h"
#include "settings/record/enum_values.h"
#include "tests/plugin-render/golden_records.h"
#include "tests/plugin-render/injection_run.h"
#include "tests/plugin-render/render_test_support.h"
#include "winapi/spooler.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

class Injection : public render_test::PrinterRoot {
protected:
    // The fixed environment must be in place before the first Call; the device itself is
    // constructed earlier, with the fixture.
    void SetUp() override {
        PrinterRoot::SetUp();
        render_test::UseFixedJobEnvironment(u"jdoe");
    }
    void TearDown() override { render_test::UseSystemJobEnvironment(); }

    // Built before SetUp has run, hence without a printer handle; tests that need the printer set
    // hPrinter themselves.
    render_test::InjectedDevice device{render_test::FinishingRecord(), u"Report 1", nullptr};
};

TEST_F(Injection, PointsNotServedAnswerNotSupportedAndWriteNothing) {
    const DWORD points[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 19, 21, 100, 102, 104, 105, 106, 107, 999};
    // A count other than 0 shows both kinds of mistake: a point that counts a page and a point
    // that resets the count.
    device.State().pageCount = 4;
    for (DWORD point : points) {
        const render_test::RecordedCall call = device.Call(point);
        EXPECT_EQ(call.answer, ERROR_NOT_SUPPORTED) << point;
        EXPECT_TRUE(call.pieces.empty()) << point;
    }
    EXPECT_EQ(device.State().pageCount, 4u);
}

TEST_F(Injection, WithoutAHelperNothingIsWrittenButPagesAreCounted) {
    // 50 is the value of ERROR_NOT_SUPPORTED, so the 0 expected below can only have been written
    // by the handler.
    DWORD answer = 50;
    ostrak::HandleInjection(&device.Device(), PSINJECT_BEGINPAGESETUP, nullptr, &answer);
    ostrak::HandleInjection(&device.Device(), PSINJECT_BEGINPAGESETUP, nullptr, &answer);
    EXPECT_EQ(answer, 0u);
    EXPECT_EQ(device.State().pageCount, 2u);
    // Set by hand to show that the end of the stream clears it together with the page count, even
    // with no helper to write to.
    device.State().restorePending = 1;
    ostrak::HandleInjection(&device.Device(), PSINJECT_ENDSTREAM, nullptr, &answer);
    EXPECT_EQ(device.State().pageCount, 0u);
    EXPECT_EQ(device.State().restorePending, 0);
    render_test::RecordingHelper helper;
    // The other way round: a helper but no device, and nothing may be written.
    ostrak::HandleInjection(nullptr, PSINJECT_BEGINSTREAM, &helper, &answer);
    EXPECT_TRUE(helper.pieces.empty());
}

// The title and the bitmap size come from the device state, so without it the comments shrink to
// the user's name. Page and trailer points still answer 0, as served, but write nothing, while the
// universal exit still closes the stream.
TEST_F(Injection, WithoutDeviceStateOnlyTheJobWidePiecesAreWritten) {
    device.Device().pdevOEM = nullptr;
    const render_test::RecordedCall setup = device.Call(PSINJECT_BEGINSETUP);
    // An ASSERT, because the next line reads the first piece.
    ASSERT_EQ(setup.pieces.size(), 1u);
    EXPECT_TRUE(setup.pieces[0].starts_with("\r\nuserdict /DWTNFeatures known not")) << setup.pieces[0];
    const render_test::RecordedCall comments = device.Call(PSINJECT_COMMENTS);
    EXPECT_EQ(comments.pieces, std::vector<std::string>{"%%DWERN-ForEx: jdoe\r\n"});
    for (DWORD point : {PSINJECT_BEGINPAGESETUP, PSINJECT_PAGETRAILER, PSINJECT_TRAILER}) {
        const render_test::RecordedCall call = device.Call(point);
        EXPECT_EQ(call.answer, 0u) << point;
        EXPECT_TRUE(call.pieces.empty()) << point;
    }
    EXPECT_EQ(device.Call(PSINJECT_ENDSTREAM).pieces, std::vector<std::string>{ostrak::kUniversalExit});
}

TEST_F(Injection, TheJobsSettingsTakeThePublicDevmodeAndFallBackToTheDefaults) {
    psdriver::DevmodeBuffer devmode(driver_shared::kPrivateDevmodeSize);
    const std::vector<std::uint8_t> part = render_test::CurrentPart(render_test::DefaultRecordOnA4());
    std::memcpy(devmode.PluginPart().data(), part.data(), part.size());
    // Landscape is set in the public DEVMODE alone, so finding it in both the PJL ticket and the
    // set-up code shows that the public fields are laid over the private record.
    devmode.Public()->dmOrientation = DMORIENT_LANDSCAPE;
    device.Device().pPublicDM = devmode.Public();
    device.Device().pOEMDM = devmode.PluginPart().data();
    device.Device().hPrinter = printer.Handle();
    EXPECT_NE(device.Call(PSINJECT_PSADOBE).pieces.at(0).find("@PJL SET ORIENTATION=LANDSCAPE\r\n"), std::string::npos);
    EXPECT_NE(device.Call(PSINJECT_BEGINSETUP).pieces.at(0).find("/PageOrient (Land) put"), std::string::npos);

    // A part of another version is not read: the job takes the defaults.
    render_test::InjectedDevice stale(render_test::FinishingRecord(), u"Report 1", printer.Handle());
    // Flipping all eight bits makes the byte differ from the current version, whatever that is.
    static_cast<std::uint8_t*>(stale.Device().pOEMDM)[driver_shared::kPartVersionOffset] ^= 0xFF;
    const std::string ticket = stale.Call(PSINJECT_PSADOBE).pieces.at(0);
    EXPECT_NE(ticket.find("@PJL SET ORIENTATION=PORTRAIT\r\n@PJL SET BINDING=LEFT\r\n"), std::string::npos);
    EXPECT_EQ(ticket.find("PERPAGESET"), std::string::npos);
}

// The page set-up code is kept with the settings, so it changes with them.
TEST_F(Injection, EachPageSetUpFollowsTheDevmodeOfItsPage) {
    psdriver::DevmodeBuffer devmode(driver_shared::kPrivateDevmodeSize);
    const std::vector<std::uint8_t> part = render_test::CurrentPart(render_test::DefaultRecordOnA4());
    std::memcpy(devmode.PluginPart().data(), part.data(), part.size());
    device.Device().pPublicDM = devmode.Public();
    device.Device().pOEMDM = devmode.PluginPart().data();
    device.Device().hPrinter = printer.Handle();
    struct PageCase {
        short orientation;
        const char* entry;
    };
    // The third page returns to portrait, so code kept from the landscape page would be noticed,
    // just as code kept from the first page is noticed on the second.
    for (const PageCase page :
         {PageCase{DMORIENT_PORTRAIT, "/PageOrient (Port) put"}, PageCase{DMORIENT_LANDSCAPE, "/PageOrient (Land) put"},
          PageCase{DMORIENT_PORTRAIT, "/PageOrient (Port) put"}}) {
        // The test changes nothing but this public field between pages; the private part is not
        // rewritten, so a comparison of the part alone would miss the change.
        devmode.Public()->dmOrientation = page.orientation;
        const std::string setUp = device.Call(PSINJECT_BEGINPAGESETUP).pieces.at(0);
        EXPECT_NE(setUp.find(page.entry), std::string::npos) << setUp;
    }
}

TEST_F(Injection, ANameCutInsideACharacterKeepsTheWholeCharactersBeforeIt) {
    // 510 letters and a surrogate pair make 512 units. The state keeps 511, so the last one is the
    // first half of the pair.
    const std::u16string name = std::u16string(510, u'a') + u"\U0001F600";
    render_test::InjectedDevice cut(render_test::DefaultRecordOnA4(), name, nullptr);
    ASSERT_EQ(cut.State().documentName[510], u'\xD83D');
    // The half character is dropped and the 510 letters before it stay. The PJL job name below is
    // shorter still, cut at 240.
    EXPECT_EQ(cut.Call(PSINJECT_COMMENTS).pieces.at(0), "%%DWERN-TitleEx: " + std::string(510, 'a') + "\r\n");
    const std::string ticket = cut.Call(PSINJECT_PSADOBE).pieces.at(0);
    EXPECT_NE(ticket.find("@PJL SET JOBNAME=\"" + std::string(240, 'a') + "\"\r\n"), std::string::npos);
}

TEST_F(Injection, ATabSheetDocumentMarksTheProcess) {
    render_test::InjectedDevice inserted(render_test::DefaultRecordOnA4(), u"Inserted Tab before 3", nullptr);
    inserted.Call(PSINJECT_COMMENTS);
    // TabJobSeen takes no device: the mark outlives the one that set it.
    EXPECT_TRUE(ostrak::TabJobSeen());
}

// The word after "Tab" belongs to the prefix, so "Printed Tab" alone is not enough.
TEST(TabJobNames, TheWholePrefixCaseSensitive) {
    EXPECT_TRUE(ostrak::IsTabSheetDocumentName(u"Printed Tab on 3"));
    EXPECT_TRUE(ostrak::IsTabSheetDocumentName(u"Inserted Tab before 12"));
    EXPECT_FALSE(ostrak::IsTabSheetDocumentName(u"printed tab on 3"));
    EXPECT_FALSE(ostrak::IsTabSheetDocumentName(u"Printed Tab"));
    EXPECT_FALSE(ostrak::IsTabSheetDocumentName(u"Tab after Document 9"));
}

// The environment takes plain functions without a context, so each case passes its time and random
// number through these globals.
int g_random = 0;
ostrak::UtcTime g_time{};
ostrak::UtcTime GivenTime() { return g_time; }
int GivenRandom() { return g_random; }

// The id is ACDE48, one random byte three times, then month plus one, day, hour, minute and second
// in two digits each and the milliseconds in four. In the first case 5 March 14:07:09.042 becomes
// 04 05 14 07 09 0042, and December becomes 13. The random number is reduced modulo 255: 254 gives
// FE, 255 gives 00 and 509 gives FE again.
TEST(DriverJobId, SixBytesThenTheStampWithTheMonthOnePastTheCalendar) {
    // The user name source is null, so making the id must not call it.
    const ostrak::JobEnvironment environment{&GivenTime, &GivenRandom, nullptr};
    const std::tuple<ostrak::UtcTime, int, std::string> cases[] = {
        {{3, 5, 14, 7, 9, 42}, 254, "ACDE48FEFEFE04051407090042"},
        {{1, 31, 0, 0, 0, 0}, 255, "ACDE4800000002310000000000"},
        {{12, 1, 23, 59, 59, 999}, 509, "ACDE48FEFEFE13012359590999"},
    };
    for (const auto& [time, random, id] : cases) {
        g_time = time;
        g_random = random;
        EXPECT_EQ(ostrak::MakeDriverJobId(environment), id);
        EXPECT_EQ(id.size(), ostrak::kDriverJobIdLength);
    }
}

// One other character is enough to turn the whole value into hexadecimal: the space in "Report 1"
// becomes 20 among the codes of the letters. A line break in a user name therefore cannot end the
// comment and begin another. A missing value leaves the comment empty, while a missing comment
// name gives no comment at all.
TEST(DscComments, AnythingButLettersAndDigitsGoesInHexadecimal) {
    EXPECT_EQ(ostrak::MakeDscComment("TitleEx", "Report 1"), "%%DWERN-TitleEx: <5265706F72742031>\r\n");
    EXPECT_EQ(ostrak::MakeDscComment("TitleEx", "Report1"), "%%DWERN-TitleEx: Report1\r\n");
    EXPECT_EQ(ostrak::MakeDscComment("ForEx", "a\r\n%%EOF"), "%%DWERN-ForEx: <610D0A2525454F46>\r\n");
    EXPECT_EQ(ostrak::MakeDscComment("ForEx", std::nullopt), "%%DWERN-ForEx: \r\n");
    EXPECT_EQ(ostrak::MakeDscComment("", "x"), "");
    ostrak::OemPdev state;
    // A negative width shows that the size is printed as a signed number.
    state.surfaceWidth = -3;
    state.surfaceHeight = 7016;
    EXPECT_EQ(ostrak::MakeBitmapSizeComment(&state), "%%DWERN-BitmapSize: -3 7016\r\n");
    EXPECT_EQ(ostrak::MakeBitmapSizeComment(nullptr), "");
}

}  // namespace
