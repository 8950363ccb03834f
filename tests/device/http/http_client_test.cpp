/*
 * Drives the HTTP client over local connections to a simulator whose answers are given byte by
 * byte, and checks the requests sent, the bodies received and how long a stalled answer may hold
 * the caller. A test sets the answer for the path first, then connects, sends the request and
 * reads the body. Bodies are read either through a response stream, which also tells how the body
 * ended, or as one string. The simulator lives in the fixture, so routes and recorded requests
 * start empty in each test.
 */
#include "device/http/http_client.h"

#include <gtest/gtest.h>

#include <string>

#include "device/http/http_response_stream.h"
#include "hosts/device-sim/device_simulator.h"
#include "tests/device/support/elapsed.h"
#include "tests/device/support/fixed_resolver.h"

namespace {

using device_sim::Reply;
using device_sim::Request;

// Every byte the stream delivers, and how it ended.
struct StreamRead {
    std::string bytes;
    wxStreamError end = wxSTREAM_NO_ERROR;
};

StreamRead ReadAll(wxInputStream& stream) {
    StreamRead result;
    // The buffer is smaller than most of the bodies, so they have to be put together from several
    // reads.
    char buffer[7];
    // The guard ends the loop should a stream go on delivering bytes without end.
    for (int guard = 0; guard < 100000; ++guard) {
        stream.Read(buffer, sizeof buffer);
        // The bytes are kept before the state is looked at, because one read can both deliver the
        // last bytes and meet the end.
        result.bytes.append(buffer, stream.LastRead());
        if (stream.LastRead() == 0 || !stream.IsOk()) break;
    }
    result.end = stream.GetLastError();
    return result;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(simulator_.Start()); }

    void Answer(std::string raw) {
        simulator_.Route("/x", [raw](const Request&) { return Reply::Raw(raw); });
    }

    bool ConnectAndGet(device::HttpClient& client, std::uint64_t ioTimeoutMs = 1000) {
        // The request is sent only once the connection stands, so false can mean that either step
        // failed.
        return client.Connect("127.0.0.1", simulator_.PlainPort(), false, 1000, ioTimeoutMs) && client.Get("/x");
    }

    // The IPv6 listener is needed by the test that connects to ::1.
    device_sim::DeviceSimulator simulator_{device_sim::SimulatorOptions{.ipv6 = true}};
};

// A client that reads its body through a response stream.
class StreamingClient : public device::HttpClient {
public:
    // Call this after a successful Get, when the head has been consumed and the transport stands
    // at the first body byte. The stream works on the client's transport and is stored there, so
    // it is of use only while the client lives.
    StreamRead Body() {
        Transport().bodyStream = std::make_shared<device::HttpResponseStream>(Transport());
        return ReadAll(*Transport().bodyStream);
    }
};

TEST_F(HttpClientTest, TheBodyEndsAtTheAnnouncedLength) {
    // Bytes beyond the announced length are not delivered. Without a length, or with one that is
    // no number, the body runs to the end of the connection. The last case ends its head lines
    // with bare line feeds, which are accepted too.
    struct Case {
        const char* answer;
        const char* body;
    } cases[] = {
        {"HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhelloSURPLUS", "hello"},
        {"HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\nignored", ""},
        {"HTTP/1.0 200 OK\r\n\r\nuntil the end of the connection", "until the end of the connection"},
        {"HTTP/1.0 200 OK\r\nContent-Length: junk\r\n\r\nall of it", "all of it"},
        {"HTTP/1.0 200 OK\nContent-Length: 3\n\nabcdef", "abc"},
    };
    for (const Case& c : cases) {
        Answer(c.answer);
        StreamingClient client;
        ASSERT_TRUE(ConnectAndGet(client)) << c.answer;
        EXPECT_EQ(client.StatusCode(), 200);
        StreamRead read = client.Body();
        EXPECT_EQ(read.bytes, c.body) << c.answer;
        EXPECT_EQ(read.end, wxSTREAM_EOF);
    }
}

