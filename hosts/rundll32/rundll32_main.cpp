// The system's rundll32.exe as this machine has it: the command line names
// a module and one of its entries ("module,entry rest"); the module is
// loaded and its wide entry (the entry's name with "W") called with the
// rundll32 signature and the rest of the line.
#include <cstdio>
#include <optional>
#include <string>

#include "hosts/program/error_text.h"
#include "hosts/program/program_usage.h"
#include "settings/util/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"
#include "winapi/user.h"

namespace {

constexpr hostprogram::ProgramUsage kUsage{
    "rundll32",
    "usage: rundll32 \"PROGRAM MODULE,ENTRY ARGUMENTS\"\n"
    "       rundll32 --help\n"
    "Takes the whole command line as one argument, as the system hands it over: after the program's\n"
    "own name (quoted or up to the first blank) it loads MODULE and calls its entry ENTRY with \"W\"\n"
    "appended, with the rundll32 signature and the ARGUMENTS.\n"};

int Failed(const std::string& what) {
    std::fprintf(stderr, "rundll32: %s\n", what.c_str());
    return 1;
}

using Rundll32Entry = void (*)(HWND window, HINSTANCE instance, LPWSTR commandLine, int show);

// The entry is kept as UTF-8 because GetProcAddress takes narrow names; the module and the rest
// stay wide for LoadLibraryW and the entry itself.
struct Rundll32Call {
    std::u16string module;
    std::string entry;
    std::u16string rest;
};

// After the program's own name (quoted or up to the first blank).
std::optional<Rundll32Call> ParseCommandLine(const std::u16string& line) {
    std::size_t at = 0;
    if (!line.empty() && line[0] == u'"') {
        // The search starts after the opening quote; a quote that is never closed leaves nothing
        // to parse.
        at = line.find(u'"', 1);
        if (at == std::u16string::npos) return std::nullopt;
        ++at;
    } else {
        at = line.find(u' ');
    }
    // With no blank after the program's name `at` is already npos, and this search then gives npos
    // too, so a lone program name ends here.
    at = line.find_first_not_of(u' ', at);
    if (at == std::u16string::npos) return std::nullopt;
    // The comma is sought past any blanks, so a module path may hold them. For "rundll32 a.dll,Run
    // x y" `at` is 9, the comma 14 and the blank 18: module "a.dll", entry "Run" (18 - 14 - 1 = 3
    // units), rest "x y".
    const std::size_t comma = line.find(u',', at);
    if (comma == std::u16string::npos) return std::nullopt;
    const std::size_t blank = line.find(u' ', comma);
    Rundll32Call call;
    call.module = line.substr(at, comma - at);
    call.entry =
        settings::WideToUtf8Text(line.substr(comma + 1, blank == std::u16string::npos ? blank : blank - comma - 1));
    // Just one blank is dropped; further ones stay part of the arguments.
    if (blank != std::u16string::npos) call.rest = line.substr(blank + 1);
    return call;
}

}  // namespace

int main(int argc, char** argv) {
    if (hostprogram::ProgramUsage::AsksForHelp(argc, argv)) return kUsage.Help();
    if (argc != 2) return kUsage.Misused("the command line comes as one argument");
    std::optional<Rundll32Call> call = ParseCommandLine(settings::Utf8ToWideText(argv[1]));
    // A line such as "rundll32 a.dll," parses with an empty entry, which would otherwise be looked
    // up as plain "W".
    if (!call || call->entry.empty()) {
        return kUsage.Misused(std::string("the command line names no MODULE,ENTRY after the program: ") + argv[1]);
    }
    const std::string moduleName = settings::WideToUtf8Text(call->module);
    HMODULE module = LoadLibraryW(call->module.c_str());
    if (module == nullptr) {
        return Failed("the module " + moduleName + " cannot be loaded: " + hostprogram::ErrorText(GetLastError()));
    }
    const auto entry = reinterpret_cast<Rundll32Entry>(GetProcAddress(module, (call->entry + "W").c_str()));
    if (entry == nullptr) {
        FreeLibrary(module);
        return Failed("the module " + moduleName + " has no entry " + call->entry + "W");
    }
    // The entry gets a writable text, which `call` keeps alive until it returns.
    entry(nullptr, module, call->rest.data(), SW_SHOWDEFAULT);
    // Only now may the module go, since the entry's code lives in it.
    FreeLibrary(module);
    return 0;
}
