// The simulated device as a program: serves the canned device on loopback
// until it receives SIGINT or SIGTERM.
//
//   device-sim [--plain-port N] [--tls-port N] [--ipv6] [--tls]
//              [--certificate FILE]
//
// Prints "plain N tls N" once it listens; --certificate writes the TLS
// certificate (PEM) for the client's trust file.
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "hosts/device-sim/canned_device.h"
#include "hosts/device-sim/device_simulator.h"
#include "hosts/program/number_argument.h"
#include "hosts/program/program_usage.h"

namespace {

constexpr hostprogram::ProgramUsage kUsage{
    "device-sim",
    "usage: device-sim [--plain-port N] [--tls-port N] [--ipv6] [--tls] [--certificate FILE]\n"
    "       device-sim --help\n"
    "Serves the simulated device on loopback (IPv6 with --ipv6) until SIGINT or SIGTERM, on the\n"
    "ports given (0 or none: any free port), and prints \"plain N tls N\" once it listens. --tls\n"
    "answers SOAP over TLS; --certificate writes the TLS certificate (PEM) into FILE.\n"};

constexpr long kLastPort = 65535;

// Two forms to list and fetch, with ids 17 and 5; the account and the authentication type keep
// their defaults.
device_sim::CannedDeviceSettings DemoDevice(bool soapOverTls) {
    device_sim::CannedDeviceSettings settings;
    settings.soapOverTls = soapOverTls;
    settings.forms = {{17, "Invoice", 3, "A4", "600"}, {5, "Letterhead", 1, "A4", "1200"}};
    settings.pageImage = device_sim::SamplePageImage();
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    device_sim::SimulatorOptions options;
    std::string certificateFile;
    bool soapOverTls = false;
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool takesValue = argument == "--plain-port" || argument == "--tls-port" || argument == "--certificate";
        // One check for the three options with a value keeps each `++i` below inside argv: a last
        // argument of "--tls-port" ends here.
        if (takesValue && i + 1 >= argc) return kUsage.Misused(argument + " needs a value");
        if (argument == "--plain-port" || argument == "--tls-port") {
            const std::string value = argv[++i];
            // The range ends at 65535, so the cast to 16 bits below loses nothing.
            const std::optional<long> port = hostprogram::NumberArgument(value, 0, kLastPort);
            if (!port) return kUsage.Misused(argument + " takes a port from 0 to 65535, not \"" + value + "\"");
            (argument == "--plain-port" ? options.plainPort : options.tlsPort) = static_cast<std::uint16_t>(*port);
        } else if (argument == "--certificate") {
            certificateFile = argv[++i];
        } else if (argument == "--ipv6") {
            options.ipv6 = true;
        } else if (argument == "--tls") {
            soapOverTls = true;
        } else {
            return kUsage.Misused("unknown argument " + argument);
        }
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the simulator starts its threads, which inherit this mask. Otherwise a signal
    // could reach one of them and end the process by its default action, instead of staying
    // pending for sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    device_sim::DeviceSimulator simulator(options);
    if (!simulator.Start()) {
        std::fprintf(stderr, "device-sim: cannot listen on the loopback ports\n");
        return 1;
    }
    device_sim::CannedDevice device(simulator, DemoDevice(soapOverTls));
    // The temporary stream is closed at the end of this statement, so writing the file is over
    // before the ports are printed.
    if (!certificateFile.empty()) std::ofstream(certificateFile) << simulator.CertificatePem();
    // Printed after the routes and the certificate are in place, so a program that waits for this
    // line can connect at once. The flush matters when stdout is a pipe: the text would stay in
    // the buffer while main waits.
    std::printf("plain %u tls %u\n", simulator.PlainPort(), simulator.TlsPort());
    std::fflush(stdout);

    int received = 0;
    // The signal is taken here in the main thread and not in a signal handler, so Stop may lock
    // mutexes and join threads.
    sigwait(&stopSignals, &received);
    simulator.Stop();
    return 0;
}