TEST_F(HttpClientTest, AHeadWithoutItsBlankLineFails) {
    Answer("HTTP/1.0 200 OK\r\nContent-Length: 4\r\n");
    device::HttpClient client;
    EXPECT_FALSE(ConnectAndGet(client));
    // The status line was read before the head broke off, so the code is set although the request
    // failed. A status of 200 alone is therefore no sign of success.
    EXPECT_EQ(client.StatusCode(), 200);
}

TEST_F(HttpClientTest, ABodyCutShortByTheEndOfTheConnectionEndsEarly) {
    Answer("HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc");
    StreamingClient client;
    ASSERT_TRUE(ConnectAndGet(client));
    StreamRead read = client.Body();
    EXPECT_EQ(read.bytes, "abc");
    // A body cut short ends like a complete one, so only comparing the 3 bytes received with the
    // 10 announced would tell them apart.
    EXPECT_EQ(read.end, wxSTREAM_EOF);
}

TEST_F(HttpClientTest, ABodyThatStopsComingIsAReadErrorAfterTheTimeOut) {
    simulator_.Route(
        "/x", [](const Request&) { return Reply::RawThenHang("HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc"); });
    StreamingClient client;
    ASSERT_TRUE(ConnectAndGet(client, 200));
    device_test::Elapsed elapsed;
    StreamRead read = client.Body();
    EXPECT_EQ(read.bytes, "abc");
    EXPECT_EQ(read.end, wxSTREAM_READ_ERROR);
    // The limit lies well above the time-out of 200 ms but below the fixture's default of 1000, so
    // it shows that the value passed in was used.
    EXPECT_LT(elapsed.Milliseconds(), 700);
}

