// From the printing preferences to the job: settings applied in the sheet
// reach the DEVMODE's public fields, the core driver's PPD options and the
// learned tables, and a job printed with that DEVMODE through the
// rendering plug-in carries them in its ticket.
#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "driver-shared/ppd/pscript_tables.h"
#include "hosts/ps-driver/devmode/application_devmode.h"
#include "hosts/ps-driver/job/job_envelope.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "rules/engine/rule_setters.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/wide_text.h"
#include "tests/plugin-ui/sheet/preferences_fixture.h"
#include "ui/app/config/global_settings.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using kestrum::GlobalSettingsApp;
using testing_support::kPreferencesPrinter;

// The second input slot of the PPD, as the driver numbers its bins.
constexpr SHORT kSecondSlotBin = 257;

// Holds the two ways a job is printed in these tests, with a given DEVMODE or with the user's
// defaults, and the stored preferences they start from.
class AppliedSettings : public testing_support::PreferencesFixture {
protected:
    // The user's stored preferences after the first opening, as an
    // application hands them over: a landscape A3 paper from the second
    // tray, with no resolution of its own.
    std::vector<std::uint8_t> ApplicationsPreferences() {
        {
            // The first opening is confirmed and destroyed within this block, so that a user
            // DEVMODE is stored by the time it is read below.
            auto first = Open();
            EXPECT_TRUE(first->Sheet().Ok());
        }
        std::vector<std::uint8_t> stored = *psdriverui::ReadUserDevmode(kPreferencesPrinter);
        auto* devmode = reinterpret_cast<DEVMODEW*>(stored.data());
        devmode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_DEFAULTSOURCE;
        // With both bits cleared the 300 written next does not count as a chosen resolution. A
        // sheet that took it over anyway would fail the later check for 1200.
        devmode->dmFields &= ~(DM_PRINTQUALITY | DM_YRESOLUTION);
        devmode->dmPrintQuality = devmode->dmYResolution = 300;
        devmode->dmOrientation = DMORIENT_LANDSCAPE;
        devmode->dmPaperSize = DMPAPER_A3;
        devmode->dmDefaultSource = kSecondSlotBin;
        return stored;
    }

    // Switches the offset of copies on in the settings the open sheet's
    // library edits, through the option's setter and its rules.
    static void SwitchOffsetCopiesOn() {
        auto* app = dynamic_cast<kestrum::GlobalSettingsApp*>(wxApp::GetInstance());
        ASSERT_NE(app, nullptr);
        // Changes the live settings only; the DEVMODE and the core driver follow when the sheet is
        // applied or confirmed.
        app->ChangeByProgram([](settings::CoreData& record, rules::ChangeTracker& tracker) {
            rules::SetOffsetCopies(record, values::OffsetCopies::kTrue, tracker);
        });
        EXPECT_EQ(settings::Get<field::OffsetCopies>(app->LiveSettings()), values::OffsetCopies::kTrue);
    }

    // The PJL settings of a job printed with the DEVMODE through the
    // rendering plug-in.
    static std::vector<psdriver::PjlSetting> PrintedTicket(const std::vector<std::uint8_t>& devmode) {
        psdriver::DevmodeBuffer application(driver_shared::kPrivateDevmodeSize);
        // The copy below fills the buffer byte for byte and relies on both sizes being equal.
        EXPECT_EQ(application.Bytes().size(), devmode.size());
        std::copy(devmode.begin(), devmode.end(), application.Bytes().begin());
        psdriver::SessionOptions options;
        options.printerName = kPreferencesPrinter;
        options.pluginPath = std::filesystem::path(OSTRAK_MODULE_PATH).u16string();
        psdriver::PsDriverSession session(options);
        EXPECT_EQ(session.Load(), S_OK);
        // Takes the application's DEVMODE in through the conversion mode, where the job with the
        // user's defaults passes no mode.
        EXPECT_EQ(session.PrepareDevmode(&application, OEMDM_CONVERT), S_OK);
        EXPECT_EQ(session.Enable(), S_OK);
        EXPECT_TRUE(session.PrintDocument(u"Offset copies", 2));
        // The session is disabled before the spool file is read, so the job is complete by then.
        session.Disable();
        std::ifstream file(settings::WideToUtf8Text(session.Spool().Path()), std::ios::binary);
        std::stringstream contents;
        contents << file.rdbuf();
        std::string error;
        const std::optional<psdriver::JobEnvelope> envelope = psdriver::ParseJobEnvelope(contents.str(), error);
        EXPECT_TRUE(envelope) << error;
        // An unreadable job gives an empty ticket, so the lookups that follow find no value and
        // the test fails without touching a missing envelope.
        return envelope ? envelope->settings : std::vector<psdriver::PjlSetting>();
    }

