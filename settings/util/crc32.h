// A running CRC-32 (reflected polynomial 0xEDB88320) fed with bytes, compact
// big-endian integers and normalised names.
#pragma once

#include <cstdint>

namespace settings {

// The state is kept complemented, as a finished CRC, so it can be read,
// stored and fed further at any time: a sequence of updates gives the same
// state as one update over the joined bytes. From state 0 the state is the
// standard CRC-32 of the bytes fed.
struct Crc32Accumulator {
    std::uint32_t state = 0;

    void Update(const void* bytes, std::uint64_t length);
    // The value big-endian in 2 bytes up to 0xFFFF, in 4 up to 0xFFFFFFFF
    // (and for the all-ones value, as FF FF FF FF), else in 8.
    void UpdateInteger(std::uint64_t value);
    // NormalizeName of the terminated name, then one zero byte; null feeds
    // nothing.
    void UpdateName(const char* name);
    void UpdateChars(const char* chars, std::uint64_t length);
};

}  // namespace settings