// One byte every 5 ms: each receive gets its byte long before its own
// time-out, but the whole answer takes longer than the exchange may.
TEST_F(HttpClientTest, AnAnswerThatTricklesInEndsWithTheExchangesTime) {
    // At 5 ms a byte, 400 bytes take about 2 seconds, far more than the time-outs of the two long
    // cases. The short answer has 40 bytes and needs about 200 ms of its 1000.
    const std::string body(400, 'b');
    const struct Case {
        const char* what;
        std::string answer;
        std::uint64_t connectTimeoutMs;
        std::uint64_t ioTimeoutMs;
        bool complete;
    } cases[] = {
        {"a long head", "HTTP/1.0 200 OK\r\nX-Padding: " + std::string(400, 'p') + "\r\n\r\n", 100, 100, false},
        {"a long body", "HTTP/1.0 200 OK\r\nContent-Length: 400\r\n\r\n" + body, 300, 300, false},
        {"a short answer in time", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok", 1000, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        simulator_.Route("/x", [&c](const Request&) { return Reply::Trickled(Reply::Raw(c.answer), 5); });
        device::HttpClient client;
        ASSERT_TRUE(client.Connect("127.0.0.1", simulator_.PlainPort(), false, c.connectTimeoutMs, c.ioTimeoutMs));
        device_test::Elapsed elapsed;
        std::string out;
        EXPECT_EQ(client.GetToString("/x", out), c.complete);
        if (c.complete) {
            EXPECT_EQ(out, "ok");
        } else {
            // Whatever part of the body arrived in time may be in the string, but never the whole.
            EXPECT_LT(out.size(), body.size());
            // One exchange may take about the connect time-out plus twice the other one, and the
            // factor 3 leaves room for a slow machine. For the long head that is 3 * (100 + 200) =
            // 900 ms, while the complete answer would need over 2000.
            EXPECT_LT(elapsed.Milliseconds(), 3 * static_cast<std::int64_t>(c.connectTimeoutMs + 2 * c.ioTimeoutMs));
        }
    }
}

TEST_F(HttpClientTest, GetToStringKeepsEmbeddedNulBytes) {
    using namespace std::string_literals;
    // The s suffix gives the literal its full length; as a plain C string it would end at the
    // first NUL. The body is a, b, NUL, c, d, NUL, e, which makes 7 bytes.
    Answer("HTTP/1.0 200 OK\r\nContent-Length: 7\r\n\r\nab\0cd\0eSURPLUS"s);
    device::HttpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", simulator_.PlainPort(), false, 1000, 1000));
    std::string body;
    ASSERT_TRUE(client.GetToString("/x", body));
    EXPECT_EQ(body, "ab\0cd\0e"s);
}

TEST_F(HttpClientTest, SendsTheHostAndTheHeadersAsSet) {
    Answer("HTTP/1.0 204 No Content\r\n\r\n");
    device::HttpClient client;
    client.SetHeader("x-custom", "first");
    ASSERT_TRUE(client.Connect("127.0.0.1", simulator_.PlainPort(), false, 1000, 1000));
    // Header names are compared without regard to case. The new value replaces the old one, but
    // the first spelling stays, so the request says "x-custom: second". The header set before
    // Connect is kept as well.
    client.SetHeader("X-Custom", "second");
    client.SetHeader("User-Agent", "tester");
    ASSERT_TRUE(client.Get("/x"));
    EXPECT_EQ(client.StatusCode(), 204);
    // The status text keeps the line end of the status line, so a caller that shows it has to trim
    // it.
    EXPECT_EQ(client.StatusText(), "No Content\r\n");
    ASSERT_EQ(simulator_.Requests().size(), 1u);
    // The whole request is compared, so the order counts too: User-Agent goes out before x-custom
    // although it was set later.
    EXPECT_EQ(simulator_.Requests()[0].raw,
              "GET /x HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(simulator_.PlainPort()) +
                  "\r\nUser-Agent: tester\r\nx-custom: second\r\n\r\n");
}

TEST_F(HttpClientTest, BracketsTheHostOfAnIpv6Connection) {
    Answer("HTTP/1.0 200 OK\r\n\r\n");
    device::HttpClient client;
    ASSERT_TRUE(client.Connect("::1", simulator_.PlainPort(), false, 1000, 1000));
    ASSERT_TRUE(client.Get("/x"));
    ASSERT_EQ(simulator_.Requests().size(), 1u);
    EXPECT_TRUE(simulator_.Requests()[0].overIpv6);
    // The brackets keep the colons of the address apart from the one before the port.
    EXPECT_EQ(simulator_.Requests()[0].Header("Host"), "[::1]:" + std::to_string(simulator_.PlainPort()));
}

TEST_F(HttpClientTest, PostsTheBodyWithItsLength) {
    Answer("HTTP/1.0 200 OK\r\n\r\n");
    device::HttpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", simulator_.PlainPort(), false, 1000, 1000));
    // An empty body is refused before anything is sent: the simulator later counts one request,
    // and the same connection still serves the next Post.
    EXPECT_FALSE(client.Post("/x", "", 0));
    const std::string body = "<a>1</a>";
    ASSERT_TRUE(client.Post("/x", body.data(), body.size()));
    ASSERT_EQ(simulator_.Requests().size(), 1u);
    EXPECT_EQ(simulator_.Requests()[0].method, "POST");
    EXPECT_EQ(simulator_.Requests()[0].Header("Content-Length"), "8");
    EXPECT_EQ(simulator_.Requests()[0].body, body);
}

TEST(HttpClientWithoutConnection, RefusesEveryRequest) {
    device::HttpClient client;
    std::string out;
    char buffer[4];
    EXPECT_FALSE(client.Get("/"));
    EXPECT_FALSE(client.Post("/", "x", 1));
    EXPECT_FALSE(client.Read(buffer, sizeof buffer, nullptr));
    EXPECT_FALSE(client.GetToString("/", out));
    // 0 stands for no answer yet, as no request got as far as a status line.
    EXPECT_EQ(client.StatusCode(), 0);
}

TEST(HttpClientHead, AHeadThatNeverComesFailsAfterTheTimeOut) {
    device_sim::DeviceSimulator simulator;
    ASSERT_TRUE(simulator.Start());
    simulator.Route("/x", [](const Request&) { return Reply::Hang(); });
    device::HttpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", simulator.PlainPort(), false, 1000, 200));
    device_test::Elapsed elapsed;
    EXPECT_FALSE(client.Get("/x"));
    // The lower limit shows that the client really waited for its 200 ms, with 10 ms allowed for
    // coarse timers. The upper one stays below the connect time-out of 1000, so that value cannot
    // have been the one applied.
    EXPECT_GE(elapsed.Milliseconds(), 190);
    EXPECT_LT(elapsed.Milliseconds(), 700);
}

}  // namespace
