/*
 * Reads the running program's version resource and formats it for display; a failure along the way
 * gives version 0.0.0.
 */
#include "installer/pages/file_version.h"

#include <string>
#include <vector>

#include "winapi/loader.h"

namespace installer {

namespace {

constexpr DWORD kLongestModulePath = 4095;

std::u16string Number(std::uint32_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

FileVersion FileVersionOf(const VS_FIXEDFILEINFO& info) {
    // For example, MS 0x00020005 and LS 0x00070001 give 2.5.7. The masks keep one byte of major
    // and minor, so a major of 256 would show as 0.
    return FileVersion{(info.dwFileVersionMS >> 16) & 0xFF, info.dwFileVersionMS & 0xFF,
                       (info.dwFileVersionLS >> 16) & 0xFFFF};
}

FileVersion ReadFileVersion() {
    std::u16string path(kLongestModulePath + 1, u'\0');
    // Cuts the buffer to the length returned; a failed call returns 0 and leaves an empty path.
    path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestModulePath + 1));
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    if (size == 0) return {};
    std::vector<BYTE> block(size, 0);
    LPVOID fixed = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoW(path.c_str(), handle, size, block.data()) ||
        !VerQueryValueW(block.data(), u"\\", &fixed, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
        return {};
    }
    // The pointer leads into block, so the values are taken while block still exists.
    return FileVersionOf(*static_cast<const VS_FIXEDFILEINFO*>(fixed));
}

std::u16string VersionLine(const FileVersion& version, std::u16string_view language) {
    return u"v" + Number(version.major) + u"." + Number(version.minor) + u"." + Number(version.build) + u" - " +
           std::u16string(language);
}

}  // namespace installer
