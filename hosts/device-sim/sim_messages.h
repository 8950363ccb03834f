// The requests the simulated device receives and the replies it gives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace device_sim {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string raw;  // every byte received, head and body
    std::string method;
    std::string target;  // as sent: path and query
    std::string path;    // the target without its query
    std::string version;
    HeaderList headers;
    std::string body;
    bool overTls = false;
    bool overIpv6 = false;
    std::uint16_t localPort = 0;

    // The first header of that name, compared without case; empty if none.
    std::string Header(std::string_view name) const;
    // The value of a query parameter; empty if none.
    std::string Query(std::string_view name) const;
};

struct Reply {
    enum class Kind {
        kHttp,   // a status line, the headers, Content-Length unless left out, the body
        kRaw,    // exactly the bytes given
        kClose,  // the connection closes without an answer
        kHang,   // no answer until the client gives up or the device stops
    };

    Kind kind = Kind::kHttp;
    int status = 200;
    std::string reason = "OK";
    HeaderList headers;
    std::string body;
    bool withContentLength = true;
    std::string raw;
    // After its bytes the answer keeps the connection open, as kHang does.
    bool hangAfter = false;
    // When not 0, the bytes go out one at a time, each after this pause,
    // until they are all sent, the client goes away or the device stops.
    int byteIntervalMs = 0;

    static Reply Http(int status, std::string body, std::string contentType = "text/xml; charset=utf-8");
    static Reply Raw(std::string bytes);
    static Reply RawThenHang(std::string bytes);
    // The reply with its bytes sent one at a time (see byteIntervalMs).
    static Reply Trickled(Reply reply, int byteIntervalMs);
    static Reply Close();
    static Reply Hang();

    // The bytes that go out for kHttp and kRaw.
    std::string Bytes() const;
};

using Handler = std::function<Reply(const Request&)>;

// Parses a complete request head ("\r\n" or "\n" line ends) and keeps the
// body bytes that follow it; false when the head is not complete.
bool ParseRequestHead(std::string_view bytes, Request& request, std::size_t& headLength);

}  // namespace device_sim
