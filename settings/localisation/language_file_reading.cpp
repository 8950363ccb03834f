/*
 * Loads a whole file into memory, deciphers it and hands the text to ParseLanguageFile.
 * ReadFileText checks the size before it allocates the content and appends two zero bytes, which
 * are deciphered along with it. A failure on the way gives an empty text, which the parser turns
 * into no languages, so callers of ReadLanguageFile have one result to handle.
 */
#include "settings/localisation/language_file_reading.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "settings/util/aes_block.h"
#include "settings/util/secret_cipher.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

namespace settings {

namespace {

// Bytes after the deciphered ones that stay zero, so the text always ends.
constexpr std::uint64_t kTerminatorBytes = 4;
// ReadFile takes a 32-bit byte count, so ReadContent asks for at most this much at a time.
constexpr DWORD kLargestRead = 1u << 30;

// Owns the handle for one scope. Copying is disabled because two owners would close the same
// handle twice.
class OpenFile {
public:
    explicit OpenFile(const char16_t* path)
        : handle_(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr)) {}
    ~OpenFile() {
        if (IsOpen()) CloseHandle(handle_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null, so a null test alone
    // would miss it.
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE Handle() const { return handle_; }

private:
    HANDLE handle_;
};

std::optional<std::int64_t> FileSize(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) return std::nullopt;
    return size.QuadPart;
}

// The whole content followed by two zero bytes; nothing when the file
// cannot be read to its end.
std::optional<std::vector<std::uint8_t>> ReadContent(HANDLE file, std::uint64_t size) {
    std::vector<std::uint8_t> content(size + 2);
    for (std::uint64_t done = 0; done < size;) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::uint64_t>(size - done, kLargestRead));
        DWORD read = 0;
        // A successful read of 0 bytes means the file ended before `size`, for instance because it
        // shrank. Without this test the loop would never finish.
        if (!ReadFile(file, content.data() + done, wanted, &read, nullptr) || read == 0) return std::nullopt;
        done += read;
    }
    return content;
}

std::u16string Utf16LittleEndianUpToNul(const std::vector<std::uint8_t>& bytes) {
    std::u16string text;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        // The low byte comes first: 0x41, 0x01 gives U+0141. The loop bound leaves out an odd last
        // byte.
        const auto unit = static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
        if (unit == u'\0') break;
        text.push_back(unit);
    }
    return text;
}

// The deciphered text of the file, or empty.
std::u16string ReadFileText(const char16_t* path) {
    const OpenFile file(path);
    if (!file.IsOpen()) return {};
    const std::optional<std::int64_t> size = FileSize(file.Handle());
    if (!size || !IsReadableLanguageFileSize(*size)) return {};
    const std::optional<std::vector<std::uint8_t>> content =
        ReadContent(file.Handle(), static_cast<std::uint64_t>(*size));
    if (!content) return {};
    return DecipherLanguageFileText(content->data(), content->size());
}

}  // namespace

bool IsReadableLanguageFileSize(std::int64_t size) {
    return size >= kSmallestLanguageFileSize && size < kLanguageFileSizeLimit;
}

std::u16string DecipherLanguageFileText(const std::uint8_t* bytes, std::uint64_t length) {
    if (length == 0) return {};
    // Rounds down to whole blocks and adds one, so the buffer is always larger than the input:
    // with 16-byte blocks, both 32 and 34 bytes give 48.
    const std::uint64_t decipheredSize = length - length % kAesBlockSize + kAesBlockSize;
    std::vector<std::uint8_t> plain(decipheredSize + kTerminatorBytes);
    if (!DecryptLanguageData(bytes, length, plain.data(), decipheredSize)) return {};
    return Utf16LittleEndianUpToNul(plain);
}

LanguageFileTexts ReadLanguageFile(const char16_t* path) {
    try {
        return ParseLanguageFile(ReadFileText(path));
    } catch (const std::bad_alloc&) {
        // A file too large for the memory left is treated like an unreadable one.
        return {};
    }
}

}  // namespace settings
