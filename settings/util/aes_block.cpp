/*
 * Runs the block cipher on 32-bit column words, with S-boxes and round tables computed at compile
 * time from field arithmetic. BuildAesKeySchedule expands the key into the encipher round keys and
 * derives the decipher ones from them, so it has to run before either block function. Both
 * directions then share RunCipher and differ only in the round keys, tables, box and shift they
 * pass. It XORs the first round key in while loading, runs the table rounds, and ends with a round
 * that leaves out MixColumns.
 */
#include "settings/util/aes_block.h"

namespace settings {
namespace {

using ByteTable = std::array<std::uint8_t, 256>;
using WordTable = std::array<std::uint32_t, 256>;

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t GfMultiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if (b & 1) {
            product ^= a;
        }
        // Doubling pushes the x^8 term out of the byte, and XORing 0x1B, the low byte of the
        // polynomial, reduces it: 0x80 becomes 0x1B.
        a = static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
        b >>= 1;
    }
    return product;
}

// a^254 is the multiplicative inverse of a (and 0 for 0).
constexpr std::uint8_t GfInverse(std::uint8_t a) {
    std::uint8_t result = 1;
    std::uint8_t power = a;
    // Square-and-multiply: 254 is 11111110 in binary, so the first pass only squares and the other
    // seven also multiply.
    for (unsigned exponent = 254; exponent != 0; exponent >>= 1) {
        if (exponent & 1) {
            result = GfMultiply(result, power);
        }
        power = GfMultiply(power, power);
    }
    return result;
}

