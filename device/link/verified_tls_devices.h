// The devices whose SOAP interface has answered over verified TLS, kept in
// the user's configuration so that no later request, link or process sends
// them credentials in clear: one number per device, named by the prefix
// and the device address in lower case, 1 once the device has answered.
#pragma once

#include <string>

namespace device {

inline constexpr char16_t kVerifiedTlsValuePrefix[] = u"VerifiedTls:";

// The name of the device's value.
std::u16string VerifiedTlsValueName(const std::u16string& host);

// True once the device at `host` has answered over verified TLS.
bool AnsweredOverVerifiedTls(const std::u16string& host);

// Remembers that it did; false when the configuration cannot be written.
bool RememberVerifiedTlsAnswer(const std::u16string& host);

}  // namespace device
