// The Driver and SNMP tabs of the Options page: the preference setters and
// what they store, the entries' input rules, the state of the password
// entries, and the printer's normalise-PostScript switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "device/link/snmp_access_settings.h"
#include "settings/platform/locale_defaults.h"
#include "settings/platform/printer_data.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/text_rows.h"
#include "settings/util/build_settings.h"
#include "settings/util/text.h"
#include "tests/ui/pages/options/options_page_fixture.h"
#include "ui/app/config/protected_text.h"
#include "ui/controls/text/refusal_beep.h"

namespace {

// The printer data value behind the normalise box. StoredNormalize reads it straight from the
// printer, so a check on it does not rely on what the box shows. A tick is stored as -1 and a
// cleared box as 0.
constexpr char16_t kDeclinePassThrough[] = u"DeclinePassThroughAndData";

// The helpers work on both sides of the page. Type and Enter feed the entries the way a user
// would, while Stored and StoredNormalize read back what has reached the configuration and the
// printer. A test calls Embed first and adds ShowOptions when it needs the controls; the tests of
// the setters alone do without the page.
class OptionsPreferences : public testing_support::OptionsPageFixture {
protected:
    // A number is given as its decimal text.
    bool Stored(const char* key, wxString* value = nullptr) {
        // Presence alone decides the result. An entry that can be read neither as text nor as a
        // number still counts as stored, and then `value` keeps what the caller put there.
        if (!Config().HasEntry(key)) return false;
        wxString text;
        long number = 0;
        // The text form is tried first and the number form only when that read fails. Either way
        // the caller gets a string, so one table of expected values serves both kinds of entry.
        if (Config().Read(key, &text)) {
            if (value != nullptr) *value = text;
        } else if (Config().Read(key, &number)) {
            if (value != nullptr) *value = wxString::Format("%ld", number);
        }
        return true;
    }
    // Types into the entry: its text with the caret at `caret`, reported as
    // the control reports a typed character.
    static void Type(kestrum::PdCcTextCtrl& entry, const wxString& text, long caret) {
        // ChangeValue, unlike SetValue, sends no text event. The entry's handler therefore runs
        // for the event built below, once the caret is in place, and not a first time with the
        // caret still elsewhere.
        entry.ChangeValue(text);
        entry.SetInsertionPoint(caret);
        wxCommandEvent typed(wxEVT_TEXT, entry.GetId());
        typed.SetEventObject(&entry);
        entry.ProcessWindowEvent(typed);
    }
    static void Enter(kestrum::PdCcPasswordCtrl& entry, const wxString& text, const wxString& again) {
        // Both parts are filled without events before the loss of focus is reported, so the entry
        // judges the finished pair and never a password whose re-entry is still the old one.
        entry.GetEntry()->ChangeValue(text);
        entry.GetConfirmation()->ChangeValue(again);
        entry.SendFocusLost();
    }
    std::int32_t StoredNormalize(bool* found) {
        settings::PrinterHandle printer;
        // A fresh handle with use access is enough for reading. Because 0 is also what a cleared
        // box stores, the returned number cannot tell a stored 0 from a missing value; callers
        // have to look at `found` for that.
        printer.Open(printerName, settings::kPrinterUseAccess);
        std::int32_t value = 0;
        *found = settings::GetPrinterDataDword(&printer, kDeclinePassThrough, &value);
        return value;
    }
};

// Each preference is deleted from the configuration while it equals its
// default and written otherwise, secrets in the protected form.
TEST_F(OptionsPreferences, ConfigurationEntriesAreDeletedAtTheirDefaults) {
    Embed(false);
    const settings::BuildSettings& build = settings::GetBuildSettings();
    // The default measure unit depends on the machine's locale, so both values are worked out from
    // it. Where inches are used the default is 1 and the other value 0, which must be written as
    // "0"; elsewhere the two change places. A fixed pair would fail in one of the locales.
    const std::uint8_t localeUnit = settings::LocaleUsesInches() ? 1 : 0;
    enum class Form { Number, Text, Protected };
    const struct {
        const char* key;
        std::function<void()> atDefault;
        std::function<void()> other;
        Form form;
        wxString otherValue;
    } cases[] = {
        {"Metric", [&] { app->SetMeasureUnit(localeUnit); }, [&] { app->SetMeasureUnit(1 - localeUnit); }, Form::Number,
         wxString::Format("%d", 1 - localeUnit)},
        {"Weight", [&] { app->SetWeightUnit(0); }, [&] { app->SetWeightUnit(3); }, Form::Number, "3"},
        {"KeyChain", [&] { app->SetKeyChain(0); }, [&] { app->SetKeyChain(1); }, Form::Number, "1"},
        {"SnmpVersion", [&] { app->SetSnmpVersion(0); }, [&] { app->SetSnmpVersion(1); }, Form::Number, "1"},
        {"SnmpSecurityLevel", [&] { app->SetSnmpSecurityLevel(2); }, [&] { app->SetSnmpSecurityLevel(0); },
         Form::Number, "0"},
        {"SnmpReadUserName", [&] { app->SetSnmpReadUserName("initial"); }, [&] { app->SetSnmpReadUserName("reader"); },
         Form::Text, "reader"},
        {"SnmpContextName", [&] { app->SetSnmpContextName(""); }, [&] { app->SetSnmpContextName("ctx-1"); }, Form::Text,
         "ctx-1"},
        {"SnmpCommunity", [&] { app->SetSnmpCommunity("public"); }, [&] { app->SetSnmpCommunity("private"); },
         Form::Protected, "private"},
        {"SnmpAuthPw", [&] { app->SetSnmpAuthPw(build.snmpDefaultAuthPassword); },
         [&] { app->SetSnmpAuthPw("auth-secret-9"); }, Form::Protected, "auth-secret-9"},
        {"SnmpPrivPw", [&] { app->SetSnmpPrivPw(build.snmpDefaultPrivPassword); },
         [&] { app->SetSnmpPrivPw("priv-secret-9"); }, Form::Protected, "priv-secret-9"},
    };
    // A copy of the whole record, taken before the first setter runs, for the byte-by-byte
    // comparison after the loop. A reference to the live record would compare it with itself.
    const settings::CoreData before = app->Changes().Live();
    for (const auto& c : cases) {
        // The other value goes first so that the entry is known to exist. Its absence after
        // atDefault() then proves a deletion and not merely that nothing was ever written. For
        // SnmpSecurityLevel, 0 writes "0" and the default, 2, removes it again.
        c.other();
        wxString stored;
        ASSERT_TRUE(Stored(c.key, &stored)) << c.key;
        if (c.form == Form::Protected) {
            // Being different from the clear text is not enough, since a damaged value would be
            // different too. The stored form must also open again to exactly the text that was
            // set.
            EXPECT_NE(stored, c.otherValue) << c.key << " is never stored in the clear";
            const std::optional<std::string> opened = kestrum::UnprotectText(std::string(stored.utf8_str()));
            ASSERT_TRUE(opened.has_value()) << c.key;
            EXPECT_EQ(*opened, std::string(c.otherValue.utf8_str())) << c.key;
        } else {
            EXPECT_EQ(stored, c.otherValue) << c.key;
        }
        c.atDefault();
        EXPECT_FALSE(Stored(c.key)) << c.key;
    }
    // The crease positions are sent again in the new measure unit (clamped
    // to its range), but no preference changes a setting.
    EXPECT_TRUE(std::equal(before.Bytes(), before.Bytes() + settings::kCoreDataSize, app->Changes().Live().Bytes()))
        << "no preference changes the settings";
}

// The device link reads what the setters stored, secrets included.
TEST_F(OptionsPreferences, TheDeviceLinkReadsTheStoredAccess) {
    Embed(false);
    // The version, community and user name set here all differ from their defaults. A default
    // would be deleted from the configuration, and the link would then have no stored entry to
    // read.
    app->SetSnmpVersion(1);
    app->SetSnmpCommunity("private");
    app->SetSnmpReadUserName("operator");
    app->SetSnmpAuthPw("auth-secret-1");
    const device::SnmpAccessSettings read = device::ReadSnmpAccessSettings();
    EXPECT_EQ(read.snmpVersion, 1);
    EXPECT_STREQ(read.snmpCommunity, "private");
    EXPECT_STREQ(read.snmpUserName, "operator");
    EXPECT_STREQ(read.snmpAuthPw, "auth-secret-1");
}

// A text longer than its member is cut between characters, never inside
// one.
TEST_F(OptionsPreferences, TextsAreCutOnACharacterBoundary) {
    Embed(false);
    std::string accents;
    // This character takes two bytes in UTF-8 and the one below three, so the texts are 80 and 30
    // bytes long. With two widths, the end of a member falls inside a character in one row and
    // exactly between two in another.
    for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";
    std::string euros;
    for (int i = 0; i < 10; ++i) euros += "\xE2\x82\xAC";
    const struct {
        const char* what;
        std::function<void(const char*)> set;
        std::function<const char*()> member;
        std::string text;
        // The expected length in bytes, not characters, with one byte of the member kept for the
        // terminator. The 64-byte name has room for 63 bytes, which is 31 whole two-byte
        // characters, so 62. The 33-byte user name holds 16 of them, exactly 32. The 16-byte
        // community holds five three-byte characters, exactly 15. The password's 30 bytes fit
        // whole.
        std::size_t length;
    } cases[] = {
        {"64-byte context name", [&](const char* t) { app->SetSnmpContextName(t); },
         [&] { return app->Snmp().contextName; }, accents, 62},
        {"33-byte user name", [&](const char* t) { app->SetSnmpReadUserName(t); }, [&] { return app->Snmp().userName; },
         accents, 32},
        {"16-byte community", [&](const char* t) { app->SetSnmpCommunity(t); }, [&] { return app->Snmp().community; },
         euros, 15},
        {"33-byte password", [&](const char* t) { app->SetSnmpPrivPw(t); }, [&] { return app->Snmp().privPassword; },
         euros, 30},
    };
    for (const auto& c : cases) {
        c.set(c.text.c_str());
        EXPECT_TRUE(settings::IsValidUtf8(c.member())) << c.what;
        EXPECT_EQ(std::strlen(c.member()), c.length) << c.what;
        EXPECT_EQ(c.text.compare(0, c.length, c.member()), 0) << c.what;
    }
}

TEST_F(OptionsPreferences, TheSecurityLevelDecidesWhichPasswordsCanBeEntered) {
    Embed(false);
    ASSERT_NE(ShowOptions(), nullptr);
    auto* level = Find<kestrum::PdCcChoice>("OPTIONS_CH_SNMPV3SECURITYLEVEL");
    auto* auth = Find<kestrum::PdCcPasswordCtrl>("OPTIONS_PW_SNMPV3READUSERAUTHPW");
    auto* priv = Find<kestrum::PdCcPasswordCtrl>("OPTIONS_PW_SNMPV3READUSERPRIVPW");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(auth, nullptr);
    ASSERT_NE(priv, nullptr);
    EXPECT_TRUE(auth->IsEnabled()) << "AuthPriv by default";
    EXPECT_TRUE(priv->IsEnabled());
    // Level 0 allows neither password, 1 the authentication password alone and 2 both. The closing
    // return to 0 matters beyond the loop: the version check at the end expects the authentication
    // entry to be disabled still.
    const struct {
        std::uint8_t level;
        bool auth;
        bool priv;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {0, false, false}};
    for (const auto& c : cases) {
        // The item is looked up by its key, the stored level, so the test does not depend on the
        // order of the items. Going through the control checks both results of a choice: the
        // preference changes and the password entries follow.
        level->SetSelectionNotify(level->FindItemByKey(c.level), true);
        EXPECT_EQ(app->Snmp().securityLevel, c.level);
        EXPECT_EQ(auth->IsEnabled(), c.auth) << int{c.level};
        EXPECT_EQ(priv->IsEnabled(), c.priv) << int{c.level};
    }
    auto* version = Find<kestrum::PdCcRadioPanel>("OPTIONS_PNL_SNMPVERSION");
    ASSERT_NE(version, nullptr);
    auto* v3 = Find<kestrum::PdCcRadioButton>("OPTIONS_RB_SNMPVERSION_V3");
    ASSERT_NE(v3, nullptr);
    v3->SetValueNotify(true, true);
    EXPECT_EQ(app->Snmp().version, 1);
    EXPECT_FALSE(auth->IsEnabled()) << "the version leaves the passwords' state alone";
}

TEST_F(OptionsPreferences, RefusedCharactersBeepAndLeaveTheCaretWhereTheyWereTyped) {
    Embed(false);
    ASSERT_NE(ShowOptions(), nullptr);
    auto* context = Find<kestrum::PdCcTextCtrl>("OPTIONS_TXT_SNMPV3CONTEXTNAME");
    auto* user = Find<kestrum::PdCcTextCtrl>("OPTIONS_TXT_SNMPV3READUSERNAME");
    ASSERT_NE(context, nullptr);
    ASSERT_NE(user, nullptr);
    // The rows run in order on the same two entries, and one builds on another: the 64-character
    // row expects the 63 characters that the row before it stored. Moved ahead of that row, it
    // would go back to a different text.
    const struct {
        const char* what;
        kestrum::PdCcTextCtrl* entry;
        wxString typed;
        // The caret stands just behind the character typed last. In "abc#def" it is at 4, after
        // the number sign; once that is taken out it must be at 3, between "c" and "d", and not at
        // the end of the text.
        long caret;
        bool beeps;
        wxString shown;
        long shownCaret;
        std::string stored;
    } cases[] = {
        {"a number sign", context, "abc#def", 4, true, "abcdef", 3, "abcdef"},
        {"a blank", context, "ab def", 3, true, "abdef", 2, "abdef"},
        {"an emptied context name is stored", context, "", 0, false, "", 0, ""},
        {"a 63-character context name", context, wxString('c', 63), 63, false, wxString('c', 63), 63,
         std::string(63, 'c')},
        {"a 64th character goes back to the stored text", context, wxString('c', 64), 64, true, wxString('c', 63), 63,
         std::string(63, 'c')},
        {"an emptied user name is not stored", user, "", 0, false, "", 0, "initial"},
    };
    for (const auto& c : cases) {
        // The counter keeps running across the rows, so each row compares the difference. One
        // refusal must give exactly one beep, and an accepted text none.
        const std::uint64_t beeps = kestrum::RefusalBeepCount();
        Type(*c.entry, c.typed, c.caret);
        EXPECT_EQ(kestrum::RefusalBeepCount() - beeps, c.beeps ? 1u : 0u) << c.what;
        EXPECT_EQ(c.entry->GetValue(), c.shown) << c.what;
        EXPECT_EQ(c.entry->GetInsertionPoint(), c.shownCaret) << c.what;
        const char* member = c.entry == context ? app->Snmp().contextName : app->Snmp().userName;
        EXPECT_EQ(std::string(member), c.stored) << c.what;
    }
}

TEST_F(OptionsPreferences, OnlyAValidPasswordIsStored) {
    Embed(false);
    ASSERT_NE(ShowOptions(), nullptr);
    auto* auth = Find<kestrum::PdCcPasswordCtrl>("OPTIONS_PW_SNMPV3READUSERAUTHPW");
    auto* community = Find<kestrum::PdCcPasswordCtrl>("OPTIONS_PW_SNMPV12READCOMMUNITYNAME");
    ASSERT_NE(auth, nullptr);
    ASSERT_NE(community, nullptr);
    // Copied into a string, because the member itself is overwritten by the eight-character row.
    // The two refused rows come before that one, while the stored password is still this one.
    const std::string before = app->Snmp().authPassword;
    const struct {
        const char* what;
        kestrum::PdCcPasswordCtrl* entry;
        wxString text;
        wxString again;
        // A function and not a value, so that the member is read after Enter has run. A string
        // taken while the table is built would hold the old password in every row.
        std::function<std::string()> member;
        std::string stored;
    } cases[] = {
        {"seven characters", auth, "abcdefg", "abcdefg", [&] { return std::string(app->Snmp().authPassword); }, before},
        {"a re-entry that differs", auth, "abcdefgh", "abcdefgX", [&] { return std::string(app->Snmp().authPassword); },
         before},
        {"eight characters", auth, "abcdefgh", "abcdefgh", [&] { return std::string(app->Snmp().authPassword); },
         "abcdefgh"},
        {"a sixteen-character community", community, wxString('k', 16), wxString('k', 16),
         [&] { return std::string(app->Snmp().community); }, "public"},
        {"a community", community, "neighbours", "neighbours", [&] { return std::string(app->Snmp().community); },
         "neighbours"},
    };
    for (const auto& c : cases) {
        Enter(*c.entry, c.text, c.again);
        EXPECT_EQ(c.member(), c.stored) << c.what;
    }
}

TEST_F(OptionsPreferences, TheNormalizeSwitchIsPrinterData) {
    Embed(false);
    kestrum::OptionsPanel* page = ShowOptions();
    ASSERT_NE(page, nullptr);
    kestrum::PdCcCheckBox* box = page->NormalizePostScriptBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_FALSE(box->IsChecked());
    bool found = false;
    box->SetValueNotify(true, true);
    // Clearing the box stores 0 and does not remove the value, which is why `found` must be true
    // after both changes.
    EXPECT_EQ(StoredNormalize(&found), -1);
    EXPECT_TRUE(found);
    box->SetValueNotify(false, true);
    EXPECT_EQ(StoredNormalize(&found), 0);
    EXPECT_TRUE(found);
    EXPECT_TRUE(box->IsShown());
}

// Without full access the box is disabled; a write that fails puts the
// stored value back into the box.
TEST_F(OptionsPreferences, AFailedNormalizeWriteRevertsTheTick) {
    Embed(false, winapi::PrinterUserAccess::Use);
    kestrum::OptionsPanel* page = ShowOptions();
    ASSERT_NE(page, nullptr);
    kestrum::PdCcCheckBox* box = page->NormalizePostScriptBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsEnabled());
    // A disabled box cannot be clicked, but this call still reaches the code that writes. The
    // write fails under use access, and as nothing is stored the box has to come back unticked.
    box->SetValueNotify(true, true);
    EXPECT_FALSE(box->IsChecked());
    // Starts as true so that the false expected below can only come from the read.
    bool found = true;
    StoredNormalize(&found);
    EXPECT_FALSE(found);
}