    // The job an application prints with the user's defaults, given no
    // DEVMODE: its PJL envelope.
    static std::optional<psdriver::JobEnvelope> JobWithTheUsersDefaults() {
        std::optional<psdriver::DevmodeBuffer> defaults = psdriver::UserDefaultDevmode(kPreferencesPrinter);
        EXPECT_TRUE(defaults);
        // EXPECT does not leave the function, so the missing DEVMODE has to end it here, before it
        // is dereferenced.
        if (!defaults) return std::nullopt;
        psdriver::SessionOptions options;
        options.printerName = kPreferencesPrinter;
        options.pluginPath = std::filesystem::path(OSTRAK_MODULE_PATH).u16string();
        psdriver::PsDriverSession session(options);
        EXPECT_EQ(session.Load(), S_OK);
        EXPECT_EQ(session.PrepareDevmode(&*defaults), S_OK);
        EXPECT_EQ(session.Enable(), S_OK);
        EXPECT_TRUE(session.PrintDocument(u"User's defaults", 1));
        session.Disable();
        std::string error;
        std::optional<psdriver::JobEnvelope> envelope = psdriver::ParseJobEnvelope(session.Spool().Text(), error);
        EXPECT_TRUE(envelope) << error;
        return envelope;
    }

    // Null when no application object exists or it is of another type.
    static GlobalSettingsApp* App() { return dynamic_cast<kestrum::GlobalSettingsApp*>(wxApp::GetInstance()); }

    // An absent key gives no value, which differs from a key whose value is empty. The first match
    // wins if a key occurs twice.
    static std::optional<std::string> TicketValue(const std::vector<psdriver::PjlSetting>& ticket, const char* key) {
        const auto found = std::find_if(ticket.begin(), ticket.end(), [&](const auto& s) { return s.key == key; });
        if (found == ticket.end()) return std::nullopt;
        return found->value;
    }
};

