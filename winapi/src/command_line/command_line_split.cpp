// Splitting a command line into its arguments.
#include <cstring>
#include <string>
#include <vector>

#include "last_error_result.h"
#include "winapi/command_line.h"
#include "winapi/crypt.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"

using namespace winapi;

namespace {

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

// The program: enclosed in double quotes, or up to the first blank.
std::u16string ProgramArgument(const char16_t*& at) {
    // Backslashes have no special meaning here, so "C:\a b\" ends at its second quote and keeps
    // the last backslash. The position is left just past the closing quote.
    std::u16string program;
    if (*at == u'"') {
        for (++at; *at != u'\0' && *at != u'"'; ++at) program.push_back(*at);
        if (*at == u'"') ++at;
        return program;
    }
    for (; *at != u'\0' && !IsBlank(*at); ++at) program.push_back(*at);
    return program;
}

// One argument after the program; `at` stands on its first character.
std::u16string NextArgument(const char16_t*& at) {
    std::u16string argument;
    bool enclosed = false;
    // Blanks end the argument only outside quotes; an unclosed quote runs to the end of the text.
    while (*at != u'\0' && (enclosed || !IsBlank(*at))) {
        std::size_t backslashes = 0;
        while (at[backslashes] == u'\\') ++backslashes;
        // Backslashes not followed by a quote are literal and copied as a run. With none, the one
        // current character is copied, so the loop always advances.
        if (at[backslashes] != u'"') {
            argument.append(backslashes > 0 ? backslashes : 1, *at);
            at += backslashes > 0 ? backslashes : 1;
            continue;
        }
        // Before a quote, each pair gives one backslash: three and a quote give one backslash and
        // a literal quote, two and a quote give one backslash and an opening or closing quote.
        argument.append(backslashes / 2, u'\\');
        at += backslashes;
        if (backslashes % 2 == 1) {
            argument.push_back(u'"');
        } else if (enclosed && at[1] == u'"') {
            // A doubled quote inside quotes is one literal quote and the quotes stay open: "a""b"
            // gives a"b.
            argument.push_back(u'"');
            ++at;
        } else {
            enclosed = !enclosed;
        }
        ++at;
    }
    return argument;
}

std::vector<std::u16string> SplitArguments(const char16_t* text) {
    // The program is present even when empty: a text starting with a blank yields an empty first
    // argument.
    std::vector<std::u16string> arguments{ProgramArgument(text)};
    for (;;) {
        while (IsBlank(*text)) ++text;
        // Testing after the blanks are skipped keeps trailing blanks from adding an empty
        // argument.
        if (*text == u'\0') return arguments;
        arguments.push_back(NextArgument(text));
    }
}

std::u16string ProgramPath() {
    std::u16string path(4096, u'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means the path was cut off; that case gives an empty path,
    // like a failure.
    path.resize(length < path.size() ? length : 0);
    return path;
}

// The pointers (and a null one) first, then the terminated texts.
LPWSTR* PackArguments(const std::vector<std::u16string>& arguments) {
    // One block holds everything, so a single LocalFree releases it. For "a" and "bc" it has three
    // pointers and five text units.
    const std::size_t pointerBytes = (arguments.size() + 1) * sizeof(LPWSTR);
    std::size_t textUnits = 0;
    for (const std::u16string& argument : arguments) textUnits += argument.size() + 1;
    auto* block = static_cast<LPWSTR*>(LocalAlloc(LMEM_ZEROINIT, pointerBytes + textUnits * sizeof(char16_t)));
    if (block == nullptr) return nullptr;
    auto* text = reinterpret_cast<char16_t*>(reinterpret_cast<BYTE*>(block) + pointerBytes);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        block[i] = text;
        std::memcpy(text, arguments[i].data(), arguments[i].size() * sizeof(char16_t));
        // The skipped unit is the terminator, already zero from LMEM_ZEROINIT.
        text += arguments[i].size() + 1;
    }
    return block;
}

}  // namespace

LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* argumentCount) {
    if (commandLine == nullptr || argumentCount == nullptr) {
        return FailWith<LPWSTR*>(ERROR_INVALID_PARAMETER, nullptr);
    }
    const std::vector<std::u16string> arguments =
        *commandLine == u'\0' ? std::vector<std::u16string>{ProgramPath()} : SplitArguments(commandLine);
    LPWSTR* block = PackArguments(arguments);
    if (block != nullptr) *argumentCount = static_cast<int>(arguments.size());
    return block;
}
