// The setters of the user's preferences and SNMP access settings: each
// takes effect at once, is stored in the user's configuration (deleted
// while it equals its default, secrets in the protected form), enters the
// change history and is told to the observers of its member.
#include <cstring>
#include <optional>
#include <string>

#include "device/link/snmp_access_settings.h"
#include "settings/platform/locale_defaults.h"
#include "settings/util/text.h"
#include "ui/app/application/printer_driver_app.h"
#include "ui/app/config/config_keys.h"
#include "ui/app/config/protected_text.h"

namespace kestrum {

namespace {

// Keeps each setting in the application object and its configuration entry in step. A setter gives
// ChangeUserValue the member's address and a lambda; ChangeUserValue opens the change, runs the
// lambda with the global configuration, notifies the observers and closes the change. The lambda
// assigns the member first and then passes that same member to StoreByte or StoreText, so both
// work from what the member now holds. With a null configuration only the storing is skipped.
void StoreByte(wxConfigBase* config, const char* key, std::uint8_t value, std::uint8_t fallback) {
    if (config == nullptr) return;
    if (value == fallback) {
        config->DeleteEntry(key, true);
    } else {
        config->Write(key, static_cast<long>(value));
    }
}

// How a text member is kept in the configuration.
enum class TextForm { Plain, Protected };

// A text that cannot be protected is not stored: a secret never goes into
// the configuration in the clear.
template <std::size_t N>
void StoreText(wxConfigBase* config, const char* key, const char (&member)[N], const char* fallback, TextForm form) {
    if (config == nullptr) return;
    // N bounds the comparison to the member's array. Equal texts end it at their terminator, so
    // leftover bytes behind it do not count.
    if (std::strncmp(member, fallback, N) == 0) {
        config->DeleteEntry(key, true);
        return;
    }
    if (form == TextForm::Plain) {
        config->Write(key, wxString::FromUTF8(member));
    } else if (const std::optional<std::string> sealed = ProtectText(member)) {
        // ReadPassword turns this form back into the plain text, through UnprotectText, when the
        // application object is next constructed.
        config->Write(key, wxString::FromUTF8(sealed->c_str()));
    }
}

// The member takes the text cut between UTF-8 characters, so that a cut
// never leaves half a character behind.
template <std::size_t N>
void AssignText(char (&member)[N], const char* text) {
    settings::CopyUtf8Bounded(member, text, N);
}

}  // namespace

// The address stands for the member throughout, in BeginChange as in NotifyChanges. The step runs
// before this method returns, so the setters' lambdas can capture their arguments by reference.
void PrinterDriverApp::ChangeUserValue(const void* member, const std::function<void(wxConfigBase*)>& assignAndStore) {
    rules::ChangedFieldList restored;
    // Must come before the step, while the member still holds its old value. The fields it puts
    // into restored join the notification below.
    engine_.BeginChange(ChangeScope::User, member, restored);
    assignAndStore(GetConfig(true));
    ChangedFields changes;
    for (const rules::FieldRef& ref : restored) changes.push_back(ref.Address());
    changes.push_back(member);
    engine_.NotifyChanges(changes);
    // The size counts the restored fields and the member itself: two restored fields give 3, none
    // gives 1.
    engine_.EndChange(ChangeScope::User, changes.size());
}

void PrinterDriverApp::SetKeyChain(std::uint8_t value) {
    ChangeUserValue(&keyChain_, [&](wxConfigBase* config) {
        keyChain_ = value;
        // ReadPreferences also takes 0 for a missing entry, so a deleted one reads back as the
        // same value.
        StoreByte(config, kKeyChainKey, keyChain_, 0);
    });
}

void PrinterDriverApp::SetMeasureUnit(std::uint8_t value) {
    ChangeUserValue(&measureUnit_, [&](wxConfigBase* config) {
        measureUnit_ = value;
        // The default depends on the locale: where inches are used, 1 deletes the entry and 0 is
        // written; elsewhere it is the reverse. With no entry, the next start takes the locale's
        // unit again.
        StoreByte(config, kMetricKey, measureUnit_, settings::LocaleUsesInches() ? 1 : 0);
        // Done inside the step, so the new unit is applied to the bound spin controls before any
        // observer is notified.
        ApplyMeasureUnit();
    });
}

void PrinterDriverApp::SetWeightUnit(std::uint8_t value) {
    ChangeUserValue(&weightUnit_, [&](wxConfigBase* config) {
        weightUnit_ = value;
        StoreByte(config, kWeightKey, weightUnit_, 0);
    });
}

void PrinterDriverApp::SetSnmpVersion(std::uint8_t value) {
    ChangeUserValue(&snmp_.version, [&](wxConfigBase* config) {
        snmp_.version = value;
        StoreByte(config, kSnmpVersionKey, snmp_.version, device::DefaultSnmpAccessSettings().snmpVersion);
    });
}

void PrinterDriverApp::SetSnmpSecurityLevel(std::uint8_t value) {
    ChangeUserValue(&snmp_.securityLevel, [&](wxConfigBase* config) {
        snmp_.securityLevel = value;
        StoreByte(config, kSnmpSecurityLevelKey, snmp_.securityLevel,
                  device::DefaultSnmpAccessSettings().snmpSecurityLevel);
    });
}

void PrinterDriverApp::SetSnmpContextName(const char* text) {
    ChangeUserValue(snmp_.contextName, [&](wxConfigBase* config) {
        AssignText(snmp_.contextName, text);
        // Compares and stores the member, not the argument, so a text that was cut to fit is
        // stored as cut.
        StoreText(config, kSnmpContextNameKey, snmp_.contextName, device::DefaultSnmpAccessSettings().snmpContextName,
                  TextForm::Plain);
    });
}

void PrinterDriverApp::SetSnmpReadUserName(const char* text) {
    ChangeUserValue(snmp_.userName, [&](wxConfigBase* config) {
        AssignText(snmp_.userName, text);
        StoreText(config, kSnmpReadUserNameKey, snmp_.userName, device::DefaultSnmpAccessSettings().snmpUserName,
                  TextForm::Plain);
    });
}

void PrinterDriverApp::SetSnmpCommunity(const char* text) {
    ChangeUserValue(snmp_.community, [&](wxConfigBase* config) {
        AssignText(snmp_.community, text);
        StoreText(config, kSnmpCommunityKey, snmp_.community, device::DefaultSnmpAccessSettings().snmpCommunity,
                  TextForm::Protected);
    });
}

void PrinterDriverApp::SetSnmpAuthPw(const char* text) {
    ChangeUserValue(snmp_.authPassword, [&](wxConfigBase* config) {
        AssignText(snmp_.authPassword, text);
        StoreText(config, kSnmpAuthPasswordKey, snmp_.authPassword, device::DefaultSnmpAccessSettings().snmpAuthPw,
                  TextForm::Protected);
    });
}

void PrinterDriverApp::SetSnmpPrivPw(const char* text) {
    ChangeUserValue(snmp_.privPassword, [&](wxConfigBase* config) {
        AssignText(snmp_.privPassword, text);
        StoreText(config, kSnmpPrivPasswordKey, snmp_.privPassword, device::DefaultSnmpAccessSettings().snmpPrivPw,
                  TextForm::Protected);
    });
}

}  // namespace kestrum