TEST_F(OptionsPreferences, TheDriverTabShowsThePreferences) {
    Embed(false);
    ASSERT_NE(ShowOptions(), nullptr);
    auto* keyChain = Find<kestrum::PdCcCheckBox>("OPTIONS_CHK_KEYCHAIN");
    ASSERT_NE(keyChain, nullptr);
    EXPECT_FALSE(keyChain->IsShown());
    auto* imperial = Find<kestrum::PdCcRadioButton>("OPTIONS_RB_MEASUREUNIT_IMPERIAL");
    auto* metric = Find<kestrum::PdCcRadioButton>("OPTIONS_RB_MEASUREUNIT_METRIC");
    ASSERT_NE(imperial, nullptr);
    ASSERT_NE(metric, nullptr);
    // Unit 1 is imperial. The next step picks whichever button is not chosen yet, so it is a real
    // change in either locale.
    EXPECT_EQ(imperial->GetValue(), app->MeasureUnit() == 1);
    (app->MeasureUnit() == 1 ? metric : imperial)->SetValueNotify(true, true);
    EXPECT_EQ(app->MeasureUnit() == 1, imperial->GetValue());
    auto* weight = Find<kestrum::PdCcChoice>("OPTIONS_CH_WEIGHTUNIT");
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->GetCount(), 11u);
    weight->SetSelectionNotify(weight->FindItemByKey(5), true);
    EXPECT_EQ(app->WeightUnit(), 5);
    // The opposite direction to the selection above: the preference is set from code, and the
    // choice on the open page must move to it.
    app->SetWeightUnit(2);
    EXPECT_EQ(weight->GetItemKey(weight->GetSelection()), 2u) << "the choice follows its member";
    auto* language = Find<kestrum::PdCcChoice>("OPTIONS_CH_LANGUAGE");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->GetString(0), "English");
    EXPECT_EQ(language->GetItemKey(language->GetSelection()), app->Language());
}

