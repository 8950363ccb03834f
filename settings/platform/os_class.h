// The class of the running Windows version, decided once per process.
#pragma once

#include <cstdint>

#include "winapi/system_info.h"

namespace settings {

inline constexpr std::int32_t kOsClassWindows9x = 0;
inline constexpr std::int32_t kOsClassNt4 = 1;
inline constexpr std::int32_t kOsClassWindows2000 = 2;
inline constexpr std::int32_t kOsClassWindowsXp = 3;
inline constexpr std::int32_t kOsClassVista = 4;
inline constexpr std::int32_t kOsClassWindows7 = 5;
inline constexpr std::int32_t kOsClassWindows8 = 6;
inline constexpr std::int32_t kOsClassNewer = 7;

// 0 to 7 by platform and version.
std::int32_t OsClassFromVersion(const OSVERSIONINFOEXW& version);

// The class of the version GetVersionExW reported at the first call in the
// process (0 when that failed); later calls do not ask again.
std::int32_t GetOsClass();

}  // namespace settings
