/*
 * Loads and stores the user's SNMP access settings as differences from the defaults. Reading
 * starts with the defaults and overlays the values found; storing deletes a value equal to its
 * default and writes the others. Both directions must therefore use the same defaults and treat
 * the same values as protected.
 */
#include "device/link/snmp_access_settings.h"

#include <cstring>
#include <optional>
#include <string>

#include "device/link/protected_config_text.h"
#include "device/link/user_configuration.h"
#include "settings/util/build_settings.h"
#include "settings/util/wide_text.h"

namespace device {
namespace {

// Cut to the array, always terminated and zero-filled.
template <std::size_t N>
void CopyText(char (&array)[N], const std::string& text) {
    // string::copy writes no terminator, so the zero fill supplies it. At most N - 1 bytes are
    // taken: a 20-byte community keeps 15 in its 16-byte array. The cut counts bytes, not
    // characters.
    std::memset(array, 0, N);
    text.copy(array, N - 1);
}

template <std::size_t N>
void ReadText(const UserConfiguration& configuration, const char16_t* name, char (&array)[N]) {
    // A missing value leaves the array as it was, which is how the default survives.
    if (const std::optional<std::u16string> text = configuration.Text(name)) {
        CopyText(array, settings::WideToUtf8Text(*text));
    }
}

template <std::size_t N>
void ReadPassword(const UserConfiguration& configuration, const char16_t* name, char (&array)[N]) {
    if (const std::optional<std::string> text = ReadProtectedText(configuration, name)) CopyText(array, *text);
}

void ReadByte(const UserConfiguration& configuration, const char16_t* name, std::uint8_t& byte) {
    if (const std::optional<std::uint32_t> number = configuration.Number(name)) {
        // A stored 258 becomes 2, and 256 becomes 0.
        byte = static_cast<std::uint8_t>(*number & 0xFF);
    }
}

// Compares up to the NUL, so both arrays must be terminated.
bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

bool StoreText(UserConfiguration& configuration, const char16_t* name, const char* value, const char* fallback) {
    // A deleted value reads back as the default, so a user name of "initial" leaves no entry
    // behind.
    return Same(value, fallback) ? configuration.Delete(name)
                                 : configuration.SetText(name, settings::Utf8ToWideText(value));
}

bool StorePassword(UserConfiguration& configuration, const char16_t* name, const char* value, const char* fallback) {
    // Compared as plain text, before sealing; the sealed form could not be matched with the
    // default.
    return Same(value, fallback) ? configuration.Delete(name) : WriteProtectedText(configuration, name, value);
}

bool StoreByte(UserConfiguration& configuration, const char16_t* name, std::uint8_t value, std::uint8_t fallback) {
    return value == fallback ? configuration.Delete(name) : configuration.SetNumber(name, value);
}

}  // namespace

SnmpAccessSettings DefaultSnmpAccessSettings() {
    // Version, security level and context name keep the initial values of the struct: 0, 2 and
    // empty.
    SnmpAccessSettings settings;
    const settings::BuildSettings& build = settings::GetBuildSettings();
    CopyText(settings.snmpAuthPw, build.snmpDefaultAuthPassword);
    CopyText(settings.snmpPrivPw, build.snmpDefaultPrivPassword);
    CopyText(settings.snmpUserName, "initial");
    CopyText(settings.snmpCommunity, "public");
    return settings;
}

SnmpAccessSettings ReadSnmpAccessSettings() {
    SnmpAccessSettings settings = DefaultSnmpAccessSettings();
    const UserConfiguration configuration(UserConfiguration::Access::Read);
    // Without a stored configuration the defaults apply unchanged.
    if (!configuration.Exists()) return settings;
    ReadByte(configuration, kSnmpVersionValue, settings.snmpVersion);
    ReadByte(configuration, kSnmpSecurityLevelValue, settings.snmpSecurityLevel);
    ReadPassword(configuration, kSnmpAuthPwValue, settings.snmpAuthPw);
    ReadPassword(configuration, kSnmpPrivPwValue, settings.snmpPrivPw);
    // The community is read like a password, since storing seals it as well.
    ReadPassword(configuration, kSnmpCommunityValue, settings.snmpCommunity);
    ReadText(configuration, kSnmpReadUserNameValue, settings.snmpUserName);
    ReadText(configuration, kSnmpContextNameValue, settings.snmpContextName);
    return settings;
}

bool StoreSnmpAccessSettings(const SnmpAccessSettings& settings) {
    UserConfiguration configuration(UserConfiguration::Access::Write);
    if (!configuration.Exists()) return false;
    const SnmpAccessSettings defaults = DefaultSnmpAccessSettings();
    bool stored = StoreByte(configuration, kSnmpVersionValue, settings.snmpVersion, defaults.snmpVersion);
    // The &= still evaluates its right side after a failure, unlike &&, so the remaining values
    // are stored even when an earlier one was not. A false result can thus leave some values
    // changed.
    stored &= StoreByte(configuration, kSnmpSecurityLevelValue, settings.snmpSecurityLevel, defaults.snmpSecurityLevel);
    stored &= StorePassword(configuration, kSnmpAuthPwValue, settings.snmpAuthPw, defaults.snmpAuthPw);
    stored &= StorePassword(configuration, kSnmpPrivPwValue, settings.snmpPrivPw, defaults.snmpPrivPw);
    stored &= StorePassword(configuration, kSnmpCommunityValue, settings.snmpCommunity, defaults.snmpCommunity);
    stored &= StoreText(configuration, kSnmpReadUserNameValue, settings.snmpUserName, defaults.snmpUserName);
    stored &= StoreText(configuration, kSnmpContextNameValue, settings.snmpContextName, defaults.snmpContextName);
    return stored;
}

}  // namespace device
