/*
 * Moves a running offset over a byte block, with one private step behind the fixed-size writes and
 * one behind the fixed-size reads. Both steps advance the offset even when the item does not fit,
 * and the offset never goes back. So the first misfit makes all later items miss too, and a single
 * check at the end is enough.
 */
#include "settings/lists/byte_cursor.h"

#include <cstring>
#include <limits>

#include "settings/record/byte_order.h"

namespace settings {

namespace {

// Compares against the room left instead of the sum, which could wrap to a small offset and pass
// the bounds checks.
std::uint64_t AddSaturated(std::uint64_t offset, std::uint64_t size) {
    return size > std::numeric_limits<std::uint64_t>::max() - offset ? std::numeric_limits<std::uint64_t>::max()
                                                                     : offset + size;
}

}  // namespace

void ByteWriter::Put(const std::uint8_t* item, std::uint64_t size) noexcept {
    // A 4-byte number at offset 6 of an 8-byte buffer ends at 10, so nothing is stored and the
    // offset becomes 10.
    const std::uint64_t end = AddSaturated(offset_, size);
    if (buffer_ != nullptr && end <= length_) std::memcpy(buffer_ + offset_, item, size);
    offset_ = end;
}

void ByteWriter::PutByte(std::uint8_t value) noexcept { Put(&value, 1); }

void ByteWriter::PutBigEndian16(std::uint16_t value) noexcept {
    std::uint8_t item[2];
    StoreBigEndian16(item, value);
    Put(item, sizeof item);
}

void ByteWriter::PutBigEndian32(std::uint32_t value) noexcept {
    std::uint8_t item[4];
    StoreBigEndian32(item, value);
    Put(item, sizeof item);
}

void ByteWriter::PutTerminatedText(std::string_view text) noexcept {
    for (const char c : text) {
        // Stops where the reader would stop; bytes after an inner NUL would be read back as the
        // next fields.
        if (c == '\0') break;
        PutByte(static_cast<std::uint8_t>(c));
    }
    PutByte(0);
}

// Leaves `item` untouched when the bytes are not all there, so callers use it only after a true
// result.
bool ByteReader::Take(std::uint64_t size, const std::uint8_t*& item) noexcept {
    const std::uint64_t end = AddSaturated(offset_, size);
    const bool inside = end <= length_;
    if (inside) item = bytes_ + offset_;
    offset_ = end;
    return inside;
}

std::uint8_t ByteReader::GetByte(std::uint8_t missing) noexcept {
    const std::uint8_t* item = nullptr;
    return Take(1, item) ? item[0] : missing;
}

std::uint16_t ByteReader::GetBigEndian16(std::uint16_t missing) noexcept {
    const std::uint8_t* item = nullptr;
    return Take(2, item) ? LoadBigEndian16(item) : missing;
}

std::uint32_t ByteReader::GetBigEndian32(std::uint32_t missing) noexcept {
    const std::uint8_t* item = nullptr;
    return Take(4, item) ? LoadBigEndian32(item) : missing;
}

std::string ByteReader::GetTerminatedText(std::string_view fallback) {
    // Keeps the subtraction below from wrapping, and keeps null bytes, whose length is 0, away
    // from memchr.
    if (offset_ >= length_) return std::string(fallback);
    const auto* start = bytes_ + offset_;
    const auto* nul = static_cast<const std::uint8_t*>(std::memchr(start, 0, length_ - offset_));
    if (nul == nullptr) {
        offset_ = length_;
        return std::string(fallback);
    }
    // With "ab" and its NUL at offset 3, the distance is 2 and the offset becomes 6.
    offset_ += static_cast<std::uint64_t>(nul - start) + 1;
    return std::string(reinterpret_cast<const char*>(start), static_cast<std::size_t>(nul - start));
}

}  // namespace settings
