// One HTTP exchange with the device: the client connects, sets the user
// agent and sends its request as soon as it is constructed; at its end it
// records whether the device answered, which opens or closes the contact
// gate for the host.
#pragma once

#include <cstdint>
#include <string>

#include "device/http/http_client.h"
#include "device/http/http_response_stream.h"
#include "device/link/device_link.h"

namespace device {

class DeviceHttpRequest : public HttpClient {
public:
    struct PlainGet {};

    // GET over TLS to the device's HTTPS port, and when that fails over
    // plain HTTP to its HTTP port. A request that carries credentials is
    // never sent over plain HTTP: it fails instead.
    DeviceHttpRequest(const DeviceLink& link, const std::string& path, bool carriesCredentials);
    // GET over plain HTTP to the device's HTTP port.
    DeviceHttpRequest(PlainGet, const DeviceLink& link, const std::string& path);
    // A SOAP POST of `body` (sent as UTF-8) for `action`.
    DeviceHttpRequest(const DeviceLink& link, const std::string& path, std::uint16_t port, bool useTls,
                      const std::string& action, const std::u16string& body, std::uint64_t ioTimeoutMs);
    // Records the answered flag for the host, then closes the connection.
    ~DeviceHttpRequest() override;

    // Normalises host, path and time-outs and connects.
    bool Open(const std::string& path, std::uint16_t port, bool useTls, std::uint64_t ioTimeoutMs);

    bool Connected() const noexcept { return connected_; }
    // Set by the user of the request once it knows whether the device answered.
    void SetAnswered(bool answered) noexcept { answered_ = answered; }

    // A new body stream over the connection, replacing the one made before;
    // null without a connection.
    HttpResponseStream* ResponseStream();
    // A response header converted from UTF-8; empty when absent.
    std::u16string HeaderText(const std::u16string& name) const;
    void SetHeaderText(const std::u16string& name, const std::u16string& value);

private:
    void Begin(const DeviceLink& link);

    std::u16string host_;  // as the link holds it: the key of the contact records
    std::string path_;     // normalised, as sent
    bool answered_ = false;
    bool connected_ = false;
};

}  // namespace device
