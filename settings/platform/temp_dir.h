// Finding a folder in which a file can be created: the user's temporary
// folder, the common application-data folder or the printer's spool
// folder, tried in an order that depends on the Windows version.
#pragma once

#include <cstdint>
#include <string>

#include "winapi/types.h"

namespace settings {

// On success the buffer (of `capacity` characters) holds a folder path
// ending in a separator. Before Vista the user's temporary folder comes
// first; with a printer handle the common application-data folder and the
// printer's "DefaultSpoolDirectory" follow; from Vista on the temporary
// folder comes last. False with a cleared buffer when no folder takes a
// file, or when the separator does not fit (the buffer then holds the
// folder without it).
bool FindWritableTempDir(char16_t* buffer, std::uint32_t capacity, HANDLE printer);

// The same for the given OS class (of GetOsClass) instead of the running one.
bool FindWritableTempDirForOsClass(char16_t* buffer, std::uint32_t capacity, HANDLE printer, std::int32_t osClass);

// True when the folder exists and a new file can be created in it; the
// probe file is gone again afterwards.
bool ProbeWritableDir(const char16_t* folder);

// 14 random letters and digits, ".", and the extension.
std::u16string RandomTempFileName(const char16_t* extension);

// The name alone for an empty folder; else the folder, a "\" unless it
// ends in "\" or ":", and the name.
std::u16string JoinPath(const char16_t* folder, const char16_t* name);

// Appends "\" to the terminated text in the buffer when it fits; an empty
// text becomes ".\" (needs a capacity above 2). False when the buffer holds
// no terminator within its capacity or the separator does not fit.
bool AppendPathSeparator(char16_t* buffer, std::uint32_t capacity);

}  // namespace settings
