/*
 * Serves routed answers over HTTP, plain and TLS, on the loopback addresses. One thread polls the
 * listeners and starts a thread for each accepted connection, which reads a single request,
 * records it, finds its handler and sends the reply. Routes, recorded requests and the connection
 * count are shared under `dataLock`, the list of connection threads under `threadsLock`. Stop
 * raises `stopping`, joins the accept thread, then the connection threads, and closes the
 * listeners last. Routes can be added before or after Start.
 */
#include "hosts/device-sim/device_simulator.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#include "hosts/device-sim/sim_certificate.h"

namespace device_sim {
namespace {

using Clock = std::chrono::steady_clock;

// The TLS handshake and the reading of the request each get this much time.
constexpr auto kRequestTime = std::chrono::seconds(5);
// Counts the head too. The size is checked before each read, so a request can end up larger by
// less than one read buffer.
constexpr std::size_t kLargestRequest = 4 * 1024 * 1024;
constexpr int kPollSliceMs = 20;

// A send to a client that went away fails instead of raising SIGPIPE.
void BlockBrokenPipeSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    // The mask belongs to the calling thread, so both thread functions call this at their start.
    // Plain sends also pass MSG_NOSIGNAL, but OpenSSL writes to the socket without it.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// Gives the listening socket, or -1, and in `bound` the port it really has: for port 0 the system
// picks a free one.
int ListenOn(int family, std::uint16_t port, std::uint16_t& bound) {
    int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // Lets a fixed port be bound again while connections of an earlier run are still in TIME_WAIT.
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage storage{};
    socklen_t length;
    if (family == AF_INET) {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof *in;
    } else {
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        in6->sin6_addr = in6addr_loopback;
        length = sizeof *in6;
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || ::listen(fd, 64) != 0) {
        ::close(fd);
        return -1;
    }
    // Set back to the full room, because getsockname reads it as the space available and
    // overwrites it with the size used.
    length = sizeof storage;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length);
    bound = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&storage)->sin_port
                                    : reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
    return fd;
}

// Owns nothing: CloseListeners closes `fd`, and each connection thread gets a copy for the flags
// and the port.
struct Listener {
    int fd = -1;
    bool tls = false;
    bool ipv6 = false;
    std::uint16_t port = 0;
};

// One accepted connection, plain or TLS, read and written with short waits
// so that a stopping device is noticed at once.
class Connection {
public:
    // Takes over the socket and the SSL object, which is null on a plain connection. The
    // destructor closes the socket itself, since SSL_free leaves a descriptor given by SSL_set_fd
    // open.
    Connection(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}
    ~Connection() {
        if (ssl_ != nullptr) SSL_free(ssl_);
        ::close(fd_);
    }

    bool WaitReadable(const std::atomic<bool>& stopping, Clock::time_point deadline) const {
        while (!stopping && Clock::now() < deadline) {
            // OpenSSL may still hold decrypted bytes of a record larger than the last read. The
            // socket shows nothing of them, so poll alone would wait in vain.
            if (ssl_ != nullptr && SSL_pending(ssl_) > 0) return true;
            pollfd entry{fd_, POLLIN, 0};
            // A hangup or an error ends the wait as well; the read that follows finds out which it
            // was.
            if (::poll(&entry, 1, kPollSliceMs) > 0) return true;
        }
        return false;
    }

    bool Handshake(const std::atomic<bool>& stopping, Clock::time_point deadline) {
        for (;;) {
            int result = SSL_accept(ssl_);
            if (result == 1) return true;
            int error = SSL_get_error(ssl_, result);
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return false;
            if (!WaitReadable(stopping, deadline)) return false;
        }
    }

