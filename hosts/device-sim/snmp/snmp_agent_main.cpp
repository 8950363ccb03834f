// The simulated device's SNMP agent as a program: serves the device's
// enterprise subtree on loopback until it receives SIGINT or SIGTERM, to
// the community "public" and to the factory version-3 user "initial" with
// the device family's factory passwords.
//
//   device-snmp-agent [--fixture FILE] [--ipv6]
//
// Prints "snmp N" (the UDP port) once it serves.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "hosts/device-sim/snmp/snmp_agent.h"
#include "hosts/program/program_usage.h"
#include "settings/util/build_settings.h"

namespace {

constexpr hostprogram::ProgramUsage kUsage{
    "device-snmp-agent",
    "usage: device-snmp-agent [--fixture FILE] [--ipv6]\n"
    "       device-snmp-agent --help\n"
    "Serves the simulated device's enterprise subtree (from FILE, else the device's own fixture)\n"
    "over SNMP on loopback (IPv6 with --ipv6) until SIGINT or SIGTERM, and prints \"snmp N\", its\n"
    "UDP port, once it serves.\n"};

}  // namespace

int main(int argc, char** argv) {
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    device_sim::SnmpAgentOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fixture") == 0 && i + 1 == argc) return kUsage.Misused("--fixture needs a file");
        if (std::strcmp(argv[i], "--fixture") == 0) {
            std::ifstream file(argv[++i], std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            options.fixture = text.str();
            if (!file || options.fixture.empty()) {
                std::fprintf(stderr, "device-snmp-agent: cannot read %s\n", argv[i]);
                return 1;
            }
        } else if (std::strcmp(argv[i], "--ipv6") == 0) {
            options.ipv6 = true;
        } else {
            return kUsage.Misused(std::string("unknown argument ") + argv[i]);
        }
    }
    const settings::BuildSettings& build = settings::GetBuildSettings();
    options.users = {
        {"initial", build.snmpDefaultAuthPassword, build.snmpDefaultPrivPassword, device_sim::SnmpUserLevel::Priv}};

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    device_sim::SnmpAgent agent(options);
    if (!agent.Start()) {
        std::fprintf(stderr, "device-snmp-agent: %s\n", agent.Error().c_str());
        return 1;
    }
    std::printf("snmp %u\n", static_cast<unsigned>(agent.Port()));
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    agent.Stop();
    return 0;
}
