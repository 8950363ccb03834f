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
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "canned_device.h"
#include "device_simulator.h"

namespace {

bool ReadPort(const char* text, std::uint16_t& port) {
    char* end = nullptr;
    unsigned long value = std::strtoul(text, &end, 10);
    if (end == text || *end != '\0' || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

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
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--plain-port") == 0 && hasValue && ReadPort(argv[i + 1], options.plainPort)) {
            ++i;
        } else if (std::strcmp(argv[i], "--tls-port") == 0 && hasValue && ReadPort(argv[i + 1], options.tlsPort)) {
            ++i;
        } else if (std::strcmp(argv[i], "--certificate") == 0 && hasValue) {
            certificateFile = argv[++i];
        } else if (std::strcmp(argv[i], "--ipv6") == 0) {
            options.ipv6 = true;
        } else if (std::strcmp(argv[i], "--tls") == 0) {
            soapOverTls = true;
        } else {
            std::fprintf(stderr, "usage: %s [--plain-port N] [--tls-port N] [--ipv6] [--tls] [--certificate FILE]\n",
                         argv[0]);
            return 2;
        }
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    device_sim::DeviceSimulator simulator(options);
    if (!simulator.Start()) {
        std::fprintf(stderr, "device-sim: cannot listen on the loopback ports\n");
        return 1;
    }
    device_sim::CannedDevice device(simulator, DemoDevice(soapOverTls));
    if (!certificateFile.empty()) std::ofstream(certificateFile) << simulator.CertificatePem();
    std::printf("plain %u tls %u\n", simulator.PlainPort(), simulator.TlsPort());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    simulator.Stop();
    return 0;
}
