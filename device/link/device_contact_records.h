// The contact gate shared by every device link of the process: a host whose
// contact failed is not contacted again for 15 seconds. A successful
// contact, or the start of a new attempt, clears the host's record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace device {

// The quiet time after a failed contact; exactly this long after the
// failure is still refused.
inline constexpr std::int64_t kContactRetryDelayMs = 15000;

// ok removes the host's failure; not ok records the current time as its
// last failure.
void RecordDeviceContact(const std::u16string& host, bool ok);

// False while the host's last failure lies no more than the retry delay back.
bool DeviceContactAllowed(const std::u16string& host);

// The recorded failure time of the host, if any.
std::optional<std::int64_t> LastDeviceFailure(const std::u16string& host);

}  // namespace device
