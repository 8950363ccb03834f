/*
 * Moves twelve settings between an application's live record, a second record and the
 * configuration entries GLOBAL2 to GLOBAL13, and checks what each transfer mode touches. The first
 * six entries lie under the root and the other six in the printer's group, so a transfer asks the
 * application for both configurations. Loading decodes Base64 or protected text and passes the
 * values on as program changes; storing goes the other way and protects the passwords and the
 * relay-server block. The tests prepare and inspect raw entries through the same process-wide
 * configuration that the fake application hands out.
 */
#include "ui/app/config/global_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/run_change.h"
#include "settings/defaults/default_record.h"
#include "settings/lists/relay/relay_server_setting.h"
#include "settings/lists/relay/relay_server_settings_block.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/base64.h"
#include "settings/util/hex.h"
#include "tests/winapi/store_test_root.h"
#include "ui/app/config/app_config.h"
#include "ui/app/config/protected_text.h"

namespace {

namespace field = settings::field;
using settings::CoreData;

// An application of its own record over the process's configuration.
class FakeApp : public kestrum::GlobalSettingsApp {
public:
    explicit FakeApp(wxString printer) : printer_(std::move(printer)) {}

    // Both kinds of configuration are one shared object whose current path is moved, so a later
    // call redirects a pointer obtained earlier. Code that needs the two groups has to finish with
    // one before asking for the other.
    wxConfigBase* GetConfig(bool global) override {
        kestrum::RegistryConfig& config = kestrum::ApplicationConfig();
        const wxString path = global ? wxString("/") : kestrum::PrinterConfigPath(printer_);
        // An empty printer name gives an empty path, and the caller then gets no printer
        // configuration at all.
        if (path.empty()) return nullptr;
        config.SetPath(path);
        return &config;
    }
    const CoreData& LiveSettings() const override { return live; }
    // Runs the change on the live record inside a tracked rule run, and counts the calls. The list
    // of changed fields is dropped, since the tests look at the record itself.
    void ChangeByProgram(const kestrum::ProgramChange& change) override {
        ++programChanges;
        rules::ChangedFieldList changes;
        rules::RunChange(live, &changes, nullptr, [&](rules::ChangeTracker& tracker) { change(live, tracker); });
    }

