// One call of the device's SOAP interface: the endpoint is discovered
// again, the envelope posted to "Quorbel", the whole answer read as text.
#pragma once

#include <cstdint>
#include <string>

#include "device/link/device_link.h"
#include "device/link/soap_login.h"

namespace device {

// The send and receive time-out of a login.
inline constexpr std::uint64_t kLoginIoTimeoutMs = 20000;

// True when the device was reached and an answer body was read (whatever
// its HTTP status); false, with the answer empty, for a body longer than an
// XML answer may be. A device without description is called over plain HTTP
// on its HTTP port. A login or logout is not sent over plain HTTP, and the
// call fails, once the link has seen a description turn TLS on or the
// device has ever answered over verified TLS, which an answer over TLS
// records in the user's configuration (see verified_tls_devices.h).
bool CallSoap(std::u16string& answer, DeviceLink& link, std::int32_t operation, const SoapLoginArguments& arguments);

}  // namespace device
