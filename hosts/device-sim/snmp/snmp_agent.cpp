/*
 * Runs a private snmpd on a loopback UDP port, with its files in a temporary folder. Start writes
 * the folder, then Launch picks a port, starts the process and waits until its log shows that it
 * is up. A port that was taken meanwhile leads to another attempt; other failures end Start with
 * the reason in error_. The pass_persist program named in the configuration serves the fixture and
 * logs requests, which RequestLog reads back. Stop ends the process and deletes the folder, so the
 * log must be read before it.
 */
#include "hosts/device-sim/snmp/snmp_agent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace device_sim {
namespace {

constexpr int kLaunchAttempts = 5;
constexpr auto kReadyWait = std::chrono::seconds(10);
constexpr auto kStopWait = std::chrono::seconds(3);
constexpr auto kPollInterval = std::chrono::milliseconds(10);

// A file that cannot be opened reads as empty, so AwaitServing can poll the log before snmpd has
// created it.
std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

std::string SnmpdProgram() {
    std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    // The sbin folders come after PATH because ordinary users often lack them there; an unset PATH
    // leaves an empty first entry, which the loop skips.
    path += ":/usr/sbin:/sbin:/usr/local/sbin";
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = folder + "/snmpd";
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// A loopback port that was free a moment ago.
std::uint16_t FreeUdpPort(bool ipv6) {
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return 0;
    sockaddr_storage address{};
    socklen_t length = 0;
    if (ipv6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
        in6->sin6_family = AF_INET6;
        in6->sin6_addr = in6addr_loopback;
        length = sizeof *in6;
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&address);
        in4->sin_family = AF_INET;
        in4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof *in4;
    }
    std::uint16_t port = 0;
    // The port is still 0 in the zeroed address, so bind lets the system choose one and
    // getsockname reads it back. On failure the result stays 0.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                          : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    }
    ::close(fd);
    return port;
}

const char* LevelWord(SnmpUserLevel level) {
    switch (level) {
    case SnmpUserLevel::NoAuth: return "noauth";
    case SnmpUserLevel::Auth: return "auth";
    case SnmpUserLevel::Priv: return "priv";
    }
    return "priv";
}

// A Priv user gives a line like: createUser ana MD5 "authpass" DES "privpass"; Auth stops after
// the MD5 part and NoAuth after the name.
std::string CreateUserLine(const SnmpAgentUser& user) {
    std::string line = "createUser " + user.name;
    if (user.level != SnmpUserLevel::NoAuth) line += " MD5 \"" + user.authPassword + "\"";
    if (user.level == SnmpUserLevel::Priv) line += " DES \"" + user.privPassword + "\"";
    return line + "\n";
}

}  // namespace

SnmpAgent::SnmpAgent(SnmpAgentOptions options) : options_(std::move(options)) {}

// Without this an agent that was never stopped would leave its folder behind.
SnmpAgent::~SnmpAgent() { Stop(); }

std::string SnmpAgent::DefaultFixture() { return ReadText(DEVICE_SNMP_DEFAULT_FIXTURE); }

bool SnmpAgent::WriteFolder() {
    // A writable array, since mkdtemp replaces the X's in place with the name it made.
    char pattern[] = "/tmp/snmp-agent-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        error_ = "no temporary folder";
        return false;
    }
    // Set before anything is written, so that Stop can remove the folder even if a later step
    // fails.
    folder_ = pattern;
    std::filesystem::create_directory(folder_ + "/persist");
    const std::string fixture = options_.fixture.empty() ? DefaultFixture() : options_.fixture;
    std::string config;
    // The source address after the community limits it to requests from the loopback interface;
    // IPv6 needs the directive of its own.
    config += (options_.ipv6 ? "rocommunity6 " : "rocommunity ") + options_.community +
              (options_.ipv6 ? " ::1\n" : " 127.0.0.1\n");
    for (const SnmpAgentUser& user : options_.users) {
        // rouser grants read-only access from the given security level up, while createUser
        // supplies the credentials; a user needs both lines.
        config += "rouser " + user.name + " " + LevelWord(user.level) + "\n";
        config += CreateUserLine(user);
    }
    // snmpd starts this command itself; its two arguments are the fixture to serve and the log
    // that RequestLog reads.
    config += "pass_persist .1.3.6.1.4.1.18334 " DEVICE_SNMP_SUBTREE_PROGRAM " " + folder_ + "/fixture.txt " + folder_ +
              "/requests.log\n";
    config += "agentXSocket unix:" + folder_ + "/agentx\n";
    config += "dontLogTCPWrappersConnects yes\n";
    if (!WriteText(folder_ + "/fixture.txt", fixture) || !WriteText(folder_ + "/snmpd.conf", config) ||
        !WriteText(folder_ + "/snmp.conf", "mibs :\n") || !WriteText(folder_ + "/requests.log", "")) {
        error_ = "cannot write the agent's folder";
        return false;
    }
    return true;
}

