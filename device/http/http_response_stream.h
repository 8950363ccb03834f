// The body of a response as a toolkit input stream. It ends after the
// announced Content-Length (a read never goes past it, so bytes a device
// sends beyond it are not delivered) or, without one, at the end of the
// connection.
#pragma once

#include <wx/stream.h>

#include <cstdint>
#include <optional>

#include "device/http/http_transport.h"

namespace device {

class HttpResponseStream final : public wxInputStream {
public:
    // Made after the response head was read; takes the length from it.
    explicit HttpResponseStream(HttpTransport& transport);

    bool IsOk() const override { return GetLastError() == wxSTREAM_NO_ERROR; }
    wxFileOffset GetLength() const override;

    std::uint64_t Delivered() const noexcept { return delivered_; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override;

private:
    HttpTransport* transport_;
    std::optional<std::uint64_t> contentLength_;
    std::uint64_t delivered_ = 0;
};

}  // namespace device
