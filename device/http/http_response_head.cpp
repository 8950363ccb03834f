/*
 * Turns the bytes of a response head into a status and a header map. ReadHttpResponseHead drives
 * it: ReadHttpLine cuts the lines, the first goes to ParseHttpStatusLine, and the rest go to one
 * HttpHeaderParser until the blank line. The source is left at the first body byte when the lines
 * end in CR LF or LF.
 */
#include "device/http/http_response_head.h"

#include <cctype>

#include "settings/util/number_text.h"
#include "settings/util/text.h"

namespace device {
namespace {

bool LineComplete(const std::string& line) {
    if (line == "\n") return true;
    return line.size() >= 2 && (line[line.size() - 2] == '\r' || line.back() == '\n');
}

bool BeginsWithHttp(std::string_view line) {
    static constexpr std::string_view kProtocol = "http";
    if (line.size() < kProtocol.size()) return false;
    for (std::size_t i = 0; i < kProtocol.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(line[i])) != kProtocol[i]) return false;
    }
    return true;
}

std::string Trimmed(std::string_view text) {
    std::string value(text);
    settings::TrimWhitespace(value);
    return value;
}

}  // namespace

bool ReadHttpLine(HttpByteSource& source, std::string& line) {
    line.clear();
    line.reserve(1000);
    char byte;
    while (!LineComplete(line)) {
        // Tested after completeness, so a line of exactly the maximum length, its end included,
        // still passes.
        if (line.size() >= kMaxHeaderLineLength) return false;
        ByteRead read = source.Next(byte);
        if (read == ByteRead::kFailed) return false;
        // The end of the data also gives true, perhaps with a partial or empty line; callers must
        // check for the empty one.
        if (read == ByteRead::kEnd) return true;
        if (byte != '\0') line += byte;
    }
    return true;
}

std::optional<HttpStatusLine> ParseHttpStatusLine(std::string_view line) {
    if (!BeginsWithHttp(line)) return std::nullopt;
    // For "HTTP/1.0 200 OK" the blanks are at 8 and 12, so the code is "200". Without the second
    // blank, or with two blanks before the code, the line is refused.
    std::size_t first = line.find(' ', 4);
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t second = line.find(' ', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    std::string code = Trimmed(line.substr(first + 1, second - first - 1));
    HttpStatusLine status;
    if (code.empty() || !settings::ParseInt32(code, status.code)) return std::nullopt;
    status.text = std::string(line.substr(second + 1));
    return status;
}

void HttpHeaderParser::Consume(std::string_view line) {
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
        // No current header means that the line before was dropped, so its continuation is dropped
        // too.
        if (!current_) return;
        auto found = headers_.find(*current_);
        if (found == headers_.end()) {
            current_.reset();
            return;
        }
        found->second += " ";
        found->second += Trimmed(line);
        return;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        current_.reset();
        return;
    }
    std::string name(line.substr(0, colon));
    std::string value = Trimmed(line.substr(colon + 1));
    auto found = headers_.find(name);
    if (found != headers_.end()) {
        // "a" followed by "b" under the same name becomes "a,b"; a continuation line then extends
        // the joined value.
        found->second += ",";
        found->second += value;
    } else {
        headers_.emplace(name, value);
    }
    current_ = std::move(name);
}

bool IsHttpBlankLine(std::string_view line) { return line == "\r\n" || line == "\n"; }

bool ReadHttpResponseHead(HttpByteSource& source, HttpStatusLine& status, HttpHeaderMap& headers) {
    std::string line;
    if (!ReadHttpLine(source, line)) return false;
    std::optional<HttpStatusLine> parsed = ParseHttpStatusLine(line);
    if (!parsed) return false;
    status = std::move(*parsed);
    // Cleared only after a valid status line; until then the map still holds the request's
    // headers.
    headers.clear();
    HttpHeaderParser parser(headers);
    // The extra round leaves room for the blank line after the full 256 header lines.
    for (std::size_t count = 0; count <= kMaxHeaderLines; ++count) {
        // An empty line, without even a line end, means the data stopped before the blank line.
        if (!ReadHttpLine(source, line) || line.empty()) return false;
        if (IsHttpBlankLine(line)) return true;
        parser.Consume(line);
    }
    return false;
}

}  // namespace device
