/*
 * Keeps one registry number per host; reading and writing build the value name through the same
 * function, so both find the same entry.
 */
#include "device/link/verified_tls_devices.h"

#include <optional>

#include "device/link/user_configuration.h"

namespace device {

std::u16string VerifiedTlsValueName(const std::u16string& host) {
    std::u16string name = kVerifiedTlsValuePrefix;
    // Only A to Z are folded, independent of the locale; other characters stay as they are.
    for (char16_t c : host) name += c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    return name;
}

bool AnsweredOverVerifiedTls(const std::u16string& host) {
    const UserConfiguration configuration(UserConfiguration::Access::Read);
    const std::optional<std::uint32_t> answered = configuration.Number(VerifiedTlsValueName(host).c_str());
    return answered.value_or(0) == 1;
}

bool RememberVerifiedTlsAnswer(const std::u16string& host) {
    // A host already remembered needs no write access.
    if (AnsweredOverVerifiedTls(host)) return true;
    UserConfiguration configuration(UserConfiguration::Access::Write);
    return configuration.SetNumber(VerifiedTlsValueName(host).c_str(), 1);
}

}  // namespace device