    CoreData live = settings::DefaultCoreData();
    // Shows how many values a load really applied: a skipped entry leaves the count as it was.
    int programChanges = 0;

private:
    wxString printer_;
};

using RelayBlock = std::array<std::uint8_t, settings::kRelayServerSettingsSize>;

// The relay-server block of a login screen whose one value is the PIN
// that the user typed.
RelayBlock RelayBlockWithPin(const std::string& pin) {
    settings::RelayServerSetting value;
    value.SetType(settings::kRelayTextValue);
    value.SetName("PIN");
    value.SetTextValue(pin);
    // Zeroed first, so that bytes the encoder might leave alone compare equal in later checks.
    RelayBlock block{};
    EXPECT_TRUE(settings::EncodeRelayServerSettings({value}, block.data()));
    return block;
}

// Copies the bytes out of the record, so a block can be compared as a value after the record has
// changed.
RelayBlock RelayBlockOf(const CoreData& record) {
    const auto bytes = settings::FieldBytes<field::RelayServerSettings>(record);
    RelayBlock block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

class GlobalSettings : public testing::Test {
protected:
    // Writes an entry behind the application's back. It moves the shared configuration's path,
    // which does no harm because the transfer has its path set again by GetConfig.
    void Store(const wxString& path, const char* name, const std::string& value) {
        kestrum::RegistryConfig& config = kestrum::ApplicationConfig();
        config.SetPath(path);
        config.Write(name, wxString::FromUTF8(value.c_str()));
    }
    wxString Stored(const wxString& path, const char* name) {
        kestrum::RegistryConfig& config = kestrum::ApplicationConfig();
        config.SetPath(path);
        // The marker stands for a missing entry, which an empty string could not be told from.
        return config.Read(name, wxString("<none>"));
    }

    // "GLOBAL11" holds the block sealed: none of the PIN's bytes, neither
    // as text nor as hexadecimal digits, and it unprotects to the block.
    void ExpectRelayBlockSealed(const RelayBlock& block, const std::string& pin) {
        const std::string stored(Stored(printerGroup, "GLOBAL11").utf8_str());
        std::string sealed;
        // The outer layer is plain Base64, so the PIN has to be looked for in the decoded bytes;
        // in the encoded text it would not show even if it were clear.
        ASSERT_TRUE(settings::Base64DecodeAll(stored, sealed));
        EXPECT_EQ(sealed.find(pin), std::string::npos);
        // The block is turned into hexadecimal text before it is sealed, so a clear PIN would
        // appear as digits: "4711" as 34373131.
        EXPECT_EQ(sealed.find(settings::BytesToHex(pin.data(), pin.size())), std::string::npos);
        EXPECT_EQ(kestrum::UnprotectText(stored), settings::RelayServerSettingsToHex(block.data()));
    }

    // Declared before the application, and so constructed first and destroyed last: the
    // configuration works on the temporary store for the whole test.
    testing_support::TemporaryMachineRoot root;
    FakeApp app{"Office_1/Floor"};
    // The group for the printer name used by app: its underscore is doubled and its slash becomes
    // a single underscore.
    const wxString printerGroup = "/Office__1_Floor";
};

TEST_F(GlobalSettings, LoadDecodesEachStoredFormIntoTheApplicationAndARecord) {
    Store("/", "GLOBAL2", settings::Base64EncodeString("ID-0042"));
    // One password is protected and the next is Base64 alone; loading has to accept both forms.
    Store("/", "GLOBAL3", *kestrum::ProtectText("pin1234"));
    Store("/", "GLOBAL5", settings::Base64EncodeString("legacy12"));
    // One character too many in 300 must not spoil the load: the text is cut to the 256 that the
    // field holds.
    Store("/", "GLOBAL6", settings::Base64EncodeString(std::string(300, 'u')));
    // 300 does not fit the one-byte range of this setting and is held at 255.
    Store(printerGroup, "GLOBAL10", settings::Base64EncodeString("300"));
    // 200 hexadecimal digits make 100 bytes of 0xAA, so bytes 0 to 99 are set and byte 100 onward
    // stays 0.
    Store(printerGroup, "GLOBAL11", settings::Base64EncodeString(std::string(200, 'A')));
    CoreData record = settings::DefaultCoreData();

    kestrum::TransferGlobalSettings(app, kestrum::kGlobalLoad, &app, &record);
    // The application changes through ChangeByProgram and the record directly, and both must end
    // with the same values.
    for (const CoreData* target : {static_cast<const CoreData*>(&app.live), static_cast<const CoreData*>(&record)}) {
        EXPECT_EQ(settings::GetText<field::WaitModeSecurePrintId>(*target), "ID-0042");
        EXPECT_EQ(settings::GetText<field::WaitModePassword>(*target), "pin1234");
        EXPECT_EQ(settings::GetText<field::AccountTrackPassword>(*target), "legacy12");
        EXPECT_EQ(settings::GetText<field::UserAuthenticationUserName>(*target), std::string(256, 'u'));
        EXPECT_EQ(settings::Get<field::UserAuthenticationServer>(*target), 255);
        const auto block = settings::FieldBytes<field::RelayServerSettings>(*target);
        EXPECT_EQ(block[0], 0xAA);
        EXPECT_EQ(block[99], 0xAA);
        EXPECT_EQ(block[100], 0);
    }
    // One program change for each of the six stored entries; the six absent ones cause none.
    EXPECT_EQ(app.programChanges, 6);
}

TEST_F(GlobalSettings, LoadSkipsValuesThatDoNotDecode) {
    Store("/", "GLOBAL2", "not base64!");
    // Thirteen is the length of the text without its closing null, and the loader rejects a value
    // that does not end in one.
    Store("/", "GLOBAL4", settings::Base64Encode("no terminator", 13));
    // An odd count of digits cannot be split into bytes.
    Store(printerGroup, "GLOBAL11", settings::Base64EncodeString(std::string(201, 'A')));
    // Valid Base64, but the text inside is no number.
    Store(printerGroup, "GLOBAL13", settings::Base64EncodeString("none"));
    kestrum::TransferGlobalSettings(app, kestrum::kGlobalLoad, &app, nullptr);
    EXPECT_EQ(app.programChanges, 0);
    // Comparing whole records also catches a value that was applied in part.
    EXPECT_EQ(app.live, settings::DefaultCoreData());
}

TEST_F(GlobalSettings, StoreWritesAllTwelveAndProtectsThePasswords) {
    // The password is put straight into the field's bytes, bounded by the field's size, so that
    // the store has something recognizable to protect.
    settings::CopyBoundedString(
        reinterpret_cast<char*>(settings::FieldBytes<field::AccountTrackPassword>(app.live).data()), "abcdefgh",
        field::AccountTrackPassword::kSize);
    kestrum::TransferGlobalSettings(app, kestrum::kGlobalStore, &app, nullptr);
    for (const char* name : {"GLOBAL2", "GLOBAL3", "GLOBAL4", "GLOBAL5", "GLOBAL6", "GLOBAL7"}) {
        EXPECT_NE(Stored("/", name), "<none>") << name;
    }
    for (const char* name : {"GLOBAL8", "GLOBAL9", "GLOBAL10", "GLOBAL11", "GLOBAL12", "GLOBAL13"}) {
        EXPECT_NE(Stored(printerGroup, name), "<none>") << name;
    }
    const std::string password(Stored("/", "GLOBAL5").utf8_str());
    EXPECT_EQ(kestrum::UnprotectText(password), std::optional<std::string>("abcdefgh"));
    std::string sealed;
    ASSERT_TRUE(settings::Base64DecodeAll(password, sealed));
    EXPECT_EQ(sealed.find("abcdefgh"), std::string::npos);
    // An unset relay block is stored too, sealed like a filled one: two '0' digits for each of its
    // bytes.
    EXPECT_EQ(kestrum::UnprotectText(std::string(Stored(printerGroup, "GLOBAL11").utf8_str())),
              std::string(2 * settings::kRelayServerSettingsSize, '0'));
}

TEST_F(GlobalSettings, StoreSealsTheRelayServerBlock) {
    const RelayBlock block = RelayBlockWithPin("4711");
    std::copy(block.begin(), block.end(), settings::FieldBytes<field::RelayServerSettings>(app.live).begin());
    kestrum::TransferGlobalSettings(app, kestrum::kGlobalStore, &app, nullptr);
    ExpectRelayBlockSealed(block, "4711");

    // A second application with the same printer name starts from defaults, so a matching block
    // can only have come through the stored entry.
    FakeApp reader{"Office_1/Floor"};
    kestrum::TransferGlobalSettings(reader, kestrum::kGlobalLoad, &reader, nullptr);
    EXPECT_EQ(RelayBlockOf(reader.live), block);
}

TEST_F(GlobalSettings, AClearRelayBlockOfAnEarlierVersionIsReadAndStoredSealed) {
    const RelayBlock block = RelayBlockWithPin("4711");
    // Hexadecimal digits in Base64 with no protection, the form that loading must still take.
    Store(printerGroup, "GLOBAL11", settings::Base64EncodeString(settings::RelayServerSettingsToHex(block.data())));
    kestrum::TransferGlobalSettings(app, kestrum::kGlobalLoad, &app, nullptr);
    EXPECT_EQ(RelayBlockOf(app.live), block);

    // Storing after the load replaces the clear entry under the same name, so one load and store
    // is enough to convert it.
    kestrum::TransferGlobalSettings(app, kestrum::kGlobalStore, &app, nullptr);
    ExpectRelayBlockSealed(block, "4711");
}

TEST_F(GlobalSettings, CopyAndResetMoveTheTwelveFieldsOnly) {
    settings::Set<field::AccountTrack>(app.live, 1);
    // Orientation is not among the twelve, so it serves as the field that a copy must leave alone.
    settings::Set<field::Orientation>(app.live, 1);
    CoreData record = settings::DefaultCoreData();
    kestrum::TransferGlobalSettings(app, kestrum::kGlobalCopy, &app, &record);
    EXPECT_EQ(settings::Get<field::AccountTrack>(record), 1);
    EXPECT_EQ(settings::Get<field::Orientation>(record),
              settings::Get<field::Orientation>(settings::DefaultCoreData()));

    // Both reset modes have to act alike, and neither needs an application as target. Each pass
    // begins with a fresh copy in which AccountTrack is still 1.
    for (std::int32_t reset : {kestrum::kGlobalReset, kestrum::kGlobalResetAlike}) {
        CoreData saved = record;
        kestrum::TransferGlobalSettings(app, reset, nullptr, &saved);
        EXPECT_EQ(settings::Get<field::AccountTrack>(saved),
                  settings::Get<field::AccountTrack>(settings::DefaultCoreData()));
    }
}

TEST_F(GlobalSettings, OtherModesMissingTargetsAndAMissingPrinterDoLittle) {
    Store(printerGroup, "GLOBAL13", settings::Base64EncodeString("1"));
    const CoreData before = app.live;
    CoreData record = before;
    // 3 is none of the known modes; the next two calls use known modes, but each lacks a target
    // that it needs. All three must leave the record and the store untouched.
    kestrum::TransferGlobalSettings(app, 3, &app, &record);
    kestrum::TransferGlobalSettings(app, kestrum::kGlobalCopy, &app, nullptr);
    kestrum::TransferGlobalSettings(app, kestrum::kGlobalStore, nullptr, &record);
    EXPECT_EQ(record, before);
    EXPECT_EQ(Stored("/", "GLOBAL2"), "<none>");

    // Without a printer name the printer's six entries are out of reach, so the stored GLOBAL13
    // must not be picked up, while the root's entries are still written.
    FakeApp unnamed("");
    kestrum::TransferGlobalSettings(unnamed, kestrum::kGlobalLoad, &unnamed, nullptr);
    EXPECT_EQ(settings::Get<field::AccountTrack>(unnamed.live), settings::Get<field::AccountTrack>(before));
    kestrum::TransferGlobalSettings(unnamed, kestrum::kGlobalStore, &unnamed, nullptr);
    EXPECT_NE(Stored("/", "GLOBAL2"), "<none>");
}

}  // namespace
