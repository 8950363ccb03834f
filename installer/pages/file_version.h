// The version of the running program, as the welcome page shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "winapi/version.h"

namespace installer {

struct FileVersion {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;
};

// Major: the low byte of the high word of the most significant part;
// minor: the low byte of its low word; build: the high word of the least
// significant part.
FileVersion FileVersionOf(const VS_FIXEDFILEINFO& info);

// The version resource of the running program; all 0 without one.
FileVersion ReadFileVersion();

// "v<major>.<minor>.<build> - <language>".
std::u16string VersionLine(const FileVersion& version, std::u16string_view language);

}  // namespace installer
