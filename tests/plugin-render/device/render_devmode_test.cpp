/*
 * Tests how the plug-in answers DevMode: it reports the size of its private part, writes a default
 * one, and converts or merges a given one into the job's DEVMODE. Some tests fill the OEMDMPARAM
 * themselves to control modes, sizes and pointers. Others hand an application's DEVMODE to the
 * session, which makes the calls and leaves the result in JobDevmode. Printer data stored
 * beforehand steers the outcome, since it holds the descriptions of older record layouts and the
 * tables that say which core bytes belong to which option. The tests therefore look at the
 * plug-in's record and at the core part beside it.
 */
#include "plugin-render/device/render_devmode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "driver-shared/ppd/ppd_feature_options.h"
#include "driver-shared/ppd/pscript_tables.h"
#include "driver-shared/printer/schema_description_store.h"
#include "rules/layer/change_option.h"
#include "settings/defaults/validation.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/schema/schema_signature.h"
#include "tests/driver-shared/old_schema_part.h"
#include "tests/plugin-render/render_test_support.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using Bytes = std::vector<std::uint8_t>;

class RenderDevMode : public render_test::PrinterRoot {
protected:
    void SetUp() override {
        PrinterRoot::SetUp();
        ASSERT_EQ(session.Load(), S_OK);
    }

    IPrintOemPS2* plugin() { return session.Plugin().Plugin(); }

    // An application's DEVMODE with the given private part.
    static psdriver::DevmodeBuffer applicationWithPart(const Bytes& part) {
        // The private area is made exactly as large as the part, so that parts in older layouts,
        // whatever their length, can be carried too.
        psdriver::DevmodeBuffer devmode(static_cast<std::uint32_t>(part.size()));
        std::copy(part.begin(), part.end(), devmode.PluginPart().begin());
        return devmode;
    }

    // Reads the record from the DEVMODE the session keeps for the job, so it is meaningful only
    // after PrepareDevmode has succeeded.
    settings::CoreData jobRecord() { return render_test::RecordOfPart(session.JobDevmode().PluginPart().data()); }

    // Calls DevMode directly. The size told to the plug-in is separate from the real size of the
    // target, so a test can claim a short buffer without risking a write past its end. No device
    // is passed, as the zeroed parameter leaves it null.
    HRESULT devModeInto(DWORD mode, psdriver::DevmodeBuffer& target, void* input, DWORD bufferSize) {
        OEMDMPARAM param{};
        param.cbSize = sizeof param;
        param.hPrinter = printer.Handle();
        param.pPublicDMOut = target.Public();
        param.pOEMDMIn = input;
        param.pOEMDMOut = target.PluginPart().data();
        param.cbBufSize = bufferSize;
        return plugin()->DevMode(mode, &param);
    }

    psdriver::PsDriverSession session{render_test::SessionFor()};
};

TEST_F(RenderDevMode, SizeIsAnsweredWithoutParts) {
    OEMDMPARAM param{};
    ASSERT_EQ(plugin()->DevMode(OEMDM_SIZE, &param), S_OK);
    // This is the size the direct calls below pass on as the buffer size.
    EXPECT_EQ(param.cbBufSize, 25580u);
}

