// Running-offset cursors over the big-endian byte forms stored inside the
// settings record. The writer counts every byte whether or not it is stored
// and stores an item only where it fits, so a null buffer measures the size;
// the reader reads missing bytes as a fallback value (0 unless told) and tells
// whether the data ended inside an item. Offsets are 64-bit and saturate
// instead of wrapping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

class ByteWriter {
public:
    ByteWriter(std::uint8_t* buffer, std::uint64_t length, std::uint64_t offset = 0) noexcept
        : buffer_(buffer), length_(length), offset_(offset) {}

    void PutByte(std::uint8_t value) noexcept;
    // A number is stored only when all its bytes fit.
    void PutBigEndian16(std::uint16_t value) noexcept;
    void PutBigEndian32(std::uint32_t value) noexcept;
    // The text up to its first NUL, then one NUL; each byte stored where it fits.
    void PutTerminatedText(std::string_view text) noexcept;

    // Records that an item of the form was left out, so the form is incomplete
    // even when every written byte fits.
    void MarkOmitted() noexcept { omitted_ = true; }

    std::uint64_t Offset() const noexcept { return offset_; }
    // Everything was written and lies within the buffer.
    bool Succeeded() const noexcept { return !omitted_ && offset_ <= length_; }

private:
    void Put(const std::uint8_t* item, std::uint64_t size) noexcept;

    std::uint8_t* buffer_;
    std::uint64_t length_;
    std::uint64_t offset_;
    bool omitted_ = false;
};

class ByteReader {
public:
    // Null bytes read as an empty block.
    ByteReader(const std::uint8_t* bytes, std::uint64_t length, std::uint64_t offset = 0) noexcept
        : bytes_(bytes), length_(bytes != nullptr ? length : 0), offset_(offset) {}

    // Each read advances the offset by the item's full size; an item that does
    // not lie wholly inside the data reads as `missing`.
    std::uint8_t GetByte(std::uint8_t missing = 0) noexcept;
    std::uint16_t GetBigEndian16(std::uint16_t missing = 0) noexcept;
    std::uint32_t GetBigEndian32(std::uint32_t missing = 0) noexcept;
    // The text up to the next NUL, the offset passing the NUL. When the data
    // ends first, `fallback`, with the offset at the end of the data (or left
    // where it was when already past it).
    std::string GetTerminatedText(std::string_view fallback);

    std::uint64_t Offset() const noexcept { return offset_; }
    bool HasMore() const noexcept { return offset_ < length_; }
    // False once an item was read past the end of the data.
    bool Within() const noexcept { return offset_ <= length_; }

private:
    bool Take(std::uint64_t size, const std::uint8_t*& item) noexcept;

    const std::uint8_t* bytes_;
    std::uint64_t length_;
    std::uint64_t offset_;
};

}  // namespace settings
