// The per-user setting that names a file of PEM certificates trusted for
// the device's TLS besides the system's trust store: the value
// "TlsTrustFile" (REG_SZ) under the driver's per-user configuration key.
#pragma once

#include <string>

namespace device {

inline constexpr char16_t kConfigurationKey[] = u"Software\\Tarvik Nolbern\\731RX-4 Printer Driver";
inline constexpr char16_t kTlsTrustFileValue[] = u"TlsTrustFile";

// The file's path as UTF-8; empty when the value is missing or not text.
std::string ReadTlsTrustFileSetting();

}  // namespace device
