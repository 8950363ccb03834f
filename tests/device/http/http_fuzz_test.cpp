// Random and truncated responses: the head reader neither crashes nor
// reads past the bytes it was given, and the client survives them over a
// real connection.
#include <gtest/gtest.h>

#include <string>

#include "device/http/http_client.h"
#include "device/http/http_response_head.h"
#include "device/http/http_response_stream.h"
#include "hosts/device-sim/device_simulator.h"
#include "tests/device/support/random_bytes.h"

namespace {

// The zero byte is given with its length, because a plain "\0" literal would end at once and add
// an empty fragment. The other pieces aim at the places where the reader has to decide: line ends,
// colons, blanks before a continued line and numbers that are negative or too large.
const std::vector<std::string_view> kFragments = {
    "HTTP/1.0 ",
    "http/1.1 ",
    "200",
    " OK",
    "404",
    "\r\n",
    "\n",
    "\r",
    "\r\n\r\n",
    ":",
    ": ",
    "\t",
    " ",
    "Content-Length",
    "Content-Length: 5",
    "Content-Type: text/xml",
    "X",
    std::string_view("\0", 1),
    "-1",
    "99999999999999999999",
    "charset",
};

// The Content-Length of 4 matches "body", and X-Folded runs over two lines, so cutting or mutating
// this text also reaches the folding code.
const std::string kValidResponse =
    "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nX-Folded: a\r\n\tb\r\nContent-Length: 4\r\n\r\nbody";

TEST(HttpHeadFuzz, TruncatedHeadsFailUntilTheBlankLineArrives) {
    const std::size_t headLength = kValidResponse.find("body");
    for (std::size_t length = 0; length <= kValidResponse.size(); ++length) {
        device::MemoryByteSource source(std::string_view(kValidResponse).substr(0, length));
        device::HttpStatusLine status;
        device::HttpHeaderMap headers;
        bool complete = device::ReadHttpResponseHead(source, status, headers);
        // The head takes 79 of the 83 bytes, so lengths 0 to 78 must fail and 79 to 83 succeed,
        // however much of the body is there.
        EXPECT_EQ(complete, length >= headLength) << length;
        EXPECT_LE(source.Consumed(), length);
    }
}

TEST(HttpHeadFuzz, RandomHeadsStayWithinTheirBytes) {
    device_test::RandomBytes random(20240611);
    for (int i = 0; i < 20000; ++i) {
        std::string input = i % 2 == 0 ? random.Mix(kFragments, 40) : random.Mutate(kValidResponse);
        device::MemoryByteSource source(input);
        device::HttpStatusLine status;
        device::HttpHeaderMap headers;
        // The result is ignored on purpose, since a random head may parse or fail; just the bounds
        // below count.
        device::ReadHttpResponseHead(source, status, headers);
        ASSERT_LE(source.Consumed(), input.size());
        // Joined values gain one separator per line read.
        std::size_t stored = status.text.size();
        for (const auto& [name, value] : headers) stored += name.size() + value.size();
        ASSERT_LE(stored, 2 * source.Consumed());
    }
}

class BodyClient : public device::HttpClient {
public:
    // Call it after Get has returned true. Each chunk is appended before the state is tested, so
    // the bytes of the read that ends the stream are kept too.
    std::string Body() {
        Transport().bodyStream = std::make_shared<device::HttpResponseStream>(Transport());
        std::string body;
        char buffer[512];
        do {
            Transport().bodyStream->Read(buffer, sizeof buffer);
            body.append(buffer, Transport().bodyStream->LastRead());
        } while (Transport().bodyStream->IsOk());
        return body;
    }
};

TEST(HttpClientFuzz, RandomAnswersOverAConnectionEndCleanly) {
    device_sim::DeviceSimulator simulator;
    ASSERT_TRUE(simulator.Start());
    device_test::RandomBytes random(77);
    for (int i = 0; i < 150; ++i) {
        std::string answer = i % 2 == 0 ? random.Mix(kFragments, 60) : random.Mutate(kValidResponse);
        // The handler copies the answer, because the simulator outlives this turn of the loop and
        // the local string does not.
        simulator.Route("/fuzz", [answer](const device_sim::Request&) { return device_sim::Reply::Raw(answer); });
        BodyClient client;
        ASSERT_TRUE(client.Connect("127.0.0.1", simulator.PlainPort(), false, 1000, 1000));
        if (client.Get("/fuzz")) {
            EXPECT_LE(client.Body().size(), answer.size());
        }
    }
}

}  // namespace
