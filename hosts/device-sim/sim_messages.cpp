/*
 * Turns received bytes into a Request and a Reply into the bytes to send; it does no socket work
 * itself. ParseRequestHead finds the end of the head, splits the request line and collects the
 * headers, which Header and Query then search on demand. The static functions of Reply set its
 * kind and fields, and Bytes renders the result. Hanging, closing and trickling are only recorded
 * in the Reply, for the sender to carry out.
 */
#include "hosts/device-sim/sim_messages.h"

#include <algorithm>
#include <cctype>

namespace device_sim {
namespace {

// The size test comes first because std::equal would otherwise read past a shorter b; the casts
// matter because tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Also removes the "\r" that is left when a line ending in "\r\n" is split at "\n".
std::string Trim(std::string_view text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// The end of the head: after the first empty line.
std::size_t HeadEnd(std::string_view bytes) {
    std::size_t crlf = bytes.find("\r\n\r\n");
    std::size_t lf = bytes.find("\n\n");
    std::size_t end = std::string_view::npos;
    if (crlf != std::string_view::npos) end = crlf + 4;
    // The earlier end wins, so an empty line inside the body cannot move it: in "GET
    // /\n\nA\r\n\r\n" the "\n\n" ends at 7 and the "\r\n\r\n" at 12, giving 7.
    if (lf != std::string_view::npos && (end == std::string_view::npos || lf + 2 < end)) end = lf + 2;
    return end;
}

}  // namespace

std::string Request::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

// For the target "/a?x=1&y", "x" gives "1" while "y" gives an empty text, just as an absent name
// does. The first match wins, names compare with case, and values come back as sent, without
// percent-decoding.
std::string Request::Query(std::string_view name) const {
    std::size_t mark = target.find('?');
    if (mark == std::string::npos) return {};
    std::string_view query = std::string_view(target).substr(mark + 1);
    while (!query.empty()) {
        std::size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        std::size_t eq = pair.find('=');
        if (pair.substr(0, eq) == name) return eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return {};
}

Reply Reply::Http(int status, std::string body, std::string contentType) {
    Reply reply;
    reply.status = status;
    // Other status codes get the placeholder "Status"; a caller who needs a certain phrase sets
    // reason afterwards.
    reply.reason = status == 200   ? "OK"
                   : status == 404 ? "Not Found"
                   : status == 500 ? "Internal Server Error"
                                   : "Status";
    // An empty contentType leaves the header out altogether.
    if (!contentType.empty()) reply.headers.emplace_back("Content-Type", std::move(contentType));
    reply.body = std::move(body);
    return reply;
}

Reply Reply::Raw(std::string bytes) {
    Reply reply;
    reply.kind = Kind::kRaw;
    reply.raw = std::move(bytes);
    return reply;
}

Reply Reply::RawThenHang(std::string bytes) {
    Reply reply = Raw(std::move(bytes));
    reply.hangAfter = true;
    return reply;
}

// Takes any reply by value and changes only the pause, so it can wrap the result of the other
// functions, such as Trickled(Http(200, "ab"), 50).
Reply Reply::Trickled(Reply reply, int byteIntervalMs) {
    reply.byteIntervalMs = byteIntervalMs;
    return reply;
}

Reply Reply::Close() {
    Reply reply;
    reply.kind = Kind::kClose;
    return reply;
}

Reply Reply::Hang() {
    Reply reply;
    reply.kind = Kind::kHang;
    return reply;
}

// kRaw bypasses status, headers and body; kClose and kHang give no bytes. Content-Length is
// counted from the body here, so a body changed after Http() still gets the right length.
std::string Reply::Bytes() const {
    if (kind == Kind::kRaw) return raw;
    if (kind != Kind::kHttp) return {};
    std::string bytes = "HTTP/1.0 " + std::to_string(status) + " " + reason + "\r\n";
    for (const auto& [name, value] : headers) bytes += name + ": " + value + "\r\n";
    if (withContentLength) bytes += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    bytes += "\r\n";
    bytes += body;
    return bytes;
}

bool ParseRequestHead(std::string_view bytes, Request& request, std::size_t& headLength) {
    std::size_t end = HeadEnd(bytes);
    if (end == std::string_view::npos) return false;
    // Counts the empty line too, so the body starts at this offset in bytes: 18 for "GET /
    // HTTP/1.0\r\n\r\n".
    headLength = end;
    std::string_view head = bytes.substr(0, end);
    std::size_t lineEnd = head.find('\n');
    std::string requestLine = Trim(head.substr(0, lineEnd));
    std::size_t first = requestLine.find(' ');
    std::size_t second = first == std::string::npos ? std::string::npos : requestLine.find(' ', first + 1);
    request.method = requestLine.substr(0, first);
    // Without a second space, second is npos and the length is still huge, so substr takes the
    // rest of the line: "GET /a" gives the target "/a" and no version.
    if (first != std::string::npos) request.target = requestLine.substr(first + 1, second - first - 1);
    if (second != std::string::npos) request.version = requestLine.substr(second + 1);
    request.path = request.target.substr(0, request.target.find('?'));
    head.remove_prefix(lineEnd + 1);
    while (!head.empty()) {
        std::size_t next = head.find('\n');
        std::string_view line = head.substr(0, next);
        std::size_t colon = line.find(':');
        // Lines without a colon are skipped, among them the empty line that closes the head;
        // repeated headers are kept in order.
        if (colon != std::string_view::npos) {
            request.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        if (next == std::string_view::npos) break;
        head.remove_prefix(next + 1);
    }
    return true;
}

}  // namespace device_sim
