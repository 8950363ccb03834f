// The version block of the running program.
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "last_error_result.h"
#include "paths/native_path.h"
#include "winapi/kernel.h"
#include "winapi/version.h"

using namespace winapi;

namespace {

// The key has 15 characters, so the fixed info starts at (6 + 16 * 2 + 3) / 4 * 4 = 40.
constexpr std::u16string_view kVersionKey = u"VS_VERSION_INFO";
// wLength, wValueLength, wType, the key and its terminator, padded to 32 bits.
constexpr std::size_t kFixedInfoOffset = (6 + (kVersionKey.size() + 1) * 2 + 3) / 4 * 4;

// Compares the files rather than the spellings, so a relative path or a symbolic link to the
// program also matches. An error counts as no match.
bool IsTheProgram(const std::string& path) {
    std::error_code error;
    return std::filesystem::equivalent(path, "/proc/self/exe", error);
}

// The program's version block, or nothing with the last error.
std::optional<std::span<const BYTE>> VersionBlock(LPCWSTR fileName) {
    const std::optional<std::string> path = NativePath(fileName);
    std::error_code error;
    // An unusable path and a missing file give the same error; an existing file that is not the
    // program gets a different one below.
    if (!path || !std::filesystem::exists(*path, error)) return FailWith(ERROR_FILE_NOT_FOUND, std::nullopt);
    if (!IsTheProgram(*path)) return FailWith(ERROR_RESOURCE_DATA_NOT_FOUND, std::nullopt);
    HRSRC const resource = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_VERSION);
    // No error is set here, so the one left by FindResourceW stands.
    if (resource == nullptr) return std::nullopt;
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource)));
    // The span refers to the resource's own bytes; nothing is copied.
    return std::span<const BYTE>(bytes, SizeofResource(nullptr, resource));
}

// Low byte first, whatever the alignment: 0x34 followed by 0x02 gives 0x0234.
WORD WordAt(const BYTE* bytes, std::size_t offset) { return static_cast<WORD>(bytes[offset] | bytes[offset + 1] << 8); }

// The loop runs one step past the key to check its terminator as well, reading bytes 6 to 37. The
// caller must have made sure the block is that long.
bool HasVersionKey(const BYTE* block) {
    for (std::size_t i = 0; i <= kVersionKey.size(); ++i) {
        const char16_t expected = i < kVersionKey.size() ? kVersionKey[i] : u'\0';
        if (WordAt(block, 6 + 2 * i) != expected) return false;
    }
    return true;
}

}  // namespace

DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle) {
    if (handle != nullptr) *handle = 0;
    const std::optional<std::span<const BYTE>> block = VersionBlock(fileName);
    // A size of 0 means failure, with the reason in the last error.
    return block ? static_cast<DWORD>(block->size()) : 0;
}

BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD, DWORD length, LPVOID data) {
    if (data == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const std::optional<std::span<const BYTE>> block = VersionBlock(fileName);
    if (!block) return FALSE;
    // A short buffer is refused outright and receives no partial block.
    if (length < block->size()) return FailWith(ERROR_INSUFFICIENT_BUFFER, FALSE);
    std::memcpy(data, block->data(), block->size());
    return TRUE;
}

BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, UINT* length) {
    if (block == nullptr || subBlock == nullptr || buffer == nullptr || length == nullptr) {
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    const auto* bytes = static_cast<const BYTE*>(block);
    // No size is passed in, so the length the block states in its first word is the only bound.
    const std::size_t blockLength = WordAt(bytes, 0);
    // Only the root query "\" is answered. The length test stands before the key test so that a
    // block shorter than 40 + 52 = 92 bytes is rejected before its key is read.
    if (std::u16string_view(subBlock) != u"\\" || blockLength < kFixedInfoOffset + sizeof(VS_FIXEDFILEINFO) ||
        WordAt(bytes, 2) != sizeof(VS_FIXEDFILEINFO) || !HasVersionKey(bytes)) {
        return FailWith(ERROR_RESOURCE_TYPE_NOT_FOUND, FALSE);
    }
    VS_FIXEDFILEINFO info;
    // Copied out so that the signature can be read even from an unaligned block. The caller gets a
    // pointer into its own block, valid only as long as that block is.
    std::memcpy(&info, bytes + kFixedInfoOffset, sizeof info);
    if (info.dwSignature != VS_FFI_SIGNATURE) return FailWith(ERROR_RESOURCE_TYPE_NOT_FOUND, FALSE);
    *buffer = const_cast<BYTE*>(bytes + kFixedInfoOffset);
    *length = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
}
