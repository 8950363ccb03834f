// The folders a driver's files go to, by the directory ids of its INF.
#pragma once

#include <cstdint>
#include <string>

#include "winapi/types.h"

namespace installer {

inline constexpr DWORD kDriverDirectoryId = 66000;
inline constexpr DWORD kPrintProcessorDirectoryId = 66001;
inline constexpr DWORD kSystemDirectoryId = 66002;
inline constexpr DWORD kColorDirectoryId = 66003;

struct DriverDirectories {
    std::u16string driver;
    std::u16string printProcessor;
    std::u16string system;
    std::u16string colour;
};

// The folder of one of the four ids; the driver folder for any other id.
const std::u16string& DirectoryForDirId(DWORD id, const DriverDirectories& directories);

// The spooler's printer driver and print processor folders of the running
// environment, and the system folder; empty when they cannot be read.
std::u16string DriverDirectoryPath();
std::u16string PrintProcessorDirectoryPath();
std::u16string SystemDirectoryPath();
// The colour folder from the colour library; the driver folder when the
// library, its function or the size query fails.
std::u16string ColorDirectoryPath();

// "Windows x64" from OS class 1 on, "Windows 4.0" on class 0.
std::u16string DriverEnvironmentName(std::int32_t osClass);

}  // namespace installer
