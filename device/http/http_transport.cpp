/*
 * Reads the body length from the shared header map, so it describes the response only after its
 * head was read.
 */
#include "device/http/http_transport.h"

#include "device/http/http_response_stream.h"
#include "settings/util/number_text.h"

namespace device {

std::optional<std::uint64_t> HttpTransport::ContentLength() const {
    auto found = headers.find("Content-Length");
    if (found == headers.end()) return std::nullopt;
    settings::ParsedNumber<std::uint64_t> length = settings::ParseUInt64(found->second);
    // An unreadable value counts as no length at all.
    if (!length.ok) return std::nullopt;
    return length.value;
}

}  // namespace device
