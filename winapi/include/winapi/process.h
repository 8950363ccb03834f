// Processes and threads: starting a program of the machine root as a
// child process, threads of the own process, waiting for either (and for
// the other waitable objects, such as printer change notifications), and
// the impersonation of the own security context.
#pragma once

#include "winapi/files.h"
#include "winapi/types.h"

inline constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
inline constexpr DWORD WAIT_ABANDONED = 0x00000080;
inline constexpr DWORD WAIT_TIMEOUT = 0x00000102;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

inline constexpr DWORD STILL_ACTIVE = 259;

inline constexpr DWORD CREATE_SUSPENDED = 0x00000004;
inline constexpr DWORD NORMAL_PRIORITY_CLASS = 0x00000020;
inline constexpr DWORD CREATE_NEW_PROCESS_GROUP = 0x00000200;
inline constexpr DWORD CREATE_PRESERVE_CODE_AUTHZ_LEVEL = 0x02000000;
inline constexpr DWORD CREATE_BREAKAWAY_FROM_JOB = 0x01000000;

struct STARTUPINFOW {
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};
using LPSTARTUPINFOW = STARTUPINFOW*;

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

static_assert(sizeof(STARTUPINFOW) == (sizeof(void*) == 8 ? 104 : 68));
static_assert(sizeof(PROCESS_INFORMATION) == (sizeof(void*) == 8 ? 24 : 16));

// Starts the program at `applicationName` (a path of the machine root,
// resolved like every file name) as a child process that inherits this
// process's environment and folder. The program gets the command line as
// its one argument (argv[1]), as the Windows program would read it whole;
// without a command line it gets none. With CREATE_SUSPENDED it runs only
// once ResumeThread is called on the thread handle. The application name
// is required (there is no search of the path); a program that is missing
// or cannot run gives ERROR_FILE_NOT_FOUND or ERROR_ACCESS_DENIED. An own
// environment or folder is not supported (ERROR_NOT_SUPPORTED), and handles
// are never inherited. Both handles are closed with CloseHandle; the
// process handle is signalled when the child has ended.
BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                    LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCWSTR currentDirectory, LPSTARTUPINFOW startupInfo,
                    LPPROCESS_INFORMATION processInformation);

// The suspend count before the call (1 for a suspended child, 0 for one
// that runs).
DWORD ResumeThread(HANDLE thread);

// Ends the process at once; its exit code is then `exitCode`.
BOOL TerminateProcess(HANDLE process, UINT exitCode);

// STILL_ACTIVE while it runs; a child that a signal ended gives 128 plus
// the signal's number.
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID parameter);

// Runs the routine on a new thread of this process; its handle is
// signalled when the routine has returned. Flags other than 0 are not
// supported; the stack size is the system's.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES threadAttributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE startAddress,
                    LPVOID parameter, DWORD creationFlags, LPDWORD threadId);

// The routine's answer once it has returned; STILL_ACTIVE before.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);

// WAIT_OBJECT_0 when the object is signalled within the time (INFINITE:
// no limit), WAIT_TIMEOUT when it is not, WAIT_FAILED with
// ERROR_INVALID_HANDLE for a handle that cannot be waited for.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);

// The process runs as its user only: impersonating itself succeeds and
// changes nothing, and so does reverting.
enum SECURITY_IMPERSONATION_LEVEL {
    SecurityAnonymous,
    SecurityIdentification,
    SecurityImpersonation,
    SecurityDelegation,
};

BOOL ImpersonateSelf(SECURITY_IMPERSONATION_LEVEL level);
BOOL RevertToSelf();
