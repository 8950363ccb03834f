// The installer's own class of the running Windows version (0 Windows 9x,
// 1 NT 4, 2 Windows 2000, 3 XP and Server 2003, 4 Vista, 5 Windows 7,
// 6 Windows 8, 7 any other), which chooses between the older and the
// newer ways of installing.
#pragma once

#include <cstdint>

namespace installer {

// The version is asked once per process, safely from any thread, and
// classified by the table the settings model uses as well.
std::int32_t ClassifyOsVersion();

}  // namespace installer
