// rootctl: looks at and edits a machine root, so that its state is never
// opaque. Every command goes through the winapi layer, as the system's own
// code does.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hosts/program/machine_root_presence.h"
#include "hosts/program/program_usage.h"
#include "hosts/rootctl/rootctl_commands.h"
#include "hosts/rootctl/rootctl_values.h"
#include "winapi/machine_root.h"

namespace {

// Kept by hand beside kCommands: a new row there needs a line here, and the closing sentences
// about which commands make the machine root must agree with the RootUse column.
constexpr char kUsageText[] =
    "usage: rootctl [--root FOLDER] COMMAND ...\n"
    "       rootctl --help\n"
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
    "GetPrinterDataW is PrinterDriverData. The commands that add a driver, a\n"
    "printer, a port, a device, a registry value or the system files make the\n"
    "machine root when it is missing; the others need it to be there.\n";

// Serves the help text and misuse messages, and supplies the program name that main hands to the
// machine root check.
constexpr hostprogram::ProgramUsage kUsage{"rootctl", kUsageText};

// Whether a command may lay out a missing machine root: those that install
// something may, those that look at or change what a root holds may not.
enum class RootUse { MustBeThere, MadeWhenMissing };

// The machine root in use.
int ShowPath(const rootctl::Words& words) {
    // The path row is MustBeThere, so the path is printed only once main has found the root in
    // place.
    if (!words.empty()) return rootctl::Usage("path");
    std::printf("%s\n", winapi::MachineRootPath().c_str());
    return 0;
}

// A row with an action matches only when the command's first word is that
// action; the first row that matches runs.
struct Command {
    // Compared exactly and by case with the command word.
    const char* name;
    // Null matches whatever words follow, including none at all.
    const char* action;
    // Receives the words after the command name with the action still in front, so for "reg set
    // ..." Registry sees "set" as words[0] and picks the action again itself.
    int (*run)(const rootctl::Words&);
    // Read by main before run is called; the command itself is not told which use applies.
    RootUse root;
};

// Order matters where a name repeats: the "reg" row for "set" has to stand before the "reg" row
// without an action. "reg set ..." then takes the first and may make the root, while "reg list
// ..." or a bare "reg" falls through to the second. Swapped, the second row would catch "reg set"
// too and refuse it on a missing root.
constexpr Command kCommands[] = {
    {"path", nullptr, ShowPath, RootUse::MustBeThere},
    {"printers", nullptr, rootctl::ListPrinters, RootUse::MustBeThere},
    {"add-driver", nullptr, rootctl::AddDriver, RootUse::MadeWhenMissing},
    {"add-printer", nullptr, rootctl::AddPrinter, RootUse::MadeWhenMissing},
    {"remove-printer", nullptr, rootctl::RemovePrinter, RootUse::MustBeThere},
    {"access", nullptr, rootctl::SetAccess, RootUse::MustBeThere},
    {"forms", nullptr, rootctl::ListForms, RootUse::MustBeThere},
    {"data", nullptr, rootctl::ListPrinterData, RootUse::MustBeThere},
    {"get-data", nullptr, rootctl::GetPrinterData, RootUse::MustBeThere},
    {"set-data", nullptr, rootctl::SetPrinterData, RootUse::MustBeThere},
    {"delete-data", nullptr, rootctl::DeletePrinterData, RootUse::MustBeThere},
    {"reg", "set", rootctl::Registry, RootUse::MadeWhenMissing},
    {"reg", nullptr, rootctl::Registry, RootUse::MustBeThere},
    {"tcpip-port", nullptr, rootctl::SetTcpIpPort, RootUse::MadeWhenMissing},
    {"wsd-port", nullptr, rootctl::SetWsdPort, RootUse::MadeWhenMissing},
    {"pnpx-device", nullptr, rootctl::AddPnpxDevice, RootUse::MadeWhenMissing},
    {"system-files", nullptr, rootctl::PutSystemFiles, RootUse::MadeWhenMissing},
};

// The result points into kCommands, so it stays valid for the whole run; null means that no row
// fits the name.
const Command* CommandFor(const std::string& name, const rootctl::Words& words) {
    for (const Command& command : kCommands) {
        if (name != command.name) continue;
        // The test for empty words comes before words[0] is read, since a command may be given
        // without any.
        if (command.action == nullptr || (!words.empty() && words[0] == command.action)) return &command;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Asked before the arguments are taken apart, so help needs neither a command nor a machine
    // root.
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    // Index in argv of the command word: 1 without --root, 3 with it.
    int first = 1;
    // Recognised only as the very first argument; further on, "--root" is an ordinary word handed
    // to the command.
    if (argc > 1 && std::strcmp(argv[1], "--root") == 0) {
        if (argc == 2) return kUsage.Misused("--root needs a folder");
        ::setenv("WINAPI_ROOT", argv[2], 1);
        // The variable is set, replacing an inherited value, before the root check and the command
        // run. In "rootctl --root DIR printers" the option takes argv[1] and argv[2], which leaves
        // the command at argv[3].
        first = 3;
    }
    // Catches both a bare "rootctl" (argc 1, first 1) and "rootctl --root DIR" with nothing after
    // it (argc 3, first 3).
    if (first >= argc) return kUsage.Misused("the command is missing");
    const std::string name = argv[first];
    // When the command is the last argument both ends of this range are equal and words is empty.
    const rootctl::Words words(argv + first + 1, argv + argc);
    const Command* command = CommandFor(name, words);
    if (command == nullptr) return kUsage.Misused("unknown command " + name);
    // Commands that may make the root skip this check; the others stop here with exit code 1
    // before touching anything.
    if (command->root == RootUse::MustBeThere && !hostprogram::MachineRootIsThere(kUsage.Program())) return 1;
    return command->run(words);
}
