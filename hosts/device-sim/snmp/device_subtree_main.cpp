// The pass_persist handler of the simulated device's SNMP agent: snmpd
// starts it and asks it, over its standard input and output, for the
// objects of the device's enterprise subtree, which it serves from a
// fixture file. Usage: device-snmp-subtree FIXTURE [REQUEST-LOG]
// With a request log, every get and getnext is appended to it as
// "get OID" or "getnext OID".
#include <fstream>
#include <iostream>
#include <string>

#include "hosts/device-sim/snmp/subtree_fixture.h"
#include "hosts/program/program_usage.h"

namespace {

constexpr hostprogram::ProgramUsage kUsage{
    "device-snmp-subtree",
    "usage: device-snmp-subtree FIXTURE [REQUEST-LOG]\n"
    "       device-snmp-subtree --help\n"
    "The pass_persist handler of the simulated device's SNMP agent: answers snmpd's requests on\n"
    "standard input and output with the objects of the FIXTURE file; with REQUEST-LOG, appends\n"
    "each get and getnext to it.\n"};

void Answer(const device_sim::SubtreeObject* object) {
    if (object == nullptr) {
        std::cout << "NONE\n";
    } else {
        std::cout << device_sim::ArcsText(object->arcs) << '\n' << object->type << '\n' << object->value << '\n';
    }
    std::cout.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    if (argc < 2) return kUsage.Misused("the fixture file is missing");
    if (argc > 3) return kUsage.Misused(std::string("unknown argument ") + argv[3]);
    std::ifstream input(argv[1]);
    device_sim::SubtreeFixture fixture;
    std::size_t badLine = 0;
    if (!input || !fixture.Read(input, badLine)) {
        std::cerr << "device-snmp-subtree: cannot read " << argv[1] << " (line " << badLine << ")\n";
        return 1;
    }
    std::ofstream log;
    if (argc > 2) log.open(argv[2], std::ios::app);
    std::string command;
    while (std::getline(std::cin, command) && !command.empty()) {
        if (command == "PING") {
            std::cout << "PONG" << std::endl;
            continue;
        }
        std::string oid;
        if (!std::getline(std::cin, oid)) break;
        if (log.is_open()) log << command << ' ' << oid << std::endl;
        const auto arcs = device_sim::ParseArcs(oid);
        if (command == "get") {
            Answer(arcs ? fixture.Find(*arcs) : nullptr);
        } else if (command == "getnext") {
            Answer(arcs ? fixture.Next(*arcs) : nullptr);
        } else if (command == "set") {
            std::string value;
            std::getline(std::cin, value);
            std::cout << "not-writable" << std::endl;
        } else {
            std::cout << "NONE" << std::endl;
        }
    }
    return 0;
}
