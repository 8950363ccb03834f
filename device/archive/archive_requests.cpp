// The archive list and the delete of a stored job.
#include <algorithm>
#include <optional>
#include <utility>

#include "device/archive/archive_list.h"
#include "device/archive/archive_paths.h"
#include "device/link/device_link.h"
#include "device/request/device_http_request.h"
#include "device/request/response_text.h"

namespace device {
namespace {

// The password arrives as the upper-case hexadecimal text of its cipher;
// anything else does not go into a URL.
bool IsHexText(const std::u16string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
    });
}

// An error answer's body is the device's message, not the list.
bool IsSuccessStatus(std::int32_t status) { return status >= 200 && status <= 299; }

}  // namespace

bool DeviceLink::FetchArchiveListText(std::u16string& text) {
    if (!MayContact()) return false;
    DeviceHttpRequest request(*this, kArchiveListPath, false);
    HttpResponseStream* stream = request.Connected() ? request.ResponseStream() : nullptr;
    request.SetAnswered(stream != nullptr);
    if (stream == nullptr || !IsSuccessStatus(request.StatusCode())) return false;
    return ReadResponseText(text, *stream, request.HeaderText(u"Content-Type"), request.HeaderText(u"charset"),
                            kLongestArchiveList);
}

bool DeviceLink::QueryArchiveJobs(std::vector<FormRecord>* list) {
    if (list == nullptr || !CheckReachable()) return false;
    std::u16string text;
    if (!FetchArchiveListText(text)) return false;
    std::optional<std::vector<FormRecord>> records = ReadArchiveList(text);
    if (!records) return false;
    *list = std::move(*records);
    return true;
}

bool DeviceLink::FetchAndDiscard(const std::string& path, bool carriesCredentials) {
    if (!MayContact()) return false;
    DeviceHttpRequest request(*this, path, carriesCredentials);
    request.SetAnswered(request.Connected());
    return request.ResponseStream() != nullptr;
}

void DeviceLink::DeleteArchiveJob(std::uint32_t jobId, const std::u16string& encipheredPassword) {
    if (!IsHexText(encipheredPassword) || !CheckReachable()) return;
    std::string password(encipheredPassword.begin(), encipheredPassword.end());
    FetchAndDiscard(ArchiveDeletePath(jobId, password), true);
}

}  // namespace device
