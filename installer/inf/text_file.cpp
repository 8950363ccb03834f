/*
 * Reads a text file in two passes: the first opens it to tell the encoding from its leading bytes,
 * the second opens it again and loads the content into a zero-padded buffer. UTF-8 content goes
 * through the string converter, and the wider encodings share one loop that is told the unit width
 * and where the two significant bytes lie.
 */
#include "installer/inf/text_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include "settings/util/utf8_wide_string.h"
#include "winapi/files.h"

namespace installer {

namespace {

constexpr std::uint64_t kLongestRead = 0x6400000;
// Zero bytes kept after the content. They terminate UTF-8 text for the converter and let a last
// unit that is cut short be read without leaving the buffer: with units of 4 bytes at most 3 lie
// past the end.
constexpr std::size_t kZeroTail = 6;
constexpr std::size_t kReservedCharacters = 10240;

// An open file that closes itself.
class OpenedFile final {
public:
    explicit OpenedFile(const std::u16string& path)
        : handle_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OpenedFile() {
        if (IsOpen()) CloseHandle(handle_);
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    std::uint64_t Size() const {
        LARGE_INTEGER size{};
        return IsOpen() && GetFileSizeEx(handle_, &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
    }
    // Reads up to `count` bytes into `buffer`; the count read.
    std::uint64_t Read(std::uint8_t* buffer, std::uint64_t count) const {
        std::uint64_t total = 0;
        while (total < count) {
            DWORD chunk = 0;
            // Pieces of at most 1 MiB keep the count within a DWORD. A failure or a read of zero
            // bytes ends the loop, and the caller gets the count so far.
            const auto wanted = static_cast<DWORD>(std::min<std::uint64_t>(count - total, 1u << 20));
            if (!::ReadFile(handle_, buffer + total, wanted, &chunk, nullptr) || chunk == 0) break;
            total += chunk;
        }
        return total;
    }

private:
    HANDLE handle_;
};

std::u16string DecodeUtf8(const std::vector<std::uint8_t>& bytes, std::size_t start) {
    settings::Utf8WideString text;
    text.AssignUtf8(reinterpret_cast<const char*>(bytes.data() + start));
    return text.Wide() != nullptr ? std::u16string(text.Wide()) : std::u16string();
}

// Units of `width` bytes after the mark, the character made of the bytes
// at `high` and `low` within each unit.
std::u16string DecodeUnits(const std::vector<std::uint8_t>& bytes, std::size_t length, std::size_t width,
                           std::size_t high, std::size_t low) {
    std::u16string text;
    text.reserve(std::max(kReservedCharacters, length / 2));
    // Starts one unit in, because the mark fills exactly one unit: 2 bytes in UTF-16, 4 in UTF-32.
    for (std::size_t at = width; at < length; at += width) {
        // In little-endian UTF-16 the bytes 41 00 have high at 1 and low at 0, which gives 0x0041,
        // "A".
        const auto character = static_cast<char16_t>(bytes[at + high] << 8 | bytes[at + low]);
        if (character == u'\0') break;
        text += character;
    }
    return text;
}

}  // namespace

TextEncoding DetectTextEncoding(const std::u16string& path) {
    const OpenedFile file(path);
    if (!file.IsOpen() || file.Size() == 0) return TextEncoding::Unreadable;
    std::array<std::uint8_t, 4> b{};
    if (file.Read(b.data(), b.size()) < 2) return TextEncoding::Unreadable;
    if (b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return TextEncoding::Utf8Mark;
    // The UTF-32 mark begins with the UTF-16 one, so the next two bytes decide. A file of just FF
    // FE counts as UTF-32, since the unread bytes stay zero; it decodes to no text either way.
    if (b[0] == 0xFF && b[1] == 0xFE) return b[2] == 0 && b[3] == 0 ? TextEncoding::Utf32Le : TextEncoding::Utf16Le;
    if (b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) return TextEncoding::Utf32Be;
    if (b[0] == 0xFE && b[1] == 0xFF) return TextEncoding::Utf16Be;
    return TextEncoding::NoMark;
}

std::u16string ReadTextFileWide(const std::u16string& path) {
    const TextEncoding encoding = DetectTextEncoding(path);
    if (encoding == TextEncoding::Unreadable) return {};
    const OpenedFile file(path);
    const std::uint64_t wanted = std::min(file.Size(), kLongestRead);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(wanted) + kZeroTail, 0);
    const auto length = static_cast<std::size_t>(file.Read(bytes.data(), wanted));
    switch (encoding) {
    case TextEncoding::NoMark: return DecodeUtf8(bytes, 0);
    case TextEncoding::Utf8Mark: return DecodeUtf8(bytes, 3);
    case TextEncoding::Utf16Le: return DecodeUnits(bytes, length, 2, 1, 0);
    case TextEncoding::Utf16Be: return DecodeUnits(bytes, length, 2, 0, 1);
    // The low 16 bits lie in bytes 1 and 0 here, and in bytes 2 and 3 for big-endian: U+1F600
    // comes out as 0xF600.
    case TextEncoding::Utf32Le: return DecodeUnits(bytes, length, 4, 1, 0);
    case TextEncoding::Utf32Be: return DecodeUnits(bytes, length, 4, 2, 3);
    default: return {};
    }
}

}  // namespace installer
