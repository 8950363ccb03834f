// Big-endian and little-endian loads and stores over raw bytes: the settings
// record and its byte forms are unaligned and byte-order fixed.
#pragma once

#include <cstdint>

namespace settings {

constexpr std::uint16_t LoadBigEndian16(const std::uint8_t* p) {
    // The bytes are promoted to int, where 0xFF << 8 still fits; 0x12, 0x34 gives 0x1234.
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

constexpr std::uint32_t LoadBigEndian32(const std::uint8_t* p) {
    // Each byte is widened to 32 unsigned bits first, as a first byte of 0x80 or more shifted by
    // 24 would not fit a signed int.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

constexpr void StoreBigEndian16(std::uint8_t* p, std::uint16_t v) {
    // The casts keep the low eight bits, so 0x1234 is stored as 0x12, 0x34.
    p[0] = static_cast<std::uint8_t>(v >> 8);
    p[1] = static_cast<std::uint8_t>(v);
}

constexpr void StoreBigEndian32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

constexpr std::uint32_t LoadLittleEndian32(const std::uint8_t* p) {
    // The last byte is the highest: 0x78, 0x56, 0x34, 0x12 gives 0x12345678.
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[0]};
}

constexpr void StoreLittleEndian32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

}  // namespace settings