TEST_F(RenderDevMode, RefusalsFailWithInvalidParameter) {
    psdriver::DevmodeBuffer target(driver_shared::kPrivateDevmodeSize);
    // Both modes lie just outside the ones that are served, and the buffer is large enough, so the
    // mode alone causes the refusal.
    for (DWORD mode : {0u, 5u}) {
        SetLastError(0);
        EXPECT_EQ(devModeInto(mode, target, nullptr, 25580), E_FAIL);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    EXPECT_EQ(plugin()->DevMode(OEMDM_SIZE, nullptr), E_FAIL);
    SetLastError(0);
    // One byte less than the 25580 that the size query reports is already too little.
    EXPECT_EQ(devModeInto(OEMDM_DEFAULT, target, nullptr, 25579), E_FAIL);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(RenderDevMode, DefaultWritesAFreshPartAndLeavesTheCorePartAlone) {
    psdriver::DevmodeBuffer target(driver_shared::kPrivateDevmodeSize);
    // The core bytes are copied before the call, because the default may only touch the plug-in's
    // own part.
    const Bytes core(target.CorePart().begin(), target.CorePart().end());
    ASSERT_EQ(devModeInto(OEMDM_DEFAULT, target, nullptr, 25580), S_OK);
    EXPECT_TRUE(driver_shared::IsCurrentPrivateDevmode({target.PluginPart().data(), 25580}));
    EXPECT_EQ(render_test::RecordOfPart(target.PluginPart().data()), settings::DefaultCoreData());
    EXPECT_EQ(Bytes(target.CorePart().begin(), target.CorePart().end()), core);
}

TEST_F(RenderDevMode, CurrentPartIntoASmallerBufferIsRefused) {
    psdriver::DevmodeBuffer target(driver_shared::kPrivateDevmodeSize);
    Bytes input = render_test::CurrentPart(settings::DefaultCoreData());
    const Bytes before(target.PluginPart().begin(), target.PluginPart().end());
    // The input is current and the target really has room. Only the claimed 24000 bytes fall short
    // of 25580, and the refusal must come before anything is written.
    EXPECT_EQ(devModeInto(OEMDM_CONVERT, target, input.data(), 24000), E_FAIL);
    EXPECT_EQ(Bytes(target.PluginPart().begin(), target.PluginPart().end()), before);
}

TEST_F(RenderDevMode, AnotherVersionWithoutDescriptionGivesDefaultsAndThePublicValues) {
    psdriver::DevmodeBuffer application = applicationWithPart(
        render_test::OldPart(render_test::MakeOldSchemaRecord(), render_test::PartLayout::Extended));
    application.Public()->dmPaperSize = DMPAPER_A3;
    ASSERT_EQ(session.PrepareDevmode(&application, OEMDM_CONVERT), S_OK);
    const settings::CoreData record = jobRecord();
    // Without a description the old record cannot be read, so the default takes its place. The
    // public values are still laid over it, which is how A3 gets in, while the NUpCount of the old
    // record is lost.
    EXPECT_EQ(settings::Get<field::PageSize>(record), values::PageSize::kA3);
    EXPECT_EQ(settings::Get<field::NUpCount>(record), settings::Get<field::NUpCount>(settings::DefaultCoreData()));
}

TEST_F(RenderDevMode, AnotherVersionMigratesByTheDescriptionInPrinterData) {
    const render_test::OldSchemaRecord old = render_test::MakeOldSchemaRecord();
    Bytes description(old.description.begin(), old.description.end());
    // The description is stored as text with its terminating zero.
    description.push_back(0);
    // The value's name is formed from the old signature, which is how the description is found for
    // a part that carries that signature.
    StoreData(driver_shared::CoreDataDescriptionValueName(render_test::kOldSignature).c_str(), REG_BINARY, description);
    for (const render_test::PartLayout layout : {render_test::PartLayout::Extended, render_test::PartLayout::Older}) {
        // Each layout gets a session of its own, so that the job DEVMODE of the first cannot pass
        // for the result of the second.
        psdriver::PsDriverSession fresh(render_test::SessionFor());
        ASSERT_EQ(fresh.Load(), S_OK);
        psdriver::DevmodeBuffer application = applicationWithPart(render_test::OldPart(old, layout));
        ASSERT_EQ(fresh.PrepareDevmode(&application, OEMDM_CONVERT), S_OK);
        const settings::CoreData record = render_test::RecordOfPart(fresh.JobDevmode().PluginPart().data());
        EXPECT_EQ(settings::Get<field::NUpCount>(record), 1);
        // The value came over from the old record, but the record that holds it has the current
        // schema.
        EXPECT_EQ(record.SchemaSignature(), settings::SchemaSignature());
        EXPECT_EQ(fresh.JobDevmode().CorePart()[124], 1);
    }
}

TEST_F(RenderDevMode, PartsOfUnknownSizeOrSignatureAreReplacedByTheDefault) {
    settings::CoreData busy = settings::DefaultCoreData();
    settings::Set<field::NUpCount>(busy, 1);
    Bytes shortSize = render_test::CurrentPart(busy);
    // The size stands in the first four bytes of the part and the signature in the next four. Each
    // copy has just one of them changed, so either alone must be enough to reject the part.
    settings::StoreLittleEndian32(shortSize.data(), 25000);
    Bytes foreign = render_test::CurrentPart(busy);
    settings::StoreLittleEndian32(foreign.data() + 4, 0x54524950);
    for (const Bytes* part : {&shortSize, &foreign}) {
        psdriver::PsDriverSession fresh(render_test::SessionFor());
        ASSERT_EQ(fresh.Load(), S_OK);
        psdriver::DevmodeBuffer application = applicationWithPart(*part);
        // An unusable part does not make the call fail: the job gets a complete default part in
        // its place.
        ASSERT_EQ(fresh.PrepareDevmode(&application, OEMDM_MERGE), S_OK);
        const std::uint8_t* job = fresh.JobDevmode().PluginPart().data();
        EXPECT_TRUE(driver_shared::IsCurrentPrivateDevmode({job, driver_shared::kPrivateDevmodeSize}));
        EXPECT_EQ(settings::Get<field::NUpCount>(render_test::RecordOfPart(job)),
                  settings::Get<field::NUpCount>(settings::DefaultCoreData()));
    }
}

TEST_F(RenderDevMode, LayoutFlagIsWrittenUntilAPageHasBegun) {
    settings::CoreData nup = settings::DefaultCoreData();
    settings::Set<field::NUpCount>(nup, 1);
    psdriver::DevmodeBuffer application = render_test::ApplicationDevmode(nup);
    ASSERT_EQ(session.PrepareDevmode(&application, OEMDM_MERGE), S_OK);
    EXPECT_EQ(session.JobDevmode().CorePart()[124], 1);

    // The session needs an enabled device here, because the page count that decides about the flag
    // belongs to the device's state.
    ASSERT_EQ(session.Enable(), S_OK);
    DWORD answer = 0;
    plugin()->Command(session.Device(), PSINJECT_BEGINPAGESETUP, nullptr, 0, &answer);
    // The flag is cleared by hand, so that a later write would show as 1.
    session.JobDevmode().CorePart()[124] = 0;
    Bytes input = render_test::CurrentPart(nup);
    OEMDMPARAM param{};
    // The device is what leads the plug-in to the begun page, so the parameter is filled here and
    // not by devModeInto, which passes none.
    param.pdriverobj = session.Device();
    param.hPrinter = printer.Handle();
    param.pPublicDMOut = session.JobDevmode().Public();
    param.pOEMDMIn = input.data();
    param.pOEMDMOut = session.JobDevmode().PluginPart().data();
    param.cbBufSize = 25580;
    ASSERT_EQ(plugin()->DevMode(OEMDM_MERGE, &param), S_OK);
    EXPECT_EQ(session.JobDevmode().CorePart()[124], 0);
}

TEST_F(RenderDevMode, CoreOptionBytesFollowTheLearnedTablesInsideThePart) {
    const std::string version = driver_shared::PScriptVersionText();
    settings::CoreData expected = settings::DefaultCoreData();
    // The tables are keyed by the options of the landscape record, which is what the conversion
    // should arrive at, not by those of the portrait record the application brings.
    settings::Set<field::Orientation>(expected, values::Orientation::kLand);
    driver_shared::PpdOptionPairs pairs;
    driver_shared::CollectFeatureOptions(expected, pairs);
    // The keyword has to be among the collected pairs, as the match is used without a check.
    const auto option = [&](const std::string& keyword) {
        return std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.keyword == keyword; })->option;
    };
    // One table maps a keyword to its offset in the core part, the other maps a keyword with its
    // option to the byte to write there. TRDuplex thus puts 7 at offset 200, and TRStaple puts 9
    // at offset 260. Both carry the version text that the plug-in's own function returns.
    StoreData(driver_shared::kPScriptOffsetsValue, REG_BINARY,
              render_test::PScriptTableBytes(version, {{"TRDuplex", 200}, {"TRStaple", 260}}));
    StoreData(driver_shared::kPScriptValuesValue, REG_BINARY,
              render_test::PScriptTableBytes(
                  version, {{driver_shared::MakePScriptValueName("TRDuplex", option("TRDuplex")), 7},
                            {driver_shared::MakePScriptValueName("TRStaple", option("TRStaple")), 9}}));
    psdriver::DevmodeBuffer application = render_test::ApplicationDevmode(settings::DefaultCoreData());
    application.Public()->dmOrientation = DMORIENT_LANDSCAPE;
    ASSERT_EQ(session.PrepareDevmode(&application, OEMDM_CONVERT), S_OK);
    EXPECT_EQ(settings::Get<field::Orientation>(jobRecord()), values::Orientation::kLand);
    EXPECT_EQ(session.JobDevmode().CorePart()[200], 7);
    EXPECT_EQ(session.JobDevmode().CorePart()[260], 9);

    // A core part that ends before an offset keeps the bytes behind it.
    psdriver::DevmodeBuffer shorter(0);
    // The declared length ends at 250: offset 200 lies inside and gets its 7, while 260 lies
    // behind it and stays 0. The buffer itself is longer, so the test can still read that byte.
    shorter.Public()->dmDriverExtra = 250;
    ostrak::SyncCoreDriverOptions(printer.Handle(), shorter.Public(), &expected);
    EXPECT_EQ(shorter.CorePart()[200], 7);
    EXPECT_EQ(shorter.CorePart()[260], 0);
}

}  // namespace

