/*
 * Rewrites a request's host, path and time-outs in place, so callers pass copies of whatever they
 * must keep.
 */
#include "device/request/request_target.h"

namespace device {

void NormalizeRequestTarget(std::u16string& host, std::string& path, std::uint64_t& ioTimeoutMs,
                            std::uint64_t& connectTimeoutMs) {
    // "[::1]" becomes "::1", while "[]" stays as it is.
    if (host.size() > 2 && host.front() == u'[' && host.back() == u']') host = host.substr(1, host.size() - 2);
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    if (connectTimeoutMs == kDefaultTimeout) connectTimeoutMs = kDefaultConnectTimeoutMs;
    if (ioTimeoutMs == kDefaultTimeout) ioTimeoutMs = kDefaultIoTimeoutMs;
}

}  // namespace device
