/*
 * Feeds fixed byte strings to the status line parser and the response head reader and compares
 * what comes out. Parse runs the reader over a memory source and returns the result, the status,
 * the headers and the number of bytes consumed, so one call can be checked from several sides. The
 * cases cover folding, bare line feeds, zero bytes, a missing end and the size limits.
 */
#include "device/http/http_response_head.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using device::HttpHeaderMap;
using device::HttpStatusLine;
using device::MemoryByteSource;

struct Parsed {
    bool complete = false;
    HttpStatusLine status;
    HttpHeaderMap headers;
    std::size_t consumed = 0;
};

// The reader fills status and headers in place, so they show what was read before a failure as
// well; look at complete before relying on them.
Parsed Parse(std::string_view bytes) {
    Parsed parsed;
    MemoryByteSource source(bytes);
    parsed.complete = device::ReadHttpResponseHead(source, parsed.status, parsed.headers);
    parsed.consumed = source.Consumed();
    return parsed;
}

// The code is what stands between the first and the second blank, and the text is the rest of the
// line with its line end. A line with a single blank, such as "HTTP/1.0 200", is therefore
// refused.
TEST(HttpStatusLine, NeedsTheProtocolACodeAndTwoBlanks) {
    struct Case {
        const char* line;
        bool parses;
        std::int32_t code;
        const char* text;
    } cases[] = {
        {"HTTP/1.0 200 OK\r\n", true, 200, "OK\r\n"}, {"http/1.1 404 Not Found\r\n", true, 404, "Not Found\r\n"},
        {"HTTP/1.0  500 x\r\n", false, 0, ""},  // the code between the blanks is empty
        {"HTTP/1.0 200\r\n", false, 0, ""},           {"HTTP/1.0 abc OK\r\n", false, 0, ""},
        {"HTX/1.0 200 OK\r\n", false, 0, ""},         {"HTTP", false, 0, ""},
    };
    for (const Case& c : cases) {
        auto status = device::ParseHttpStatusLine(c.line);
        ASSERT_EQ(status.has_value(), c.parses) << c.line;
        // A refused line has no value to look into, so the code and text columns of those rows are
        // placeholders.
        if (!status) continue;
        EXPECT_EQ(status->code, c.code);
        EXPECT_EQ(status->text, c.text);
    }
}

TEST(HttpResponseHead, FoldsRepeatedAndContinuedHeaders) {
    const std::string response =
        "HTTP/1.0 200 OK\r\n"
        "Set-Thing: one\r\n"
        "set-thing:  two \r\n"
        "X-Long: first\r\n"
        "\t  second part \r\n"
        " third\r\n"
        "no colon here\r\n"
        " orphan continuation\r\n"
        ":leading colon\r\n"
        "\r\n"
        "body";
    Parsed parsed = Parse(response);
    ASSERT_TRUE(parsed.complete);
    EXPECT_EQ(parsed.status.code, 200);
    // Two names remain. The line without a colon and the one with nothing before its colon give no
    // header, and the continuation after the former is dropped instead of being added to X-Long.
    ASSERT_EQ(parsed.headers.size(), 2u);
    // A repeated name keeps the spelling it first came with.
    EXPECT_EQ(parsed.headers.begin()->first, "Set-Thing");
    EXPECT_EQ(parsed.headers.at("SET-THING"), "one,two");
    EXPECT_EQ(parsed.headers.at("x-long"), "first second part third");
    // Reading stops right behind the blank line, which leaves the body in the source for whoever
    // reads next.
    EXPECT_EQ(parsed.consumed, response.find("body"));
}

TEST(HttpResponseHead, AcceptsBareLineFeedsAndStopsAtTheBlankLine) {
    Parsed parsed = Parse("HTTP/1.0 200 OK\nContent-Length: 4\nServer: sim\n\nbody");
    ASSERT_TRUE(parsed.complete);
    EXPECT_EQ(parsed.headers.at("Content-Length"), "4");
    EXPECT_EQ(parsed.headers.at("Server"), "sim");
    EXPECT_EQ(parsed.consumed, std::string_view("HTTP/1.0 200 OK\nContent-Length: 4\nServer: sim\n\n").size());
}

TEST(HttpResponseHead, FailsWhenTheBlockDoesNotEnd) {
    Parsed parsed = Parse("HTTP/1.0 302 Found\r\nLocation: /x\r\n");
    EXPECT_FALSE(parsed.complete);
    // The status is already set although the head as a whole failed.
    EXPECT_EQ(parsed.status.code, 302);
    EXPECT_FALSE(Parse("").complete);
    EXPECT_EQ(Parse("garbage\r\n\r\n").status.code, 0);
}

TEST(HttpResponseHead, DropsNulBytesInLines) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded zeros, where a plain literal would end at the first one. A
    // digit right after \0 would be taken into the escape, so mind that when changing the text.
    Parsed parsed = Parse("HTTP/1.0 200 OK\r\nX-A\0\0: v\0alue\r\n\r\n"s);
    ASSERT_TRUE(parsed.complete);
    EXPECT_EQ(parsed.headers.at("X-A"), "value");
}

TEST(HttpResponseHead, RefusesOverlongLinesAndTooManyHeaders) {
    std::string longLine = "HTTP/1.0 200 OK\r\nX: " + std::string(device::kMaxHeaderLineLength, 'a') + "\r\n\r\n";
    EXPECT_FALSE(Parse(longLine).complete);
    std::string many = "HTTP/1.0 200 OK\r\n";
    // This loop builds one header more than the limit and the next one builds one less: a limit of
    // 4 would give 5 and 3. A count equal to the limit is not tried.
    for (std::size_t i = 0; i <= device::kMaxHeaderLines; ++i) many += "X-" + std::to_string(i) + ": v\r\n";
    EXPECT_FALSE(Parse(many + "\r\n").complete);
    std::string enough = "HTTP/1.0 200 OK\r\n";
    for (std::size_t i = 0; i + 1 < device::kMaxHeaderLines; ++i) enough += "X-" + std::to_string(i) + ": v\r\n";
    EXPECT_TRUE(Parse(enough + "\r\n").complete);
}

}  // namespace
