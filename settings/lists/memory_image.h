// Numbers and texts inside the in-memory images of the device's
// authentication data. These images keep the byte layout of the machine's
// own structures (little-endian, no padding) so that they can be stored and
// read back whole; they are read and written only at fixed offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace settings::image {

constexpr std::uint16_t Load16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr void Store16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

constexpr std::uint32_t Load32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

constexpr void Store32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

constexpr std::uint64_t Load64(const std::uint8_t* p) {
    return std::uint64_t{Load32(p)} | (std::uint64_t{Load32(p + 4)} << 32);
}

constexpr void Store64(std::uint8_t* p, std::uint64_t v) {
    Store32(p, static_cast<std::uint32_t>(v));
    Store32(p + 4, static_cast<std::uint32_t>(v >> 32));
}

// The text of a `size`-byte array: up to its first NUL, or the whole array
// when it holds none.
std::string_view Text(const std::uint8_t* array, std::size_t size);

// Fills the `size`-byte array with UTF-8 text, always terminated and never
// cut inside a character.
void StoreText(std::uint8_t* array, std::size_t size, const std::string& text);

}  // namespace settings::image