    // Bytes read; 0 at the end of the client's data, negative on failure.
    long Read(char* buffer, std::size_t size) {
        if (ssl_ == nullptr) return ::recv(fd_, buffer, size, 0);
        int read = SSL_read(ssl_, buffer, static_cast<int>(size));
        if (read > 0) return read;
        int error = SSL_get_error(ssl_, read);
        // -2 means that no data can be had yet and the caller may read again, unlike -1, which
        // ends the connection.
        if (error == SSL_ERROR_WANT_READ) return -2;
        // Only the client's close_notify counts as the end of its data; a TLS connection cut off
        // without one is a failure.
        return error == SSL_ERROR_ZERO_RETURN ? 0 : -1;
    }

    // False when the client is gone.
    bool Write(std::string_view bytes) {
        std::size_t sent = 0;
        // A send may take only part of the bytes. When 600 of 1000 are taken, the next turn offers
        // the remaining 400.
        while (sent < bytes.size()) {
            long written = ssl_ != nullptr ? SSL_write(ssl_, bytes.data() + sent, static_cast<int>(bytes.size() - sent))
                                           : ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (written <= 0) return false;
            sent += static_cast<std::size_t>(written);
        }
        return true;
    }

    // One byte after each pause, in short sleeps so that a stopping device
    // is noticed at once.
    void WriteSlowly(std::string_view bytes, int byteIntervalMs, const std::atomic<bool>& stopping) {
        for (std::size_t next = 0; next < bytes.size() && !stopping; ++next) {
            // The pause comes before each byte, the first one too, so 10 bytes at 100 ms take
            // about a second.
            const Clock::time_point due = Clock::now() + std::chrono::milliseconds(byteIntervalMs);
            while (!stopping && Clock::now() < due) {
                // The last sleep is cut to what is left of the pause: 50 ms are slept as about 20,
                // 20 and 10.
                std::this_thread::sleep_for(
                    std::min<Clock::duration>(due - Clock::now(), std::chrono::milliseconds(kPollSliceMs)));
            }
            if (stopping || !Write(bytes.substr(next, 1))) return;
        }
    }

    // Holds the connection open, without answering, until the device
    // stops; whatever the client still sends is read and dropped.
    void HoldOpen(const std::atomic<bool>& stopping) {
        char scratch[256];
        bool clientDone = false;
        while (!stopping) {
            // After the client's end, poll would report the socket readable at once each time.
            // `clientDone` turns the loop to plain sleeps so that it does not spin.
            if (clientDone || !WaitReadable(stopping, Clock::now() + std::chrono::milliseconds(kPollSliceMs))) {
                std::this_thread::sleep_for(std::chrono::milliseconds(kPollSliceMs));
                continue;
            }
            long read = Read(scratch, sizeof scratch);
            if (read == 0 || read == -1) clientDone = true;
        }
    }

    // Ends the answer and waits a moment for the client's side to close, so
    // that nothing unread turns the close into a reset.
    void Finish(const std::atomic<bool>& stopping) {
        // SSL_shutdown sends the close_notify, so it must come before the socket's sending side is
        // shut.
        if (ssl_ != nullptr) SSL_shutdown(ssl_);
        ::shutdown(fd_, SHUT_WR);
        char scratch[512];
        // Set once for the whole loop, so a client that keeps sending cannot stretch the wait.
        Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(500);
        while (WaitReadable(stopping, deadline)) {
            long read = Read(scratch, sizeof scratch);
            if (read == 0 || read == -1) break;
        }
    }

private:
    int fd_;
    SSL* ssl_;
};

// Keeps what follows the last '#', without the closing quote: "urn:x#AppReqLogin" gives
// AppReqLogin. The cut at the '#' also removes the opening quote.
std::string SoapAction(const Request& request) {
    std::string action = request.Header("SOAPAction");
    std::size_t hash = action.rfind('#');
    if (hash != std::string::npos) action.erase(0, hash + 1);
    while (!action.empty() && action.back() == '"') action.pop_back();
    return action;
}

// For a SOAP request whose action has no handler; SOAP 1.1 sends its faults with status 500.
Reply UnknownAction() {
    return Reply::Http(500,
                       "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><e:Fault>"
                       "<faultcode>e:Client</faultcode><faultstring>unknown action</faultstring>"
                       "</e:Fault></e:Body></e:Envelope>");
}

}  // namespace

