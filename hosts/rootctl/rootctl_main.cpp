// rootctl: looks at and edits a machine root, so that its state is never
// opaque. Every command goes through the winapi layer, as the system's own
// code does.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rootctl_commands.h"
#include "rootctl_values.h"
#include "winapi/machine_root.h"

namespace {

constexpr char kUsage[] =
    "usage: rootctl [--root FOLDER] COMMAND ...\n"
    "  path                                    the machine root in use\n"
    "  printers                                printers with port, driver and access\n"
    "  add-driver DRIVER CONFIG-FILE [DATA-FILE]\n"
    "  add-printer PRINTER PORT DRIVER\n"
    "  remove-printer PRINTER\n"
    "  access PRINTER none|use|full            the current user's access\n"
    "  forms\n"
    "  data PRINTER [KEY]                      printer data at and below KEY\n"
    "  get-data PRINTER KEY VALUE\n"
    "  set-data PRINTER KEY VALUE TYPE DATA...\n"
    "  delete-data PRINTER KEY VALUE\n"
    "  reg list HKCU|HKLM[\\KEY]                keys and values at and below KEY\n"
    "  reg get HKCU|HKLM\\KEY VALUE\n"
    "  reg set HKCU|HKLM\\KEY VALUE TYPE DATA...\n"
    "  reg delete-value HKCU|HKLM\\KEY VALUE\n"
    "  reg delete-key HKCU|HKLM\\KEY\n"
    "  tcpip-port PORT HOST raw|lpr [NUMBER] [QUEUE]   a Standard TCP/IP port\n"
    "  wsd-port PORT PNPX-ID                   a WSD port and its device\n"
    "  pnpx-device PNPX-ID [ADDRESS...]        a device Function Discovery reports\n"
    "  system-files                            winspool.drv and the core driver's INF, for Tolvane\n"
    "TYPE is sz, expand_sz, multi_sz (one DATA word per text), dword, qword\n"
    "(decimal or 0x...), binary (hex digits) or none. The printer-data key of\n"
    "GetPrinterDataW is PrinterDriverData.\n";

struct Command {
    const char* name;
    int (*run)(const rootctl::Words&);
};

constexpr Command kCommands[] = {
    {"printers", rootctl::ListPrinters},
    {"add-driver", rootctl::AddDriver},
    {"add-printer", rootctl::AddPrinter},
    {"remove-printer", rootctl::RemovePrinter},
    {"access", rootctl::SetAccess},
    {"forms", rootctl::ListForms},
    {"data", rootctl::ListPrinterData},
    {"get-data", rootctl::GetPrinterData},
    {"set-data", rootctl::SetPrinterData},
    {"delete-data", rootctl::DeletePrinterData},
    {"reg", rootctl::Registry},
    {"tcpip-port", rootctl::SetTcpIpPort},
    {"wsd-port", rootctl::SetWsdPort},
    {"pnpx-device", rootctl::AddPnpxDevice},
    {"system-files", rootctl::PutSystemFiles},
};

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--root") == 0) {
        ::setenv("WINAPI_ROOT", argv[2], 1);
        first = 3;
    }
    if (first >= argc) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string name = argv[first];
    const rootctl::Words words(argv + first + 1, argv + argc);
    if (name == "path") {
        std::printf("%s\n", winapi::MachineRootPath().c_str());
        return winapi::PrepareMachineRoot() ? 0 : 1;
    }
    for (const Command& command : kCommands) {
        if (name == command.name) return command.run(words);
    }
    std::fputs(kUsage, stderr);
    return 2;
}