bool SnmpAgent::Launch() {
    const std::string program = SnmpdProgram();
    if (program.empty()) {
        error_ = "snmpd is not installed";
        return false;
    }
    // Chosen anew for each launch. Another process can take the port before snmpd binds it, which
    // is why Start tries again.
    port_ = FreeUdpPort(options_.ipv6);
    const std::string log = folder_ + "/agent.log";
    // The log of an earlier attempt would otherwise mislead AwaitServing.
    std::filesystem::remove(log);
    if (!snmpd_.Start(SnmpdCommand(program, log))) {
        error_ = "cannot start snmpd";
        return false;
    }
    return AwaitServing(log);
}

// snmpd in the foreground, logging to `log`, with its configuration and
// persistent files in the agent's folder and no MIB files of the system.
hostprocess::ChildCommand SnmpAgent::SnmpdCommand(const std::string& program, const std::string& log) const {
    const std::string address = (options_.ipv6 ? "udp6:[::1]:" : "udp:127.0.0.1:") + std::to_string(port_);
    // "-f" keeps snmpd from forking into the background, so the child that snmpd_ watches and
    // stops is the agent itself.
    return {.program = program,
            .arguments = {"-f", "-Lf", log, "-p", folder_ + "/snmpd.pid", address},
            .setVariables = {"SNMPCONFPATH=" + folder_, "SNMP_PERSISTENT_DIR=" + folder_ + "/persist"},
            .removedVariables = {"MIBS", "MIBDIRS"},
            .streams = hostprocess::ChildStreams::Detached};
}

bool SnmpAgent::AwaitServing(const std::string& log) {
    const auto deadline = std::chrono::steady_clock::now() + kReadyWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadText(log).find("NET-SNMP version") != std::string::npos) return true;
        // This wait also paces the loop. An ended process is reported at once, with its log in
        // error_, where Start looks for the endpoint message.
        if (snmpd_.WaitFor(kPollInterval)) {
            error_ = "snmpd ended: " + ReadText(log);
            return false;
        }
    }
    // The log is read before Stop, which deletes it with the folder.
    error_ = "snmpd did not start: " + ReadText(log);
    Stop();
    return false;
}

bool SnmpAgent::Start() {
    if (snmpd_.Running()) return true;
    if (!WriteFolder()) return false;
    for (int attempt = 0; attempt < kLaunchAttempts; ++attempt) {
        if (Launch()) return true;
        // Only a port that could not be opened is worth another try; a missing program or a bad
        // configuration would fail the same way again.
        if (error_.find("Error opening specified endpoint") == std::string::npos) break;
    }
    return false;
}

void SnmpAgent::Stop() {
    // The process ends first, so that it no longer writes into the folder being removed.
    snmpd_.Stop(kStopWait);
    if (!folder_.empty()) {
        // The error_code overload keeps remove_all from throwing on a file system error, which
        // matters as the destructor runs this too.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        folder_.clear();
    }
}

// Returns the non-empty lines in the order written, such as "getnext OID"; empty when nothing was
// asked yet.
std::vector<std::string> SnmpAgent::RequestLog() const {
    std::vector<std::string> lines;
    std::istringstream log(ReadText(folder_ + "/requests.log"));
    std::string line;
    while (std::getline(log, line)) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace device_sim
