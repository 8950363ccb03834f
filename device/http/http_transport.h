// The state behind one HTTP client: its connection, the header map, the
// last status and the body stream handed out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "device/http/http_header_map.h"
#include "device/net/dw_socket.h"

namespace device {

class HttpResponseStream;

struct HttpTransport {
    SharedSocket socket;
    HttpHeaderMap headers;
    std::int32_t statusCode = 0;
    std::string statusText;
    std::shared_ptr<HttpResponseStream> bodyStream;

    // The body length the response announces; nothing when it announces none.
    std::optional<std::uint64_t> ContentLength() const;
};

}  // namespace device
