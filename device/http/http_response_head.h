// Reading the head of an HTTP response: the status line and the header
// lines up to the empty line that ends the block. Lines are read a byte at
// a time; NUL bytes are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/http/http_byte_source.h"
#include "device/http/http_header_map.h"

namespace device {

// A status or header line longer than this, or more header lines than
// kMaxHeaderLines, fails the response.
inline constexpr std::size_t kMaxHeaderLineLength = 8192;
inline constexpr std::size_t kMaxHeaderLines = 256;

// One line, its line end included: it ends after a LF, after the byte that
// follows a CR, as the lone "\n" of an empty line, or at the end of the
// data (possibly empty). False when a read fails or the line is too long.
bool ReadHttpLine(HttpByteSource& source, std::string& line);

struct HttpStatusLine {
    std::int32_t code = 0;
    std::string text;  // the rest of the line after the code, line end included
};

// "HTTP" in any case, a blank, the code, a blank; nothing for any other line.
std::optional<HttpStatusLine> ParseHttpStatusLine(std::string_view line);

// Folds header lines into the map: repeated names join their values with
// ",", lines that begin with a blank or a tab continue the current header.
class HttpHeaderParser {
public:
    explicit HttpHeaderParser(HttpHeaderMap& headers) : headers_(headers) {}
    void Consume(std::string_view line);

private:
    HttpHeaderMap& headers_;
    std::optional<std::string> current_;
};

// "\r\n", or a lone "\n".
bool IsHttpBlankLine(std::string_view line);

// The status line and the headers up to the blank line; false (the status
// left as read) when the head is malformed or ends early.
bool ReadHttpResponseHead(HttpByteSource& source, HttpStatusLine& status, HttpHeaderMap& headers);

}  // namespace device
