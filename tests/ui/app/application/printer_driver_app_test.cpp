/*
 * Checks what the application reads from its configuration at the start and what it writes back.
 * Values are put into the configuration first, then the application is started and its settings
 * are compared; later tests store the authentication capability, apply the main dialog's settings
 * and load records into the sheet. Config() moves the path of one shared configuration object, so
 * each check names the group it means. Root entries belong to the user as a whole, while a
 * printer's entries sit in a group made from its name.
 */
#include "ui/app/application/printer_driver_app.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <wx/app.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/localisation/default_language.h"
#include "settings/localisation/language_list.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/base64.h"
#include "settings/util/build_settings.h"
#include "tests/ui/app/application/running_app.h"
#include "tests/winapi/store_replacements.h"
#include "tests/winapi/store_test_root.h"
#include "ui/app/application/own_app.h"
#include "ui/app/config/app_config.h"
#include "ui/app/config/protected_text.h"
#include "ui/app/toolkit/framework_lifecycle.h"

namespace {

using kestrum::PrinterDriverApp;
using testing_support::RunningApp;

// Files of the process cannot grow beyond `bytes` while it lives: a write
// past that fails (with EFBIG rather than the signal).
class FileSizeLimit {
public:
    // SIGXFSZ would end the process by default; ignored, it leaves the write to fail with an error
    // the code can handle. The previous handler is kept for the destructor.
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        const rlimit limit{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first, then the handler; in the other order a write in between could
    // still raise the signal with its old effect.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    // A copy would restore the limit and the handler a second time, perhaps during another limit's
    // life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*signal_)(int);
};

TEST_F(RunningApp, WithoutStoredValuesThePreferencesAndDeviceAccessAreTheDefaults) {
    const PrinterDriverApp& app = Start();
    // The default unit depends on the locale of the machine running the test, so the expected
    // value is worked out and not fixed.
    EXPECT_EQ(app.MeasureUnit(), settings::LocaleUsesInches() ? 1 : 0);
    EXPECT_EQ(app.WeightUnit(), 0);
    EXPECT_EQ(app.KeyChain(), 0);
    EXPECT_EQ(app.Snmp().version, 0);
    EXPECT_EQ(app.Snmp().securityLevel, 2);
    EXPECT_STREQ(app.Snmp().community, "public");
    EXPECT_STREQ(app.Snmp().userName, "initial");
    EXPECT_STREQ(app.Snmp().contextName, "");
    EXPECT_STREQ(app.Snmp().authPassword, settings::GetBuildSettings().snmpDefaultAuthPassword);
    EXPECT_STREQ(app.Snmp().privPassword, settings::GetBuildSettings().snmpDefaultPrivPassword);
    EXPECT_EQ(app.Language(), settings::DefaultLanguageIndex());
    // The first start also stores the checksum of the language list, which a later start uses to
    // judge a stored language. The cast brings the stored long back to 32 bits.
    EXPECT_EQ(static_cast<std::uint32_t>(Config().ReadLong("LanguageCrc", 0)), settings::LanguageListChecksum());
}

TEST_F(RunningApp, StoredValuesAreTakenCutToTheirWidths) {
    // Only the low byte is kept: 0x105 becomes 5.
    Config().Write("Weight", 0x105L);
    Config().Write("SnmpSecurityLevel", 1L);
    // 40 characters are cut to the 15 that fit before the closing zero.
    Config().Write("SnmpCommunity", wxString(40, 'c'));
    // A sealed password is opened on reading, whereas the unsealed one below is taken as it
    // stands, so older entries keep working.
    Config().Write("SnmpAuthPw", wxString::FromUTF8(kestrum::ProtectText("sealed-secret")->c_str()));
    Config().Write("SnmpPrivPw", "plain-older");
    const PrinterDriverApp& app = Start();
    EXPECT_EQ(app.WeightUnit(), 5);
    EXPECT_EQ(app.Snmp().securityLevel, 1);
    EXPECT_EQ(std::strlen(app.Snmp().community), 15u);
    EXPECT_STREQ(app.Snmp().authPassword, "sealed-secret");
    EXPECT_STREQ(app.Snmp().privPassword, "plain-older");
}

TEST_F(RunningApp, AStoredLanguageBeyondTheLanguagesIsDroppedForTheDefault) {
    Config().Write("Language", 9L);
    // The checksum is the current one, so the index 9 is the only reason for dropping the entry.
    Config().Write("LanguageCrc", static_cast<long>(settings::LanguageListChecksum()));
    const PrinterDriverApp& app = Start();
    EXPECT_EQ(app.Language(), settings::DefaultLanguageIndex());
    EXPECT_FALSE(Config().HasEntry("Language"));
}

TEST_F(RunningApp, AStoredLanguageWithAnOldChecksumIsDropped) {
    Config().Write("Language", 1L);
    // The reverse case: index 1 is a valid language, but the checksum is off by one, so the index
    // may refer to a different list.
    Config().Write("LanguageCrc", static_cast<long>(settings::LanguageListChecksum() + 1));
    const PrinterDriverApp& app = Start();
    EXPECT_EQ(app.Language(), settings::DefaultLanguageIndex());
    EXPECT_FALSE(Config().HasEntry("Language"));
}

TEST_F(RunningApp, TheDataFileNameGivesTheDriverKind) {
    PrinterDriverApp& app = Start();
    struct Case {
        const char* name;
        const char* file;
        std::int32_t kind;
    };
    // The file name starts after the last slash or backslash, also when both occur. GPD and xpi
    // give kind 2, PPD and unknown endings kind 1. One application takes all the names in turn, so
    // the last case also shows the kind going back from 2 to 1.
    for (const Case& c : {Case{"C:\\DRIVERS\\X.PPD", "X.PPD", 1}, Case{"/drivers/model.GPD", "model.GPD", 2},
                          Case{"a/b\\c.xpi", "c.xpi", 2}, Case{"notes.txt", "notes.txt", 1}}) {
        app.SetDriverDataFile(c.name);
        EXPECT_EQ(app.DriverDataFile(), c.file);
        EXPECT_EQ(app.DriverKind(), c.kind) << c.name;
    }
}

TEST_F(RunningApp, TheAuthenticationCapabilityIsKeptInThePrintersGroupAsBase64) {
    PrinterDriverApp& app = Start();
    testing_support::AddTestPrinter(u"Office_1/Floor");
    app.SetPrinterAndSettings(nullptr, nullptr, u"Office_1/Floor");
    // Nothing is stored for this printer yet, and a missing entry counts as a failed load.
    EXPECT_FALSE(app.LoadAuthCapability());
    app.StoreAuthCapability();
    // The group name doubles an underscore and turns a slash into one, since a slash would
    // separate groups in a configuration path: Office_1/Floor becomes Office__1_Floor.
    EXPECT_TRUE(Config("/Office__1_Floor").HasEntry("UserAuthenticationSettings"));
    EXPECT_TRUE(app.LoadAuthCapability());
    // Valid Base64, but for three bytes only, which cannot be a stored capability.
    Config("/Office__1_Floor").Write("UserAuthenticationSettings", "AAAA");
    EXPECT_FALSE(app.LoadAuthCapability());
    app.ForgetAuthCapability();
    EXPECT_FALSE(Config("/Office__1_Floor").HasEntry("UserAuthenticationSettings"));
    // Forgetting removes the one entry and leaves the printer's group in place.
    EXPECT_TRUE(Config("/").HasGroup("Office__1_Floor"));
}

// The typed relay values travel in the stored capability: it is sealed, and
// an unsealed image beyond the capacities is not taken.
TEST_F(RunningApp, TheStoredCapabilityIsSealedAndReadWithinItsBounds) {
    PrinterDriverApp& app = Start();
    testing_support::AddTestPrinter(u"Office");
    app.SetPrinterAndSettings(nullptr, nullptr, u"Office");
    settings::RelayServerSetting masked;
    masked.SetType(settings::kRelayTextValue);
    masked.SetTextDisplayType(1);
    masked.SetTextValue("Zq7-relay-secret");
    app.EditAuthCapability().SetRelaySettings({masked});
    app.StoreAuthCapability();

    wxString stored;
    ASSERT_TRUE(Config("/Office").Read("UserAuthenticationSettings", &stored));
    std::string decoded;
    // The Base64 layer has to come off first, because a text inside it would not be found by a
    // search of the stored form.
    ASSERT_TRUE(settings::Base64DecodeAll(std::string(stored.utf8_str()), decoded));
    EXPECT_EQ(decoded.find("Zq7-relay-secret"), std::string::npos);
    EXPECT_EQ(stored.Find("Zq7-relay-secret"), wxNOT_FOUND);

    // Clears the capability in memory, so the value found after the load can only come from the
    // store.
    app.EditAuthCapability().Reset();
    ASSERT_TRUE(app.LoadAuthCapability());
    ASSERT_EQ(app.AuthCapability().RelaySettings().size(), 1u);
    EXPECT_EQ(app.AuthCapability().RelaySettings()[0].TextValue(), "Zq7-relay-secret");

    settings::DeviceAuthCapability seven;
    seven.Bytes()[37] = 7;  // the relay value count
    const std::string plain = settings::Base64Encode(seven.Bytes().data(), seven.Bytes().size());
    // This image is properly sealed, so its relay count is the only thing that can get it refused.
    Config("/Office").Write("UserAuthenticationSettings", wxString(*kestrum::ProtectText(plain)));
    EXPECT_FALSE(app.LoadAuthCapability());
    // The load before had left one relay setting; a refused load clears it instead of keeping the
    // old value.
    EXPECT_EQ(app.AuthCapability().RelaySettingCount(), 0u);
    // Here the content is in order and only the seal is missing.
    const settings::DeviceAuthCapability empty;
    Config("/Office").Write("UserAuthenticationSettings",
                            wxString(settings::Base64Encode(empty.Bytes().data(), empty.Bytes().size())));
    EXPECT_FALSE(app.LoadAuthCapability()) << "an unsealed value is not taken";
}

TEST_F(RunningApp, EachApplyWritesTheGlobalSettingsInOneStoreUpdate) {
    PrinterDriverApp& app = StartWithMainDialog(u"Office_1/Floor");
    // Set up after the start, so the writes made while the dialog opened are not counted.
    testing_support::StoreReplacements writes(testing_support::UserHiveStore(root.path()));
    ASSERT_TRUE(Apply(app));
    // Take() also starts the count afresh, which is why the second apply below is again expected
    // to give 1.
    EXPECT_EQ(writes.Take(), 1);
    // These six belong to the user and go into the root; the next six go into the printer's own
    // group.
    for (const char* name : {"GLOBAL2", "GLOBAL3", "GLOBAL4", "GLOBAL5", "GLOBAL6", "GLOBAL7"}) {
        EXPECT_TRUE(Config("/").HasEntry(name)) << name;
    }
    for (const char* name : {"GLOBAL8", "GLOBAL9", "GLOBAL10", "GLOBAL11", "GLOBAL12", "GLOBAL13"}) {
        EXPECT_TRUE(Config("/Office__1_Floor").HasEntry(name)) << name;
    }
    // Nothing has changed since the first apply, and the settings are still written, again in one
    // update.
    ASSERT_TRUE(Apply(app));
    EXPECT_EQ(writes.Take(), 1);
}

TEST_F(RunningApp, AnApplyWhoseSettingsCannotBeWrittenIsRefusedAndChangesNothing) {
    PrinterDriverApp& app = StartWithMainDialog(u"Office_1/Floor");
    // The key has to exist before the limit is set; otherwise the apply could fail on making the
    // key and not on writing the settings.
    ASSERT_TRUE(kestrum::ProtectText("makes the protection key").has_value());
    const std::filesystem::path hive = testing_support::UserHiveStore(root.path());
    const auto size = std::filesystem::file_size(hive);
    testing_support::StoreReplacements writes(hive);
    {
        // The limit is the present size of the hive, so a version with added values cannot be
        // written. The inner block lifts it before the checks and the second apply.
        const FileSizeLimit limit(size);
        EXPECT_FALSE(Apply(app));
    }
    // The old hive was not replaced, so a failed write leaves neither a shortened nor a
    // half-written store.
    EXPECT_EQ(writes.Take(), 0);
    EXPECT_EQ(std::filesystem::file_size(hive), size);
    EXPECT_FALSE(Config("/").HasEntry("GLOBAL2"));
    // The printer's group holds what the opening stored (the device's lists),
    // none of the apply's values.
    for (const char* name : {"GLOBAL8", "GLOBAL9", "GLOBAL10", "GLOBAL11", "GLOBAL12", "GLOBAL13"}) {
        EXPECT_FALSE(Config("/Office__1_Floor").HasEntry(name)) << name;
    }
    // The same apply succeeds without the limit, so the refusal left the application able to try
    // again.
    EXPECT_TRUE(Apply(app));
}

// A load is one change for the sheet, whatever the observers it tells load
// on the way (the input slot's bin into the summary); so is a user change
// that makes such a load.
TEST_F(RunningApp, EachLoadOfSettingsTellsTheSheetOnce) {
    PrinterDriverApp& app = StartWithMainDialog(u"Office_1/Floor");
    // A copy, as the live record changes with the loads below.
    const settings::CoreData unchanged = app.Changes().Live();
    settings::CoreData otherSlot = unchanged;
    // Picks a slot that surely differs: 1 if the present one is 0, otherwise 0.
    settings::Set<settings::field::InputSlot>(otherSlot,
                                              settings::Get<settings::field::InputSlot>(unchanged) == 0 ? 1 : 0);
    const struct {
        const char* what;
        // Null stands for the live record, whose address is looked up when its turn comes.
        const settings::CoreData* record;
    } loads[] = {{"an unchanged record", &unchanged}, {"another input slot", &otherSlot}, {"the live record", nullptr}};
    for (const auto& load : loads) {
        // Counted anew for each load, so one extra notification shows up in the case that caused
        // it.
        const std::size_t told = host->ChangedPages().size();
        app.LoadSettings(nullptr, load.record != nullptr ? load.record : &app.Changes().Live());
        EXPECT_EQ(host->ChangedPages().size(), told + 1) << load.what;
    }
    const std::size_t told = host->ChangedPages().size();
    // The loads left the other slot in the live record, so setting the first one again is a real
    // change.
    app.Changes().UserSet<settings::field::InputSlot>(settings::Get<settings::field::InputSlot>(unchanged));
    EXPECT_EQ(host->ChangedPages().size(), told + 1) << "a user change of the input slot";
}

}  // namespace