// A record whose re-applied page size brings rules into play changes even
// where the public DEVMODE asks for nothing new: the core part's option
// bytes then follow the record the job keeps, not the one it came with.
TEST_F(RenderDevMode, CoreOptionBytesFollowARecordThatTheReappliedPublicValuesChanged) {
    const std::string version = driver_shared::PScriptVersionText();
    settings::CoreData given = settings::DefaultCoreData();
    rules::ChangedFieldList changes;
    // The change goes through the rules instead of setting the field alone, so that the record is
    // one the rules themselves produce.
    rules::Change<field::PrintPosition>(given, rules::MakeOptionValue(std::uint8_t{values::PrintPosition::kLeft}),
                                        &changes, nullptr);
    const auto option = [](const settings::CoreData& record, const std::string& keyword) {
        driver_shared::PpdOptionPairs pairs;
        driver_shared::CollectFeatureOptions(record, pairs);
        return std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.keyword == keyword; })->option;
    };
    const settings::CoreData defaults = settings::DefaultCoreData();
    // If both records had the same option, the learned bytes could not show which of them the core
    // part follows.
    ASSERT_NE(option(given, "TRPrintPosition"), option(defaults, "TRPrintPosition"));
    StoreData(driver_shared::kPScriptOffsetsValue, REG_BINARY,
              render_test::PScriptTableBytes(version, {{"TRPrintPosition", 200}, {"TRTargetPaperSize", 210}}));
    std::map<std::string, std::uint16_t> learned;
    for (const settings::CoreData* record : std::initializer_list<const settings::CoreData*>{&given, &defaults}) {
        for (const char* keyword : {"TRPrintPosition", "TRTargetPaperSize"}) {
            const std::string name = driver_shared::MakePScriptValueName(keyword, option(*record, keyword));
            // Each new name gets the next number, starting at 1. A name that is already there
            // keeps its number and the map does not grow, so different options have different
            // bytes. If both records share the paper size option, for instance, the numbers are 1,
            // 2 and 3.
            learned.emplace(name, static_cast<std::uint16_t>(learned.size() + 1));
        }
    }
    StoreData(driver_shared::kPScriptValuesValue, REG_BINARY, render_test::PScriptTableBytes(version, learned));
    psdriver::DevmodeBuffer application = render_test::ApplicationDevmode(given);
    application.Public()->dmPrintQuality = 1200;
    application.Public()->dmYResolution = 1200;
    // The core part first gets the bytes of the given record, as a consistent DEVMODE would have
    // them. Without a new write during the conversion, these bytes would stay.
    ostrak::SyncCoreDriverOptions(printer.Handle(), application.Public(), &given);

    ASSERT_EQ(session.PrepareDevmode(&application, OEMDM_CONVERT), S_OK);
    const settings::CoreData job = jobRecord();
    const auto learnedByte = [&](const char* keyword) {
        const std::string name = driver_shared::MakePScriptValueName(keyword, option(job, keyword));
        // The lookup throws if the job ends with an option that neither the given nor the default
        // record has, so such a result fails the test as well.
        return learned.at(name);
    };
    // The expected bytes are taken from the job's own record, so the test holds the two parts of
    // the DEVMODE to each other and not to a fixed outcome of the rules.
    EXPECT_EQ(session.JobDevmode().CorePart()[200], learnedByte("TRPrintPosition"));
    EXPECT_EQ(session.JobDevmode().CorePart()[210], learnedByte("TRTargetPaperSize"));
}
