/*
 * Carries out one HTTP exchange from within the constructor. Each constructor calls Begin to reset
 * the state and set the connect options, then connects, sets the headers and sends, in that order.
 * The caller reads the response afterwards and reports through SetAnswered whether the device
 * answered; the destructor records that result for the host.
 */
#include "device/request/device_http_request.h"

#include "device/link/device_contact_records.h"
#include "device/request/device_user_agent.h"
#include "device/request/request_target.h"
#include "device/request/soap_names.h"
#include "settings/util/wide_text.h"

namespace device {

void DeviceHttpRequest::Begin(const DeviceLink& link) {
    host_ = link.host;
    answered_ = false;
    connected_ = false;
    // The host is recorded as answering for now; the destructor records the final result.
    RecordDeviceContact(host_, true);
    ConnectOptions options;
    options.trustFile = link.tlsTrustFile;
    options.resolver = link.resolver;
    SetConnectOptions(std::move(options));
}

DeviceHttpRequest::DeviceHttpRequest(const DeviceLink& link, const std::string& path, bool carriesCredentials) {
    Begin(link);
    path_ = path;
    // Normalising works on a copy, because host_ must stay as the link holds it to match the
    // contact records: a bracketed host loses its brackets only in the copy.
    std::u16string target = host_;
    std::uint64_t ioTimeoutMs = kDefaultTimeout;
    std::uint64_t connectTimeoutMs = kDefaultTimeout;
    NormalizeRequestTarget(target, path_, ioTimeoutMs, connectTimeoutMs);
    std::string host = settings::WideToUtf8Text(target);
    // The plain HTTP attempt is made only after the HTTPS one has failed, and the credentials test
    // stands before it so that such a request stops there.
    connected_ = Connect(host, link.ports.https, true, connectTimeoutMs, ioTimeoutMs) ||
                 (!carriesCredentials && Connect(host, link.ports.http, false, connectTimeoutMs, ioTimeoutMs));
    SetHeaderText(u"User-Agent", DeviceUserAgent());
    Get(path_);
}

// The empty PlainGet argument only selects this overload. There is no TLS attempt and no fallback.
DeviceHttpRequest::DeviceHttpRequest(PlainGet, const DeviceLink& link, const std::string& path) {
    Begin(link);
    Open(path, link.ports.http, false, kDefaultTimeout);
    SetHeaderText(u"User-Agent", DeviceUserAgent());
    Get(path_);
}

DeviceHttpRequest::DeviceHttpRequest(const DeviceLink& link, const std::string& path, std::uint16_t port, bool useTls,
                                     const std::string& action, const std::u16string& body, std::uint64_t ioTimeoutMs) {
    Begin(link);
    Open(path, port, useTls, ioTimeoutMs);
    SetHeaderText(u"User-Agent", DeviceUserAgent());
    SetHeader("Content-Type", "text/xml; charset=\"utf-8\"");
    // The header value is sent inside double quotes, as SOAP 1.1 expects of the action URI.
    SetHeader("SOAPAction", "\"" + SoapActionPrefix() + action + "\"");
    std::string content = settings::WideToUtf8Text(body);
    Post(path_, content.data(), content.size());
}

// Unless SetAnswered(true) was called, the host is recorded as not answering, even if the
// connection succeeded.
DeviceHttpRequest::~DeviceHttpRequest() { RecordDeviceContact(host_, answered_); }

bool DeviceHttpRequest::Open(const std::string& path, std::uint16_t port, bool useTls, std::uint64_t ioTimeoutMs) {
    path_ = path;
    std::u16string target = host_;
    // Only the connect time-out is fixed to the default here; the caller's send and receive
    // time-out passes through unless it is kDefaultTimeout.
    std::uint64_t connectTimeoutMs = kDefaultTimeout;
    NormalizeRequestTarget(target, path_, ioTimeoutMs, connectTimeoutMs);
    connected_ = Connect(settings::WideToUtf8Text(target), port, useTls, connectTimeoutMs, ioTimeoutMs);
    return connected_;
}

HttpResponseStream* DeviceHttpRequest::ResponseStream() {
    HttpTransport& transport = Transport();
    if (transport.socket == nullptr) return nullptr;
    // The transport owns the stream, so the returned pointer must not be deleted and dangles once
    // a later call replaces the stream.
    transport.bodyStream = std::make_shared<HttpResponseStream>(transport);
    return transport.bodyStream.get();
}

std::u16string DeviceHttpRequest::HeaderText(const std::u16string& name) const {
    std::string value;
    if (!GetHeader(settings::WideToUtf8Text(name), &value)) return {};
    return settings::Utf8ToWideText(value);
}

void DeviceHttpRequest::SetHeaderText(const std::u16string& name, const std::u16string& value) {
    SetHeader(settings::WideToUtf8Text(name), settings::WideToUtf8Text(value));
}

}  // namespace device