// The cast drops the bits shifted past bit 7, which the right shift brings back at the bottom:
// 0x81 rotated by 1 gives 0x03.
constexpr std::uint8_t RotateLeft8(std::uint8_t x, int n) {
    return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

// The S-box as FIPS-197 defines it: the inverse in GF(2^8) followed by the
// affine transformation.
constexpr ByteTable BuildSubstitutionBox() {
    ByteTable box{};
    for (unsigned x = 0; x < 256; ++x) {
        const std::uint8_t inverse = GfInverse(static_cast<std::uint8_t>(x));
        box[x] = static_cast<std::uint8_t>(inverse ^ RotateLeft8(inverse, 1) ^ RotateLeft8(inverse, 2) ^
                                           RotateLeft8(inverse, 3) ^ RotateLeft8(inverse, 4) ^ 0x63);
    }
    return box;
}

// Relies on `box` being a permutation, so that each entry is written exactly once; a repeated
// value would leave some other entry at 0.
constexpr ByteTable BuildInverseBox(const ByteTable& box) {
    ByteTable inverse{};
    for (unsigned x = 0; x < 256; ++x) {
        inverse[box[x]] = static_cast<std::uint8_t>(x);
    }
    return inverse;
}

// b0 lands in the most significant byte and stands for row 0 of a column; ByteOf reads the bytes
// back in the same order.
constexpr std::uint32_t PackWord(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    return (std::uint32_t{b0} << 24) | (std::uint32_t{b1} << 16) | (std::uint32_t{b2} << 8) | b3;
}

// The zero case is separate because shifting a 32-bit value by 32 is undefined, and table 0 is
// built with a rotation of 0.
constexpr std::uint32_t RotateRight32(std::uint32_t x, int n) { return n == 0 ? x : (x >> n) | (x << (32 - n)); }

// Table `column` holds, for every byte, SubBytes followed by one column of
// MixColumns; the four tables differ by a byte rotation.
constexpr WordTable BuildEncipherTable(const ByteTable& box, int column) {
    WordTable table{};
    for (unsigned x = 0; x < 256; ++x) {
        const std::uint8_t s = box[x];
        // The coefficients 2, 1, 1, 3 are what row 0 contributes to the four output rows; each
        // rotation by 8 bits moves them on to the next input row. For x = 0, s is 0x63 and table 0
        // holds 0xC66363A5.
        table[x] = RotateRight32(PackWord(GfMultiply(s, 2), s, s, GfMultiply(s, 3)), 8 * column);
    }
    return table;
}

constexpr WordTable BuildDecipherTable(const ByteTable& inverseBox, int column) {
    WordTable table{};
    for (unsigned x = 0; x < 256; ++x) {
        const std::uint8_t s = inverseBox[x];
        // Same layout as the encipher tables, with the InvMixColumns coefficients 14, 9, 13, 11.
        table[x] = RotateRight32(PackWord(GfMultiply(s, 14), GfMultiply(s, 9), GfMultiply(s, 13), GfMultiply(s, 11)),
                                 8 * column);
    }
    return table;
}

constexpr ByteTable kSubstitutionBox = BuildSubstitutionBox();
constexpr ByteTable kInverseBox = BuildInverseBox(kSubstitutionBox);
// Known S-box values checked at compile time, so a slip in the field arithmetic stops the build
// instead of yielding a different cipher.
static_assert(kSubstitutionBox[0x00] == 0x63 && kSubstitutionBox[0x53] == 0xED && kSubstitutionBox[0xFF] == 0x16);
static_assert(kInverseBox[0x63] == 0x00 && kInverseBox[0x00] == 0x52);

constexpr std::array<WordTable, 4> kEncipherTables = {
    BuildEncipherTable(kSubstitutionBox, 0), BuildEncipherTable(kSubstitutionBox, 1),
    BuildEncipherTable(kSubstitutionBox, 2), BuildEncipherTable(kSubstitutionBox, 3)};
constexpr std::array<WordTable, 4> kDecipherTables = {
    BuildDecipherTable(kInverseBox, 0), BuildDecipherTable(kInverseBox, 1), BuildDecipherTable(kInverseBox, 2),
    BuildDecipherTable(kInverseBox, 3)};

// Round constants of the AES-256 key expansion, one per 8 key words.
constexpr std::array<std::uint32_t, 7> kRoundConstants = {0x01000000, 0x02000000, 0x04000000, 0x08000000,
                                                          0x10000000, 0x20000000, 0x40000000};

// Eight words, so the first two round keys are the cipher key itself.
constexpr std::size_t kKeyWords = kAesKeySize / 4;

// `index` runs from 0, the most significant byte, to 3.
constexpr std::uint8_t ByteOf(std::uint32_t word, int index) {
    return static_cast<std::uint8_t>(word >> (24 - 8 * index));
}

std::uint32_t SubstituteWord(std::uint32_t word) {
    return PackWord(kSubstitutionBox[ByteOf(word, 0)], kSubstitutionBox[ByteOf(word, 1)],
                    kSubstitutionBox[ByteOf(word, 2)], kSubstitutionBox[ByteOf(word, 3)]);
}

// InvMixColumns of one word, through the decipher tables (which apply the
// inverse S-box first, so the S-box cancels it).
std::uint32_t InverseMixColumn(std::uint32_t word) {
    return kDecipherTables[0][kSubstitutionBox[ByteOf(word, 0)]] ^
           kDecipherTables[1][kSubstitutionBox[ByteOf(word, 1)]] ^
           kDecipherTables[2][kSubstitutionBox[ByteOf(word, 2)]] ^
           kDecipherTables[3][kSubstitutionBox[ByteOf(word, 3)]];
}

void ExpandEncipherKeys(const std::uint8_t* key, std::array<std::uint32_t, kAes256RoundKeyWords>& words) {
    for (std::size_t i = 0; i < kKeyWords; ++i) {
        words[i] = PackWord(key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]);
    }
    // Each further word is the one eight places back XORed with the preceding word, which is
    // transformed first at every fourth position.
    for (std::size_t i = kKeyWords; i < words.size(); ++i) {
        std::uint32_t temp = words[i - 1];
        if (i % kKeyWords == 0) {
            // Rotating right by 24 bits equals rotating left by one byte. i takes the values 8, 16
            // up to 56 here, so the constant index runs from 0 to 6 and uses the whole table.
            temp = SubstituteWord(RotateRight32(temp, 24)) ^ kRoundConstants[i / kKeyWords - 1];
        } else if (i % kKeyWords == 4) {
            // The additional substitution halfway through each group of eight (i = 12, 20 and so
            // on) belongs to 256-bit keys; shorter AES keys do not have it.
            temp = SubstituteWord(temp);
        }
        words[i] = words[i - kKeyWords] ^ temp;
    }
}

void DeriveDecipherKeys(const std::array<std::uint32_t, kAes256RoundKeyWords>& encipherKeys,
                        std::array<std::uint32_t, kAes256RoundKeyWords>& decipherKeys) {
    for (int round = 0; round <= kAes256Rounds; ++round) {
        for (int column = 0; column < 4; ++column) {
            // Takes the rounds in reverse while keeping the column order: round 0 reads words 56
            // to 59, round 14 reads words 0 to 3.
            const std::uint32_t word = encipherKeys[4 * (kAes256Rounds - round) + column];
            const bool middleRound = round != 0 && round != kAes256Rounds;
            // A decipher table round mixes the state before the round key is XORed in, so the key
            // has to be mixed likewise. The first and last round keys meet no such mixing and stay
            // as they are.
            decipherKeys[4 * round + column] = middleRound ? InverseMixColumn(word) : word;
        }
    }
}

