// The process's command line, made once from its argument list.
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "text/wide_text.h"
#include "winapi/command_line.h"

using namespace winapi;

namespace {

// The arguments as the kernel keeps them, NUL after each.
std::vector<std::string> ProcessArguments() {
    // If the file cannot be opened, no bytes are read and the argument list is empty.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    // Empty arguments survive: a, NUL, NUL, b, NUL gives "a", "" and "b".
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        arguments.push_back(bytes.substr(start, end - start));
        // A last piece without its NUL has been kept by then; substr cuts the oversized count to
        // what is left.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return arguments;
}

// Bytes that are not UTF-8 become U+FFFD.
std::u16string WideArgument(const std::string& argument) {
    if (std::optional<std::u16string> wide = WideFromUtf8(argument)) return *wide;
    std::u16string replaced;
    // The replacement is per byte, not per character, so a stray two-byte sequence becomes two
    // U+FFFD. ASCII bytes are kept.
    for (const char byte : argument) {
        replaced.push_back(static_cast<unsigned char>(byte) < 0x80 ? static_cast<char16_t>(byte) : u'\uFFFD');
    }
    return replaced;
}

bool NeedsQuotes(const std::u16string& argument) {
    // An unquoted empty argument would vanish among the blanks when the line is split again.
    return argument.empty() || argument.find_first_of(u" \t\"") != std::u16string::npos;
}

// The inverse of the split: backslashes before a quote (and before the
// closing quote) are doubled, quotes are escaped.
std::u16string QuotedArgument(const std::u16string& argument) {
    if (!NeedsQuotes(argument)) return argument;
    std::u16string quoted = u"\"";
    std::size_t backslashes = 0;
    for (const char16_t unit : argument) {
        if (unit == u'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes three and the quote: the first two read back as a
        // backslash, the third escapes the quote. Before other characters the run is written
        // unchanged.
        quoted.append(unit == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        quoted.push_back(unit);
    }
    quoted.append(backslashes * 2, u'\\');
    quoted.push_back(u'"');
    return quoted;
}

std::u16string CommandLineOfProcess() {
    const std::vector<std::string> arguments = ProcessArguments();
    std::u16string text;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::u16string argument = WideArgument(arguments[i]);
        if (i == 0) {
            // The program gets plain quotes without escapes, because the splitter reads its
            // backslashes literally.
            const bool blank = argument.find_first_of(u" \t") != std::u16string::npos;
            text = blank ? u"\"" + argument + u"\"" : argument;
        } else {
            text += u" " + QuotedArgument(argument);
        }
    }
    return text;
}

struct CommandLine {
    std::mutex lock;
    std::optional<std::u16string> text;
};

CommandLine& TheCommandLine() {
    // Made at the first call, so it is ready even for callers running during static
    // initialisation.
    static CommandLine commandLine;
    return commandLine;
}

}  // namespace

LPWSTR GetCommandLineW() {
    CommandLine& commandLine = TheCommandLine();
    std::lock_guard lock(commandLine.lock);
    // A text set earlier by SetCommandLineW is kept, and the process's arguments are then not
    // read.
    if (!commandLine.text) commandLine.text = CommandLineOfProcess();
    // The pointer leads into the stored text, so it holds only until SetCommandLineW replaces that
    // text.
    return commandLine.text->data();
}

namespace winapi {

void SetCommandLineW(LPCWSTR text) {
    CommandLine& commandLine = TheCommandLine();
    std::lock_guard lock(commandLine.lock);
    commandLine.text = std::u16string(WideView(text));
}

}  // namespace winapi
