/*
 * Calls the plug-in's DDI hooks through a hosted PostScript driver session and checks both their
 * answers and what they leave in the device's OemPdev. A test first runs start, which loads the
 * plug-in, merges a DEVMODE and enables the device; only then are there entries to fetch by index
 * and a device state to read. State carries over from one hook call to the next within a session,
 * so the order of calls in a test is part of what it checks. One test hands the plug-in a driver
 * table of its own to see which calls are passed on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin-render/device/oem_pdev.h"
#include "settings/record/core_data_fields.h"
#include "tests/plugin-render/render_test_support.h"

namespace {

namespace field = settings::field;

class DriverHooks : public render_test::PrinterRoot {
protected:
    // The record travels as an application DEVMODE merged before Enable, so the device comes up
    // with these settings. A failed ASSERT ends this helper, not the calling test.
    void start(psdriver::SessionOptions options, const settings::CoreData& record = settings::DefaultCoreData()) {
        // A second start in one test replaces the session: the new one is constructed before the
        // old one is destroyed.
        session = std::make_unique<psdriver::PsDriverSession>(std::move(options));
        ASSERT_EQ(session->Load(), S_OK);
        psdriver::DevmodeBuffer application = render_test::ApplicationDevmode(record);
        ASSERT_EQ(session->PrepareDevmode(&application, OEMDM_MERGE), S_OK);
        ASSERT_EQ(session->Enable(), S_OK);
    }

    // Valid only after Enable has filled pdevOEM; the reference must not be kept across another
    // start.
    ostrak::OemPdev& state() { return *static_cast<ostrak::OemPdev*>(session->Device()->pdevOEM); }

    // Without an output vector the hook gets size 0 and a null pointer. With one, its current size
    // is the size announced, so the caller must give it its length beforehand.
    ULONG escape(ULONG code, std::vector<std::uint8_t> input, std::vector<std::uint8_t>* output = nullptr) {
        const auto call = session->Entry<PFN_DrvEscape>(INDEX_DrvEscape);
        return call(&session->Surface(), code, static_cast<ULONG>(input.size()), input.data(),
                    output ? static_cast<ULONG>(output->size()) : 0, output ? output->data() : nullptr);
    }

    // Lowest byte first: word(0x0102, 4) gives 02 01 00 00. The size may be at most 8, because a
    // shift by 64 or more is undefined for a 64-bit value.
    static std::vector<std::uint8_t> word(std::uint64_t value, std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
        return bytes;
    }

    std::unique_ptr<psdriver::PsDriverSession> session;
};

TEST_F(DriverHooks, EnableDriverHandsOverTheTwentySevenRowsInOrder) {
    start(render_test::SessionFor());
    const DRVENABLEDATA& hooks = session->PluginHooks();
    EXPECT_EQ(hooks.iDriverVersion, 0x10000u);
    // This has to be an ASSERT, since the loop below indexes the 27 expected values by the
    // plug-in's own count.
    ASSERT_EQ(hooks.c, 27u);
    // The order matters as well as the set: the next test picks rows 0 and 1 by position and calls
    // them as realize-brush and copy-bits.
    const ULONG indices[] = {12, 19, 18, 20, 69, 70, 74, 71, 68, 23, 14, 15, 16, 33,
                             32, 24, 35, 34, 26, 27, 28, 53, 47, 37, 64, 65, 76};
    for (ULONG row = 0; row < hooks.c; ++row) {
        EXPECT_EQ(hooks.pdrvfn[row].iFunc, indices[row]) << row;
        EXPECT_NE(hooks.pdrvfn[row].pfn, nullptr);
    }
    EXPECT_EQ(session->Plugin().Plugin()->EnableDriver(0, 0, nullptr), S_OK);
}

// Shared by both counting functions, which are plain function pointers and have no object to keep
// a count in.
int g_driverCalls = 0;
BOOL CountingRealizeBrush(BRUSHOBJ*, SURFOBJ*, SURFOBJ*, SURFOBJ*, XLATEOBJ*, ULONG) {
    ++g_driverCalls;
    return TRUE;
}
// Answers TRUE only if the source point arrives with x at 42, so a TRUE at the caller shows that
// the argument went through and the driver's answer came back.
BOOL CountingCopyBits(SURFOBJ*, SURFOBJ*, CLIPOBJ*, XLATEOBJ*, RECTL*, POINTL* sourcePoint) {
    ++g_driverCalls;
    return sourcePoint != nullptr && sourcePoint->x == 42 ? TRUE : FALSE;
}

// Both functions are in the driver's table, so a count still at 0 after the brush call means the
// hook answered TRUE by itself, not that there was nothing to call.
TEST_F(DriverHooks, RealizeBrushNeverReachesTheDriverWhilePassThroughsDo) {
    start(render_test::SessionFor());
    DRVFN own[] = {{INDEX_DrvRealizeBrush, reinterpret_cast<PFN>(&CountingRealizeBrush)},
                   {INDEX_DrvCopyBits, reinterpret_cast<PFN>(&CountingCopyBits)}};
    DRVENABLEDATA driver{DDI_DRIVER_VERSION_NT5, 2, own};
    GDIINFO gdi{};
    // A copy, so that the second state is attached here and the session's own device keeps the one
    // it was enabled with.
    DEVOBJ device = *session->Device();
    PDEVOEM state = nullptr;
    IPrintOemPS2* plugin = session->Plugin().Plugin();
    ASSERT_EQ(plugin->EnablePDEV(&device, nullptr, 0, nullptr, sizeof gdi, &gdi, 0, nullptr, &driver, &state), S_OK);
    // EnablePDEV only returns the state; the caller has to store it in the device before a hook is
    // called.
    device.pdevOEM = state;
    SURFOBJ surface{};
    // The surface carries nothing but this handle, so the hook has to reach the device, and from
    // it the driver's functions, through dhpdev.
    surface.dhpdev = reinterpret_cast<DHPDEV>(&device);

    const DRVENABLEDATA& hooks = session->PluginHooks();
    EXPECT_TRUE(
        reinterpret_cast<PFN_DrvRealizeBrush>(hooks.pdrvfn[0].pfn)(nullptr, &surface, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(g_driverCalls, 0);
    POINTL source{42, 0};
    EXPECT_TRUE(
        reinterpret_cast<PFN_DrvCopyBits>(hooks.pdrvfn[1].pfn)(&surface, nullptr, nullptr, nullptr, nullptr, &source));
    EXPECT_EQ(g_driverCalls, 1);
    EXPECT_EQ(plugin->DisablePDEV(&device), S_OK);
    // DisablePDEV clears the pointer in the very DEVOBJ it is given.
    EXPECT_EQ(device.pdevOEM, nullptr);
}

TEST_F(DriverHooks, HooksWithoutADriverEntryAnswerTheFailureValue) {
    psdriver::SessionOptions options = render_test::SessionFor();
    // Withheld from the driver's table only; the plug-in still offers its hook, as the check for a
    // non-null stroke shows.
    options.withheldDriverFunctions = {INDEX_DrvStrokePath, INDEX_DrvEscape};
    start(options);
    const auto stroke = session->Entry<PFN_DrvStrokePath>(INDEX_DrvStrokePath);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke(&session->Surface(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0), FALSE);
    EXPECT_EQ(escape(PASSTHROUGH, word(0, 4)), DDI_ERROR);
    // The two font functions are not in the withheld list, yet they too answer with their own
    // failure values, null and FD_ERROR.
    const auto queryFont = session->Entry<PFN_DrvQueryFont>(INDEX_DrvQueryFont);
    EXPECT_EQ(queryFont(reinterpret_cast<DHPDEV>(session->Device()), 0, 0, nullptr), nullptr);
    const auto fontData = session->Entry<PFN_DrvQueryFontData>(INDEX_DrvQueryFontData);
    EXPECT_EQ(fontData(reinterpret_cast<DHPDEV>(session->Device()), nullptr, 0, 0, nullptr, nullptr, 0), FD_ERROR);
}

TEST_F(DriverHooks, StartDocKeepsTheJobIdAndAtMost511CharactersOfTheName) {
    start(render_test::SessionFor());
    const auto startDoc = session->Entry<PFN_DrvStartDoc>(INDEX_DrvStartDoc);
    const auto endDoc = session->Entry<PFN_DrvEndDoc>(INDEX_DrvEndDoc);
    std::u16string name(600, u'n');
    // Index 510 is the last character that fits in 511, so the x shows the exact place of the cut:
    // a name kept one character shorter would lose it.
    name[510] = u'x';
    ASSERT_TRUE(startDoc(&session->Surface(), name.data(), 5));
    EXPECT_EQ(state().jobId, 5u);
    EXPECT_EQ(std::u16string(state().documentName.data()), name.substr(0, 511));
    EXPECT_EQ(state().surfaceWidth, session->Surface().sizlBitmap.cx);
    std::u16string nested = u"Nested";
    // A nested start with job id 0 keeps id 5 and only raises the depth to 2.
    ASSERT_TRUE(startDoc(&session->Surface(), nested.data(), 0));
    EXPECT_EQ(state().jobId, 5u);
    EXPECT_EQ(state().documentDepth, 2u);
    // One end takes the depth from 2 to 1, and already clears the name and the surface size
    // although a level is still open.
    ASSERT_TRUE(endDoc(&session->Surface(), 0));
    EXPECT_EQ(state().documentDepth, 1u);
    EXPECT_EQ(state().documentName[0], u'\0');
    EXPECT_EQ(state().surfaceWidth, 0);
}

TEST_F(DriverHooks, PrinterCanDeclineThePostScriptPassThroughEscapes) {
    start(render_test::SessionFor());
    EXPECT_EQ(escape(QUERYESCSUPPORT, word(POSTSCRIPT_PASSTHROUGH, 4)), 1u);
    // A stored 0 counts like a missing value, and any change is seen without a new session, so the
    // value is read after the device was enabled.
    StoreData(u"DeclinePassThroughAndData", REG_DWORD, word(0, 4));
    EXPECT_EQ(escape(QUERYESCSUPPORT, word(POSTSCRIPT_PASSTHROUGH, 4)), 1u);
    StoreData(u"DeclinePassThroughAndData", REG_DWORD, word(0xFFFFFFFF, 4));
    // The question is put in 1, 2, 4 and 8 bytes to show that the input need not be exactly a
    // DWORD. Plain PASSTHROUGH stays supported.
    const struct {
        ULONG asked;
        std::size_t size;
        ULONG answer;
    } cases[] = {
        {POSTSCRIPT_PASSTHROUGH, 4, 0}, {POSTSCRIPT_IDENTIFY, 8, 0}, {POSTSCRIPT_DATA, 2, 0},
        {POSTSCRIPT_IGNORE, 1, 0},      {PASSTHROUGH, 4, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(escape(QUERYESCSUPPORT, word(c.asked, c.size)), c.answer) << c.asked;
}

TEST_F(DriverHooks, NupFeatureSettingIsAnsweredFromTheJobSettings) {
    settings::CoreData nup = settings::DefaultCoreData();
    settings::Set<field::NUpCount>(nup, 1);
    start(render_test::SessionFor(), nup);
    // The 0xEE filling tells a written answer from an untouched buffer: a count of 1 must come
    // back as 01 00 00 00.
    std::vector<std::uint8_t> output(4, 0xEE);
    EXPECT_EQ(escape(GET_PS_FEATURESETTING, word(FEATURESETTING_NUP, 4), &output), 1u);
    EXPECT_EQ(output, word(1, 4));

    // With the default record the escape answers 0 and must leave all four bytes of the buffer
    // alone.
    start(render_test::SessionFor());
    output.assign(4, 0xEE);
    EXPECT_EQ(escape(GET_PS_FEATURESETTING, word(FEATURESETTING_NUP, 4), &output), 0u);
    EXPECT_EQ(output, std::vector<std::uint8_t>(4, 0xEE));
}

TEST_F(DriverHooks, DevmodeChangedDuringTheDocumentKeepsTheJobsNup) {
    settings::CoreData nup = settings::DefaultCoreData();
    settings::Set<field::NUpCount>(nup, 1);
    start(render_test::SessionFor(), nup);
    std::u16string name = u"Job";
    ASSERT_TRUE(session->Entry<PFN_DrvStartDoc>(INDEX_DrvStartDoc)(&session->Surface(), name.data(), 3));
    // Points into the session's own job DEVMODE, so the record written through it is the one the
    // next hook finds.
    std::uint8_t* part = session->JobDevmode().PluginPart().data();
    settings::CoreData changed = render_test::RecordOfPart(part);
    settings::Set<field::NUpCount>(changed, 0);
    driver_shared::WritePartRecord(part, changed);
    ASSERT_TRUE(session->Entry<PFN_DrvStartPage>(INDEX_DrvStartPage)(&session->Surface()));
    // The record was set to 0 after the document began; StartPage has put the job's 1 back into
    // the part itself.
    EXPECT_EQ(settings::Get<field::NUpCount>(render_test::RecordOfPart(part)), 1);
}

}  // namespace