TEST_F(AppliedSettings, AnAppliedFinishingOptionReachesTheCoreDriverThePublicFieldsAndTheJobTicket) {
    Install();
    // The argument opens and closes a sheet of its own before the write, so the sheet opened next
    // is the first to see the changed DEVMODE.
    ASSERT_TRUE(psdriverui::WriteUserDevmode(kPreferencesPrinter, ApplicationsPreferences()));

    auto preferences = Open();
    ASSERT_EQ(ChildCount(preferences->Sheet().PageContainer(0)), 1u);
    // The starting state is pinned down, so that True after the apply must come from the change
    // made here.
    EXPECT_EQ(preferences->Core().Selected("TROffset"), "False");
    SwitchOffsetCopiesOn();
    ASSERT_TRUE(preferences->Sheet().Apply());

    const DEVMODEW& shown = *preferences->Devmode().Public();
    // The resolution bits are in the mask although the stored DEVMODE had them cleared: the sheet
    // has to set them itself. Masking leaves other bits free to vary.
    constexpr DWORD kWritten = DM_ORIENTATION | DM_PAPERSIZE | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_YRESOLUTION;
    EXPECT_EQ(shown.dmFields & kWritten, kWritten);
    EXPECT_EQ(shown.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(shown.dmPaperSize, DMPAPER_A3);
    EXPECT_EQ(shown.dmDefaultSource, kSecondSlotBin);
    EXPECT_EQ(shown.dmPrintQuality, 1200);
    EXPECT_EQ(shown.dmYResolution, 1200);
    // The private record must agree with the public fields: bin 257 appears here as the second
    // tray, and the resolution is 1200 dpi in both.
    const std::optional<settings::CoreData> record = RecordOf(preferences->Devmode().Bytes());
    ASSERT_TRUE(record);
    EXPECT_EQ(settings::Get<field::Orientation>(*record), values::Orientation::kLand);
    EXPECT_EQ(settings::Get<field::PageSize>(*record), values::PageSize::kA3);
    EXPECT_EQ(settings::Get<field::InputSlot>(*record), values::InputSlot::kTray2);
    EXPECT_EQ(settings::Get<field::Resolution>(*record), values::Resolution::k1200dpi);
    EXPECT_EQ(settings::Get<field::OffsetCopies>(*record), values::OffsetCopies::kTrue);
    EXPECT_EQ(preferences->Core().Selected("TROffset"), "True");
    EXPECT_EQ(preferences->Core().Selected("Resolution"), "1200dpi");

    // Closing after the apply lets the plug-in learn the core driver's
    // layout for the rendering plug-in.
    ASSERT_TRUE(preferences->Sheet().Ok());
    settings::PrinterHandle printer(preferences->Printer());
    driver_shared::PScriptTable offsets;
    driver_shared::PScriptTable values;
    ASSERT_TRUE(driver_shared::ReadPScriptOffsets(&printer, offsets));
    ASSERT_TRUE(driver_shared::ReadPScriptValues(&printer, values));
    // Offsets are keyed by the feature alone, values by feature and option joined with an
    // underscore.
    EXPECT_EQ(offsets.count("TROffset"), 1u);
    EXPECT_EQ(values.count("TROffset_True"), 1u);

    const std::vector<std::uint8_t> stored = *psdriverui::ReadUserDevmode(kPreferencesPrinter);
    EXPECT_EQ(settings::Get<field::OffsetCopies>(*RecordOf(stored)), values::OffsetCopies::kTrue);
    // Prints from the stored bytes read back, not from the DEVMODE in memory, so the storing is
    // part of the path tested.
    const std::vector<psdriver::PjlSetting> ticket = PrintedTicket(stored);
    EXPECT_TRUE(TicketValue(ticket, "COPIESOFFSET").has_value());
    EXPECT_EQ(TicketValue(ticket, "ORIENTATION"), "LANDSCAPE");
}

TEST_F(AppliedSettings, WhatThePreferencesStoreIsPrintedByAnApplicationThatPassesNoDevmode) {
    Install();
    // A job printed before the change is the baseline; without it the offset found later could
    // have been there all along.
    std::optional<psdriver::JobEnvelope> before = JobWithTheUsersDefaults();
    ASSERT_TRUE(before);
    EXPECT_FALSE(TicketValue(before->settings, "COPIESOFFSET").has_value());
    EXPECT_NE(before->postscript.find("%%BeginFeature: *TROffset False\n"), std::string::npos);
    {
        // The sheet is confirmed and gone before the next job, so only what was stored can reach
        // that job.
        auto preferences = Open();
        SwitchOffsetCopiesOn();
        ASSERT_TRUE(preferences->Sheet().Ok());
    }
    const std::optional<psdriver::JobEnvelope> job = JobWithTheUsersDefaults();
    ASSERT_TRUE(job);
    EXPECT_TRUE(TicketValue(job->settings, "COPIESOFFSET").has_value());
    EXPECT_NE(job->postscript.find("%%BeginFeature: *TROffset True\nDWTNFeatures /TROffset (True) put\n"),
              std::string::npos);
    // The new option must replace the old one; a job with both features would pass the check
    // above.
    EXPECT_EQ(job->postscript.find("%%BeginFeature: *TROffset False"), std::string::npos);
}

// The printer has no stapler: a stored record that asks for stapling loads
// with Staple reset, and the settings the sheet stores and the next job
// keep no staple.
TEST_F(AppliedSettings, AStapleAskedForOnAPrinterWithoutAStaplerIsResetOnLoad) {
    Install();
    {
        auto first = Open();
        ASSERT_TRUE(first->Sheet().Ok());
    }
    std::vector<std::uint8_t> stored = *psdriverui::ReadUserDevmode(kPreferencesPrinter);
    settings::CoreData record = *RecordOf(stored);
    // Set directly in the record, with no rule run, so that the stored DEVMODE really asks for
    // what the printer lacks.
    settings::Set<field::Staple>(record, values::Staple::k2StaplesNormal);
    // The private record lies behind the public DEVMODEW and the core driver's part, so both
    // lengths are skipped.
    driver_shared::WritePartRecord(stored.data() + sizeof(DEVMODEW) + psdriver::kCorePartLength, record);
    ASSERT_TRUE(psdriverui::WriteUserDevmode(kPreferencesPrinter, stored));

    auto preferences = Open();
    ASSERT_NE(App(), nullptr);
    // The live settings show the reset right after opening, before anything has been applied or
    // stored.
    EXPECT_EQ(settings::Get<field::Staple>(App()->LiveSettings()), values::Staple::kNone);
    ASSERT_TRUE(preferences->Sheet().Ok());
    // Destroys the sheet first, so that the stored record and the job are read after all of its
    // closing work.
    preferences.reset();
    EXPECT_EQ(settings::Get<field::Staple>(*StoredRecord()), values::Staple::kNone);
    const std::optional<psdriver::JobEnvelope> job = JobWithTheUsersDefaults();
    ASSERT_TRUE(job);
    EXPECT_NE(job->postscript.find("%%BeginFeature: *TRStaple None\n"), std::string::npos);
}

}  // namespace