// The stored language index and the built-in text column agree: each item
// of the language choice is keyed by its index and named in its own
// language, and the index chosen shows the texts of that column (1 is
// German, as the language codes of row 1 say).
TEST_F(OptionsPreferences, EachLanguageIndexShowsItsOwnColumn) {
    Embed(false);
    ASSERT_NE(ShowOptions(), nullptr);
    auto* language = Find<kestrum::PdCcChoice>("OPTIONS_CH_LANGUAGE");
    ASSERT_NE(language, nullptr);
    const char* const names[] = {"English", "Deutsch",  "Français", "Italiano",
                                 "Español", "中國傳統", "简体中文", "한국어"};
    for (std::uint8_t index = 0; index < std::size(names); ++index) {
        const int item = language->FindItemByKey(index);
        // Has to stop the test here: wxNOT_FOUND is negative, and the cast below would turn it
        // into a huge item number.
        ASSERT_NE(item, wxNOT_FOUND) << int{index};
        EXPECT_EQ(language->GetString(static_cast<unsigned>(item)), wxString::FromUTF8(names[index])) << int{index};
    }
    language->SetSelectionNotify(language->FindItemByKey(1), true);
    ASSERT_EQ(app->Language(), 1);
    // 0x0407 is the Windows language identifier for German, so this row ties index 1 to the
    // language without relying on a translated word.
    EXPECT_EQ(app->GetText(settings::text::L10N_LBL_LANGUAGECODE), "0x0407");
    EXPECT_EQ(app->GetText(settings::text::L10N_LBL_LANGUAGE), "Sprache");
    EXPECT_EQ(language->GetString(static_cast<unsigned>(language->GetSelection())), "Deutsch");
}

}  // namespace