struct DeviceSimulator::State {
    SimulatorOptions options;
    Certificate certificate;
    // Kept over Stop, so a device started again shows the same certificate; the destructor frees
    // it.
    SSL_CTX* tlsContext = nullptr;
    // Changed only while the accept thread is not running, which is why that thread reads it
    // without a lock.
    std::vector<Listener> listeners;
    std::uint16_t plainPort = 0;
    std::uint16_t tlsPort = 0;

    std::atomic<bool> stopping{false};
    std::thread acceptThread;
    // The thread sets `done` as its last act, so an entry with the flag set can be joined with
    // hardly a wait. The flag is shared because entries move inside the vector while the thread
    // keeps its own pointer.
    struct ConnectionThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex threadsLock;
    std::vector<ConnectionThread> connectionThreads;

    mutable std::mutex dataLock;
    std::map<std::string, Handler> routes;
    std::map<std::string, Handler> soapRoutes;
    std::vector<Request> requests;
    // Counts accepted connections, also those that never send a whole request head; ClearRequests
    // leaves it alone.
    std::size_t connections = 0;

    void JoinFinishedConnections();
    bool MakeTlsContext();
    bool Listen(int family, bool tls, std::uint16_t& port);
    void AcceptLoop();
    void Serve(int fd, Listener listener);
    bool ReadRequest(Connection& connection, Request& request);
    Reply Answer(const Request& request);
    void CloseListeners();
};

