// The process's command line as one text, and its split into arguments by
// the Windows rules.
#pragma once

#include "winapi/types.h"

// The command line of the process. A Linux process has only its argument
// list: the text is made from it once, each argument quoted so that
// CommandLineToArgvW gives the list back (the program's path in quotes
// when it holds a blank or tab). winapi::SetCommandLineW replaces it. The
// text stays valid until the command line is replaced.
LPWSTR GetCommandLineW();

// Splits a command line into arguments. The first argument is the program:
// up to the next double quote when the text begins with one, else up to
// the first blank or tab, backslashes taken as they stand. The others are
// separated by blanks and tabs; double quotes enclose blanks; 2n
// backslashes before a double quote stand for n backslashes and the quote
// opens or closes an enclosed part, 2n + 1 for n backslashes and a quote
// that stands for itself; inside an enclosed part, two double quotes stand
// for one; other backslashes stand for themselves. An empty text gives the
// program's own path as the one argument. The array (with a null entry
// after the last) and its texts are one LocalAlloc block: free it with
// LocalFree. A null text or count fails with ERROR_INVALID_PARAMETER.
LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* argumentCount);

namespace winapi {

// The text GetCommandLineW returns from now on, as the system would show
// the command line of a program started with it.
void SetCommandLineW(LPCWSTR commandLine);

}  // namespace winapi
