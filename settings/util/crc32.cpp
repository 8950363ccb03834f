#include "settings/util/crc32.h"

#include <array>
#include <string>

#include "settings/util/text.h"

namespace settings {

namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320;

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t entry = n;
        for (int shift = 0; shift < 8; ++shift) entry = (entry & 1) ? (entry >> 1) ^ kPolynomial : entry >> 1;
        table[n] = entry;
    }
    return table;
}();

static_assert(kCrcTable[1] == 0x77073096 && kCrcTable[255] == 0x2D02EF8D);

// Eight bytes per step with one lookup each: table k advances a byte by k
// further zero bytes, so the eight lookups are independent of each other and
// the result is that of eight single steps over the standard table.
constexpr std::array<std::array<std::uint32_t, 256>, 8> kSlicedTables = [] {
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    tables[0] = kCrcTable;
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t n = 0; n < 256; ++n) {
            const std::uint32_t previous = tables[k - 1][n];
            tables[k][n] = (previous >> 8) ^ kCrcTable[previous & 0xFF];
        }
    }
    return tables;
}();

constexpr std::uint32_t kAllOnes32 = 0xFFFFFFFF;

inline std::uint32_t Step(std::uint32_t crc, std::uint8_t byte) { return kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8); }

}  // namespace

void Crc32Accumulator::Update(const void* bytes, std::uint64_t length) {
    if (length == 0) return;
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    std::uint32_t crc = ~state;
    // A first pass of length mod 8 bytes (8 when that is 0), then passes of
    // eight.
    std::uint64_t first = length % 8 == 0 ? 8 : length % 8;
    const std::uint8_t* const end = p + length;
    for (; first != 0; --first) crc = Step(crc, *p++);
    while (p != end) {
        const std::uint32_t low = crc ^ (std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                         std::uint32_t{p[3]} << 24);
        crc = kSlicedTables[7][low & 0xFF] ^ kSlicedTables[6][(low >> 8) & 0xFF] ^
              kSlicedTables[5][(low >> 16) & 0xFF] ^ kSlicedTables[4][low >> 24] ^ kSlicedTables[3][p[4]] ^
              kSlicedTables[2][p[5]] ^ kSlicedTables[1][p[6]] ^ kSlicedTables[0][p[7]];
        p += 8;
    }
    state = ~crc;
}

void Crc32Accumulator::UpdateInteger(std::uint64_t value) {
    std::uint8_t bytes[8];
    int width = 8;
    if (value <= 0xFFFF) {
        width = 2;
    } else if (value <= kAllOnes32 || value == ~std::uint64_t{0}) {
        width = 4;
    }
    for (int i = 0; i < width; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
    Update(bytes, static_cast<std::uint64_t>(width));
}

void Crc32Accumulator::UpdateName(const char* name) {
    if (name == nullptr) return;
    const std::string normalized = NormalizeName(name);
    Update(normalized.c_str(), normalized.size() + 1);
}

void Crc32Accumulator::UpdateChars(const char* chars, std::uint64_t length) { Update(chars, length); }

}  // namespace settings
