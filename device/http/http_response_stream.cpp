/*
 * Delivers the response body from the transport's socket and turns each receive result into a
 * stream state. The length is fixed at construction, so later changes to the header map do not
 * affect it.
 */
#include "device/http/http_response_stream.h"

#include <algorithm>
#include <limits>

namespace device {

HttpResponseStream::HttpResponseStream(HttpTransport& transport)
    : transport_(&transport), contentLength_(transport.ContentLength()) {}

wxFileOffset HttpResponseStream::GetLength() const {
    if (!contentLength_ || *contentLength_ > static_cast<std::uint64_t>(std::numeric_limits<wxFileOffset>::max())) {
        return wxInvalidOffset;
    }
    return static_cast<wxFileOffset>(*contentLength_);
}

size_t HttpResponseStream::OnSysRead(void* buffer, size_t size) {
    // A failed read stays failed: the connection is not asked again.
    if (GetLastError() == wxSTREAM_READ_ERROR) return 0;
    std::uint64_t wanted = size;
    if (contentLength_) {
        if (delivered_ >= *contentLength_) {
            m_lasterror = wxSTREAM_EOF;
            return 0;
        }
        // With 10 bytes announced and 7 delivered, a request for 100 asks for 3.
        wanted = std::min<std::uint64_t>(wanted, *contentLength_ - delivered_);
    }
    std::uint64_t count = 0;
    bool received = transport_->socket != nullptr && transport_->socket->Receive(buffer, wanted, &count);
    count = std::min<std::uint64_t>(count, wanted);
    delivered_ += count;
    if (!received) {
        // Without an announced length the end of the connection ends the body, so a failed receive
        // counts as the end; with one, it is an error.
        m_lasterror = contentLength_ ? wxSTREAM_READ_ERROR : wxSTREAM_EOF;
    } else if (count == 0) {
        m_lasterror = wxSTREAM_EOF;
    } else {
        m_lasterror = wxSTREAM_NO_ERROR;
    }
    return static_cast<size_t>(count);
}

}  // namespace device
