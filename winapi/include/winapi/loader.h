// The module loader over the dynamic linker. Module files keep their
// Windows names ("_ui.dll", ".dll") although they are ELF shared objects.
//
// A module handle stands for one loaded file: loading the same file again
// gives the same handle and counts a reference; the last FreeLibrary
// unloads it. A module that exports "DllMain" with the Windows signature
// gets DLL_PROCESS_ATTACH when it is first loaded (a FALSE answer fails
// the load with ERROR_DLL_INIT_FAILED) and DLL_PROCESS_DETACH before it is
// unloaded.
#pragma once

#include "winapi/types.h"

inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
inline constexpr DWORD ERROR_PROC_NOT_FOUND = 127;
inline constexpr DWORD ERROR_BAD_EXE_FORMAT = 193;
inline constexpr DWORD ERROR_DLL_INIT_FAILED = 1114;

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
// Callers cast an export to its own type; g++ accepts casts from
// `void (*)()` without -Wcast-function-type warnings.
using FARPROC = void (*)();

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;

using DllMainFunction = BOOL (*)(HINSTANCE instance, DWORD reason, LPVOID reserved);

// A name with a folder in it ("/" or "\") is loaded from that path, which
// may be written in the short 8.3 form (GetModuleFileNameW then reports
// the path as it was given, as Windows can). A bare file name is looked
// for, without regard to ASCII case, in the folder of the program, then in
// the system and Windows folders of the machine root, and never handed to
// the dynamic linker's own search; without an extension it means a ".dll".
// Not found: ERROR_MOD_NOT_FOUND; a file that is not a loadable module:
// ERROR_BAD_EXE_FORMAT.
HMODULE LoadLibraryW(LPCWSTR fileName);
BOOL FreeLibrary(HMODULE module);

// By name only; an ordinal (a value below 0x10000) gives
// ERROR_PROC_NOT_FOUND like a missing name.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);

// The module's full path (null: the program's). Returns the length
// without the terminator; a buffer too small receives the path cut to
// size - 1 characters and a terminator, and the answer is `size` with the
// last error ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_PIN = 0x1;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

// With GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, `moduleName` is an address
// inside the module (a module finds itself this way). Only modules that
// LoadLibraryW loaded are found; without UNCHANGED_REFCOUNT the module
// gains a reference to be freed with FreeLibrary.
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleName, HMODULE* module);
