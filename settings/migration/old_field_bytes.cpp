/*
 * Locates a field's bytes inside an old record and reads numbers from them; OldFieldBytes yields
 * the span that the number converters later pass to LoadOldNumber.
 */
#include "settings/migration/old_field_bytes.h"

#include "settings/record/byte_order.h"

namespace settings {

std::optional<std::span<const std::uint8_t>> OldFieldBytes(const std::uint8_t* oldBytes, std::uint64_t oldLength,
                                                           const FieldDescriptor& descriptor) {
    if (oldBytes == nullptr || descriptor.elementSize == 0 || descriptor.count == 0) return std::nullopt;
    // Both factors are below 2^32, so neither the product nor the comparison
    // can wrap.
    const std::uint64_t size = std::uint64_t{descriptor.elementSize} * descriptor.count;
    const std::uint64_t offset = descriptor.offset;
    // The first test keeps the subtraction from wrapping. With a length of 100, offset 98 and size
    // 4 are refused because only 2 bytes remain; offset 100 passes the first test, but then no
    // size from 1 up fits.
    if (offset > oldLength || size > oldLength - offset) return std::nullopt;
    return std::span<const std::uint8_t>(oldBytes + offset, static_cast<std::size_t>(size));
}

std::uint32_t LoadOldNumber(std::span<const std::uint8_t> bytes, std::uint32_t width) {
    if (bytes.size() < width) return 0;
    switch (width) {
    case 1: return bytes[0];
    case 2: return LoadBigEndian16(bytes.data());
    case 4: return LoadBigEndian32(bytes.data());
    default: return 0;
    }
}

}  // namespace settings