bool DeviceSimulator::State::MakeTlsContext() {
    certificate = MakeSelfSignedCertificate(options.certificateNames, options.certificateAddresses);
    if (certificate.certificatePem.empty()) return false;
    tlsContext = SSL_CTX_new(TLS_server_method());
    if (tlsContext == nullptr) return false;
    // The memory BIO reads from the PEM string without copying it, so the string must stay
    // unchanged until the BIO is freed.
    BIO* certificateBio =
        BIO_new_mem_buf(certificate.certificatePem.data(), static_cast<int>(certificate.certificatePem.size()));
    X509* x509 = PEM_read_bio_X509(certificateBio, nullptr, nullptr, nullptr);
    BIO_free(certificateBio);
    BIO* keyBio = BIO_new_mem_buf(certificate.privateKeyPem.data(), static_cast<int>(certificate.privateKeyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(keyBio);
    bool ok = x509 != nullptr && key != nullptr && SSL_CTX_use_certificate(tlsContext, x509) == 1 &&
              SSL_CTX_use_PrivateKey(tlsContext, key) == 1;
    // The context holds references of its own, so both objects are released here on success and
    // failure alike; freeing null does nothing.
    X509_free(x509);
    EVP_PKEY_free(key);
    return ok;
}

// `port` goes in as the number wished for and comes back as the one bound, so the IPv6 call can
// ask for the number IPv4 got.
bool DeviceSimulator::State::Listen(int family, bool tls, std::uint16_t& port) {
    std::uint16_t bound = 0;
    int fd = ListenOn(family, port, bound);
    if (fd < 0) return false;
    port = bound;
    listeners.push_back({fd, tls, family == AF_INET6, bound});
    return true;
}

void DeviceSimulator::State::CloseListeners() {
    for (Listener& listener : listeners) ::close(listener.fd);
    listeners.clear();
}

void DeviceSimulator::State::AcceptLoop() {
    BlockBrokenPipeSignal();
    std::vector<pollfd> fds;
    // Built in the order of `listeners`, so that index i below means the same listener in both.
    for (const Listener& listener : listeners) fds.push_back({listener.fd, POLLIN, 0});
    while (!stopping) {
        if (::poll(fds.data(), fds.size(), kPollSliceMs) <= 0) continue;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if ((fds[i].revents & POLLIN) == 0) continue;
            int fd = ::accept4(fds[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            {
                std::lock_guard lock(dataLock);
                ++connections;
            }
            // Joining finished threads at each new connection keeps the list from growing without
            // end. It must happen before the lock below, because it takes the same mutex, which
            // cannot be locked twice by one thread.
            JoinFinishedConnections();
            auto done = std::make_shared<std::atomic<bool>>(false);
            std::lock_guard lock(threadsLock);
            connectionThreads.push_back({std::thread([this, fd, listener = listeners[i], done] {
                                             Serve(fd, listener);
                                             *done = true;
                                         }),
                                         done});
        }
    }
}

void DeviceSimulator::State::JoinFinishedConnections() {
    std::lock_guard lock(threadsLock);
    std::erase_if(connectionThreads, [](ConnectionThread& entry) {
        if (!*entry.done) return false;
        entry.thread.join();
        return true;
    });
}

// Reads the head and as much of the body as Content-Length announces, or
// up to the end of the client's data.
bool DeviceSimulator::State::ReadRequest(Connection& connection, Request& request) {
    Clock::time_point deadline = Clock::now() + kRequestTime;
    std::size_t headLength = 0;
    bool headDone = false;
    std::size_t wanted = 0;
    char buffer[4096];
    while (request.raw.size() < kLargestRequest) {
        // A head of 200 bytes with a Content-Length of 50 is complete at 250 bytes.
        if (headDone && request.raw.size() >= headLength + wanted) break;
        if (!connection.WaitReadable(stopping, deadline)) break;
        long read = connection.Read(buffer, sizeof buffer);
        if (read == -2) continue;
        if (read <= 0) break;
        request.raw.append(buffer, static_cast<std::size_t>(read));
        if (!headDone && ParseRequestHead(request.raw, request, headLength)) {
            headDone = true;
            // Text that is no number gives 0, and reading then ends with the head.
            wanted = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
        }
    }
    // A body cut short by the client, the time or the size limit still counts as a request; only a
    // head that never became complete makes the reading fail.
    if (headDone) request.body = request.raw.substr(headLength);
    return headDone;
}

Reply DeviceSimulator::State::Answer(const Request& request) {
    // The handler is copied under the lock and called after its release. It may therefore add
    // routes or read the recorded requests itself, and a slow one does not hold up other
    // connections.
    Handler handler;
    {
        std::lock_guard lock(dataLock);
        // Only a POST to this path is looked up by its action; any other request needs a route
        // with exactly its path.
        if (request.path == "/Quorbel" && request.method == "POST") {
            auto found = soapRoutes.find(SoapAction(request));
            if (found == soapRoutes.end()) return UnknownAction();
            handler = found->second;
        } else {
            auto found = routes.find(request.path);
            if (found == routes.end()) return Reply::Http(404, "", "text/plain");
            handler = found->second;
        }
    }
    return handler(request);
}

void DeviceSimulator::State::Serve(int fd, Listener listener) {
    BlockBrokenPipeSignal();
    SSL* ssl = nullptr;
    if (listener.tls) {
        ssl = SSL_new(tlsContext);
        SSL_set_fd(ssl, fd);
    }
    // From here on the Connection owns the socket and the SSL object, so each early return below
    // releases both.
    Connection connection(fd, ssl);
    Clock::time_point deadline = Clock::now() + kRequestTime;
    if (listener.tls && !connection.Handshake(stopping, deadline)) {
        ERR_clear_error();
        return;
    }
    Request request;
    request.overTls = listener.tls;
    request.overIpv6 = listener.ipv6;
    request.localPort = listener.port;
    if (!ReadRequest(connection, request)) return;
    {
        std::lock_guard lock(dataLock);
        // Recorded before the handler runs, so that a client which has its answer also finds its
        // request in Requests().
        requests.push_back(request);
    }
    Reply reply = Answer(request);
    // kClose drops the connection without a byte and kHang keeps it open without one. Other kinds
    // send their bytes first and then either hold the connection, with `hangAfter`, or finish it.
    if (reply.kind == Reply::Kind::kClose) return;
    if (reply.kind != Reply::Kind::kHang) {
        const std::string bytes = reply.Bytes();
        if (reply.byteIntervalMs > 0) {
            connection.WriteSlowly(bytes, reply.byteIntervalMs, stopping);
        } else {
            connection.Write(bytes);
        }
    }
    if (reply.kind == Reply::Kind::kHang || reply.hangAfter) {
        connection.HoldOpen(stopping);
    } else {
        connection.Finish(stopping);
    }
    ERR_clear_error();
}

DeviceSimulator::DeviceSimulator(SimulatorOptions options) : state_(std::make_unique<State>()) {
    state_->options = std::move(options);
}

DeviceSimulator::~DeviceSimulator() {
    // The connection threads use the TLS context, so they must be joined before it is freed.
    Stop();
    if (state_->tlsContext != nullptr) SSL_CTX_free(state_->tlsContext);
}

bool DeviceSimulator::Start() {
    State& s = *state_;
    // A Start while the device runs changes nothing and reports success.
    if (s.acceptThread.joinable()) return true;
    if (s.tlsContext == nullptr && !s.MakeTlsContext()) return false;
    // The IPv6 listeners take the port numbers of the IPv4 ones; a number
    // already taken on ::1 means another try.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Each try begins with no listeners and with the ports of the options. For port 0 the
        // system thus picks a new number, while a fixed port that stays taken fails all 20 tries.
        s.CloseListeners();
        std::uint16_t plain = s.options.plainPort;
        std::uint16_t tls = s.options.tlsPort;
        if (!s.Listen(AF_INET, false, plain) || !s.Listen(AF_INET, true, tls)) continue;
        if (s.options.ipv6 && (!s.Listen(AF_INET6, false, plain) || !s.Listen(AF_INET6, true, tls))) continue;
        s.plainPort = plain;
        s.tlsPort = tls;
        // Cleared before the thread starts; after an earlier Stop its loop would otherwise end at
        // once.
        s.stopping = false;
        s.acceptThread = std::thread([&s] { s.AcceptLoop(); });
        return true;
    }
    s.CloseListeners();
    return false;
}

void DeviceSimulator::Stop() {
    State& s = *state_;
    if (!s.acceptThread.joinable()) return;
    s.stopping = true;
    // Joined first, because only this thread adds connection threads; afterwards the list can no
    // longer grow.
    s.acceptThread.join();
    std::vector<State::ConnectionThread> threads;
    {
        std::lock_guard lock(s.threadsLock);
        // Taken out of the shared list so that the joins, which may take a while, run without the
        // lock.
        threads.swap(s.connectionThreads);
    }
    for (State::ConnectionThread& entry : threads) entry.thread.join();
    s.CloseListeners();
}

// Zero until a Start has succeeded; after Stop it keeps the last number.
std::uint16_t DeviceSimulator::PlainPort() const { return state_->plainPort; }
std::uint16_t DeviceSimulator::TlsPort() const { return state_->tlsPort; }
const std::string& DeviceSimulator::CertificatePem() const { return state_->certificate.certificatePem; }

// A second handler for the same path replaces the first. Requests already being answered keep the
// copy they took.
void DeviceSimulator::Route(const std::string& path, Handler handler) {
    std::lock_guard lock(state_->dataLock);
    state_->routes[path] = std::move(handler);
}

void DeviceSimulator::RouteSoap(const std::string& action, Handler handler) {
    std::lock_guard lock(state_->dataLock);
    state_->soapRoutes[action] = std::move(handler);
}

std::vector<Request> DeviceSimulator::Requests() const {
    std::lock_guard lock(state_->dataLock);
    return state_->requests;
}

void DeviceSimulator::ClearRequests() {
    std::lock_guard lock(state_->dataLock);
    state_->requests.clear();
}

std::size_t DeviceSimulator::ConnectionCount() const {
    std::lock_guard lock(state_->dataLock);
    return state_->connections;
}

}  // namespace device_sim