using State = std::array<std::uint32_t, 4>;

// Each group of four input bytes becomes one column, its first byte on top as row 0, so the result
// does not depend on the host's byte order.
State LoadState(const std::uint8_t* block, const std::uint32_t* roundKey) {
    State state;
    for (int column = 0; column < 4; ++column) {
        const std::uint8_t* p = block + 4 * column;
        state[column] = PackWord(p[0], p[1], p[2], p[3]) ^ roundKey[column];
    }
    return state;
}

void StoreState(const State& state, std::uint8_t* block) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            block[4 * column + row] = ByteOf(state[column], row);
        }
    }
}

// One table round. `shift` picks the source column of each row: +row for
// ShiftRows when enciphering, -row (that is, 4 - row) for InvShiftRows.
State TableRound(const State& s, const std::array<WordTable, 4>& tables, const std::uint32_t* roundKey, int shift) {
    // A separate state is needed because each new column reads bytes from all four old ones;
    // updating in place would feed new columns into later ones. With shift 1, column 3 takes its
    // row 1 byte from column 0.
    State next;
    for (int column = 0; column < 4; ++column) {
        next[column] = tables[0][ByteOf(s[column], 0)] ^ tables[1][ByteOf(s[(column + shift) % 4], 1)] ^
                       tables[2][ByteOf(s[(column + 2 * shift) % 4], 2)] ^
                       tables[3][ByteOf(s[(column + 3 * shift) % 4], 3)] ^ roundKey[column];
    }
    return next;
}

// Looks up single bytes in the box rather than words in the tables, because the last AES round has
// no MixColumns step. The row shift works as in TableRound.
State FinalRound(const State& s, const ByteTable& box, const std::uint32_t* roundKey, int shift) {
    State next;
    for (int column = 0; column < 4; ++column) {
        next[column] =
            PackWord(box[ByteOf(s[column], 0)], box[ByteOf(s[(column + shift) % 4], 1)],
                     box[ByteOf(s[(column + 2 * shift) % 4], 2)], box[ByteOf(s[(column + 3 * shift) % 4], 3)]) ^
            roundKey[column];
    }
    return next;
}

constexpr int kEncipherShift = 1;
// This is -1 modulo 4, kept positive because % on a negative operand would give a negative index.
// For column 0, row 1 reads column 3, row 2 reads column 6 % 4 = 2 and row 3 reads column 9 % 4 =
// 1.
constexpr int kDecipherShift = 3;

// With 14 rounds, key words 0 to 3 go in on loading, 13 table rounds use words 4 to 55, and the
// final round uses words 56 to 59. The input is read completely before anything is stored, which
// is what lets both pointers name the same block.
void RunCipher(const std::uint32_t* roundKeys, int rounds, const std::array<WordTable, 4>& tables, const ByteTable& box,
               int shift, const std::uint8_t* input, std::uint8_t* output) {
    State state = LoadState(input, roundKeys);
    for (int round = 1; round < rounds; ++round) {
        state = TableRound(state, tables, roundKeys + 4 * round, shift);
    }
    StoreState(FinalRound(state, box, roundKeys + 4 * rounds, shift), output);
}

}  // namespace

// The returned schedule contains the key itself in its first words, so its holder should wipe it
// after use, as AesCbcCipher does.
AesKeySchedule BuildAesKeySchedule(const std::uint8_t key[kAesKeySize]) {
    AesKeySchedule schedule;
    schedule.rounds = kAes256Rounds;
    ExpandEncipherKeys(key, schedule.encipherKeys);
    DeriveDecipherKeys(schedule.encipherKeys, schedule.decipherKeys);
    return schedule;
}

void AesEncipherBlock(const AesKeySchedule& schedule, const std::uint8_t input[kAesBlockSize],
                      std::uint8_t output[kAesBlockSize]) {
    RunCipher(schedule.encipherKeys.data(), schedule.rounds, kEncipherTables, kSubstitutionBox, kEncipherShift, input,
              output);
}

// The decipher keys are already stored in reverse round order, so the rounds count upwards here
// too.
void AesDecipherBlock(const AesKeySchedule& schedule, const std::uint8_t input[kAesBlockSize],
                      std::uint8_t output[kAesBlockSize]) {
    RunCipher(schedule.decipherKeys.data(), schedule.rounds, kDecipherTables, kInverseBox, kDecipherShift, input,
              output);
}

}  // namespace settings
