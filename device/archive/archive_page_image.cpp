// The page images of stored jobs, decoded through the toolkit's image
// handlers (which the application registers at start-up).
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <memory>
#include <new>

#include "device/archive/archive_paths.h"
#include "device/link/device_link.h"
#include "device/request/device_http_request.h"
#include "settings/util/number_text.h"

namespace device {
namespace {

// The cap is 128 MiB and is checked against the announced length before the buffer is allocated.
constexpr std::int64_t kLargestPageImage = 134217728;

// Tries the types in order and stops at the first that loads. An image that loads with a zero
// width or height ends the search with false, without a try at the later types.
bool Decode(const unsigned char* bytes, std::size_t length, wxImage& image) {
    static constexpr wxBitmapType kTypes[] = {wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_ANY, wxBITMAP_TYPE_PNG,
                                              wxBITMAP_TYPE_JPEG};
    wxLogNull quiet;
    for (wxBitmapType type : kTypes) {
        try {
            // Each try gets a new stream, because a handler that rejected the bytes may have moved
            // the read position.
            wxMemoryInputStream stream(bytes, length);
            if (image.LoadFile(stream, type, 0) && image.IsOk()) return image.GetWidth() != 0 && image.GetHeight() != 0;
        } catch (...) {
            image.Destroy();
        }
    }
    return false;
}

}  // namespace

bool DeviceLink::FetchImage(wxImage* image, const std::string& path) {
    if (!MayContact()) return false;
    DeviceHttpRequest request(*this, path, false);
    HttpResponseStream* stream = request.Connected() ? request.ResponseStream() : nullptr;
    // Set from the response alone, before the length and decoding checks, so an unusable image
    // does not count as a device that failed to answer.
    request.SetAnswered(stream != nullptr);
    if (stream == nullptr) return false;

    settings::ParsedNumber<std::int64_t> length = settings::ParseInt64(request.GetHeaderValue("Content-Length"));
    // The buffer is sized from the announced length, so an answer without a usable one is refused.
    if (!length.ok || length.value < 1 || length.value > kLargestPageImage) return false;
    std::size_t size = static_cast<std::size_t>(length.value);
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[size]);
    if (bytes == nullptr) return false;
    std::size_t read = 0;
    while (read < size && !stream->Eof()) {
        stream->Read(bytes.get() + read, size - read);
        // A read that brings nothing must end the loop, or a stream that does not report its end
        // would keep it spinning.
        if (stream->LastRead() == 0) break;
        read += stream->LastRead();
    }
    // A body cut short by a broken connection or a time-out is not decoded.
    if (read < size) return false;
    return Decode(bytes.get(), size, *image);
}

bool DeviceLink::GetArchivePageBitmap(std::uint32_t jobId, std::uint32_t pageNumber, bool small, wxImage* image) {
    if (image == nullptr || pageNumber == 0 || !CheckReachable()) return false;
    return FetchImage(image, ArchivePageImagePath(jobId, pageNumber, small));
}

}  // namespace device
