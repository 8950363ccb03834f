/*
 * Sends one SOAP request to the device and reads its answer as text. Each call first asks the
 * device description for port and TLS flag, then decides whether credentials may travel on that
 * connection, and only then builds the envelope and posts it. The link's TLS mark and the record
 * of hosts that answered over TLS outlast the call and can make a later login or logout fail.
 */
#include "device/soap/soap_call.h"

#include "device/link/verified_tls_devices.h"
#include "device/request/device_http_request.h"
#include "device/request/request_target.h"
#include "device/request/response_text.h"
#include "device/request/soap_names.h"
#include "device/soap/device_xml.h"
#include "device/soap/soap_endpoint.h"
#include "device/soap/soap_envelope.h"

namespace device {
namespace {

bool CarriesCredentials(std::int32_t operation) { return operation == kSoapLogin || operation == kSoapLogout; }

// Once a description on this link sent the interface to TLS, or the device
// answered over verified TLS in this process or an earlier one, a plain
// description is taken for a forgery.
bool RefusesPlainCredentials(const DeviceLink& link) { return link.TlsChosen() || AnsweredOverVerifiedTls(link.host); }

std::string Narrow(const std::u16string& ascii) { return std::string(ascii.begin(), ascii.end()); }

}  // namespace

bool CallSoap(std::u16string& answer, DeviceLink& link, std::int32_t operation, const SoapLoginArguments& arguments) {
    answer.clear();
    // Discovery leaves both values untouched when it fails, so these are the ones used then; its
    // result needs no check.
    std::uint16_t port = link.ports.http;
    bool useTls = false;
    DiscoverSoapEndpoint(link, port, useTls);
    // This has to follow discovery, which sets the TLS flag and may mark the link within this same
    // call.
    if (CarriesCredentials(operation) && !useTls && RefusesPlainCredentials(link)) return false;

    std::u16string envelope = BuildSoapEnvelope(operation, arguments);
    std::string action = Narrow(SoapMessageName(operation, false));
    std::uint64_t ioTimeoutMs = operation == kSoapLogin ? kLoginIoTimeoutMs : kDefaultTimeout;
    DeviceHttpRequest request(link, "Quorbel", port, useTls, action, envelope, ioTimeoutMs);
    request.SetAnswered(request.Connected());
    if (!request.Connected()) return false;
    std::u16string contentType = request.HeaderText(u"Content-Type");
    std::u16string charset = request.HeaderText(u"charset");
    HttpResponseStream* stream = request.ResponseStream();
    if (stream == nullptr) return false;
    if (!ReadResponseText(answer, *stream, contentType, charset, kLongestXmlAnswer)) return false;
    // The host is recorded only after the body was read, so a TLS answer that breaks off does not
    // by itself bar later plain logins.
    if (useTls) RememberVerifiedTlsAnswer(link.host);
    return true;
}

}  // namespace device
