/*
 * Writes and reads the few fields of the core part that the model gives a meaning, at fixed byte
 * offsets. Numbers are stored byte by byte, low byte first, so neither alignment nor the host's
 * byte order matters.
 */
#include "hosts/ps-driver/devmode/core_part_model.h"

#include <algorithm>
#include <cstring>

namespace psdriver {

namespace {

// Stores the low `bytes` bytes of value: 320 (0x0140) in two bytes becomes 0x40, 0x01.
void StoreLittleEndian(std::uint8_t* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

// The span must hold kCorePartLength bytes, as the stores are not checked against its size.
void InitCorePart(std::span<std::uint8_t> part) {
    std::fill(part.begin(), part.end(), 0);
    std::memcpy(part.data(), "PRIV", 4);
    StoreLittleEndian(part.data() + kCoreLengthOffset, kCorePartLength, 2);
    std::memcpy(part.data() + kCoreJobMarkerOffset, "SMTJ", 4);
}

std::uint16_t DeclaredCorePartLength(std::span<const std::uint8_t> part) {
    // The size test keeps both the letters and the length bytes inside the span.
    if (part.size() < kCoreLengthOffset + 2 || std::memcmp(part.data(), "PRIV", 4) != 0) return 0;
    return static_cast<std::uint16_t>(part[kCoreLengthOffset] | (part[kCoreLengthOffset + 1] << 8));
}

void SetCoreCustomPageSize(std::span<std::uint8_t> part, std::uint32_t widthMicrometres,
                           std::uint32_t lengthMicrometres) {
    StoreLittleEndian(part.data() + kCoreCustomWidthOffset, widthMicrometres, 4);
    StoreLittleEndian(part.data() + kCoreCustomLengthOffset, lengthMicrometres, 4);
}

}  // namespace psdriver
