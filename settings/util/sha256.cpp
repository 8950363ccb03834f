/*
 * Computes a SHA-256 digest of one contiguous input in a single call. A context on the stack
 * carries the byte total, the eight-word running hash and a buffer for a part block. Feeding
 * compresses whole blocks into the hash and buffers the rest; finishing adds the padding and bit
 * length, compresses the last one or two blocks and writes the hash out big-endian. The context is
 * wiped before returning.
 */
#include "settings/util/sha256.h"

#include <string.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace settings {
namespace {

constexpr std::size_t kBlockSize = 64;
// The message length in bits fills the last 8 bytes of the final block, from offset 56.
constexpr std::size_t kLengthFieldOffset = kBlockSize - 8;

// Starting hash and round constants are fixed by the SHA-256 standard; a change to any word
// changes the digests.
constexpr std::array<std::uint32_t, 8> kInitialHash = {
    0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A, 0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19,
};

constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2,
};

// byteCount modulo 64 is also the number of pending bytes at the front of `block`, so no separate
// fill count is stored. Bytes behind that point are stale and must be overwritten before the block
// is processed.
struct Sha256Context {
    std::uint64_t byteCount = 0;
    std::array<std::uint32_t, 8> state = kInitialHash;
    std::array<std::uint8_t, kBlockSize> block{};
};

// n must lie between 1 and 31; with 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
constexpr std::uint32_t RotateRight(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
// Bit by bit, takes y where x is 1 and z where x is 0.
constexpr std::uint32_t Choose(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) ^ (~x & z); }
// Each result bit is the value that at least two of the three inputs hold there.
constexpr std::uint32_t Majority(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return (x & y) ^ (x & z) ^ (y & z);
}
constexpr std::uint32_t BigSigma0(std::uint32_t x) {
    return RotateRight(x, 2) ^ RotateRight(x, 13) ^ RotateRight(x, 22);
}
constexpr std::uint32_t BigSigma1(std::uint32_t x) {
    return RotateRight(x, 6) ^ RotateRight(x, 11) ^ RotateRight(x, 25);
}
// The two small sigmas serve the message schedule and end in a plain shift, not a rotation as in
// the big ones used by the rounds.
constexpr std::uint32_t SmallSigma0(std::uint32_t x) { return RotateRight(x, 7) ^ RotateRight(x, 18) ^ (x >> 3); }
constexpr std::uint32_t SmallSigma1(std::uint32_t x) { return RotateRight(x, 17) ^ RotateRight(x, 19) ^ (x >> 10); }

std::uint32_t LoadBigEndian32(const std::uint8_t* p) {
    // Assembled byte by byte, so host byte order and alignment do not matter: 01 02 03 04 gives
    // 0x01020304.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void StoreBigEndian32(std::uint32_t value, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(value >> 24);
    p[1] = static_cast<std::uint8_t>(value >> 16);
    p[2] = static_cast<std::uint8_t>(value >> 8);
    p[3] = static_cast<std::uint8_t>(value);
}

// One round. Instead of shifting the eight working variables, the caller
// rotates the roles of the arguments: the new `a` lands in `h`, the new `e` in `d`.
inline void Round(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t& d, std::uint32_t e, std::uint32_t f,
                  std::uint32_t g, std::uint32_t& h, std::uint32_t roundConstant, std::uint32_t scheduleWord) {
    // Both sums are complete before d and h are written, because t1 needs the old h. Additions
    // wrap modulo 2^32, as the algorithm requires.
    const std::uint32_t t1 = h + BigSigma1(e) + Choose(e, f, g) + roundConstant + scheduleWord;
    const std::uint32_t t2 = BigSigma0(a) + Majority(a, b, c);
    d += t1;
    h = t1 + t2;
}

// Compresses one 64-byte block into `state`: expands the block to 64 schedule words, runs 64
// rounds on a copy of the state and adds the copy back.
void ProcessBlock(std::array<std::uint32_t, 8>& state, const std::uint8_t* block) {
    std::array<std::uint32_t, 64> w;
    for (std::size_t t = 0; t < 16; ++t) {
        w[t] = LoadBigEndian32(block + 4 * t);
    }
    // Each further word mixes four earlier ones, the oldest 16 places back, so the words must be
    // filled in ascending order.
    for (std::size_t t = 16; t < 64; ++t) {
        w[t] = SmallSigma1(w[t - 2]) + w[t - 7] + SmallSigma0(w[t - 15]) + w[t - 16];
    }

    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    const auto& k = kRoundConstants;

    Round(a, b, c, d, e, f, g, h, k[0], w[0]);
    // The first round left its new `a` in h and its new `e` in d, so h is now passed first and
    // every name moves one place to the right.
    Round(h, a, b, c, d, e, f, g, k[1], w[1]);
    Round(g, h, a, b, c, d, e, f, k[2], w[2]);
    Round(f, g, h, a, b, c, d, e, k[3], w[3]);
    Round(e, f, g, h, a, b, c, d, k[4], w[4]);
    Round(d, e, f, g, h, a, b, c, k[5], w[5]);
    Round(c, d, e, f, g, h, a, b, k[6], w[6]);
    Round(b, c, d, e, f, g, h, a, k[7], w[7]);

    // After eight rounds the names are back in their first positions, so the same eight-line
    // pattern repeats with the next constants and words.
    Round(a, b, c, d, e, f, g, h, k[8], w[8]);
    Round(h, a, b, c, d, e, f, g, k[9], w[9]);
    Round(g, h, a, b, c, d, e, f, k[10], w[10]);
    Round(f, g, h, a, b, c, d, e, k[11], w[11]);
    Round(e, f, g, h, a, b, c, d, k[12], w[12]);
    Round(d, e, f, g, h, a, b, c, k[13], w[13]);
    Round(c, d, e, f, g, h, a, b, k[14], w[14]);
    Round(b, c, d, e, f, g, h, a, k[15], w[15]);

    Round(a, b, c, d, e, f, g, h, k[16], w[16]);
    Round(h, a, b, c, d, e, f, g, k[17], w[17]);
    Round(g, h, a, b, c, d, e, f, k[18], w[18]);
    Round(f, g, h, a, b, c, d, e, k[19], w[19]);
    Round(e, f, g, h, a, b, c, d, k[20], w[20]);
    Round(d, e, f, g, h, a, b, c, k[21], w[21]);
    Round(c, d, e, f, g, h, a, b, k[22], w[22]);
    Round(b, c, d, e, f, g, h, a, k[23], w[23]);

    Round(a, b, c, d, e, f, g, h, k[24], w[24]);
    Round(h, a, b, c, d, e, f, g, k[25], w[25]);
    Round(g, h, a, b, c, d, e, f, k[26], w[26]);
    Round(f, g, h, a, b, c, d, e, k[27], w[27]);
    Round(e, f, g, h, a, b, c, d, k[28], w[28]);
    Round(d, e, f, g, h, a, b, c, k[29], w[29]);
    Round(c, d, e, f, g, h, a, b, k[30], w[30]);
    Round(b, c, d, e, f, g, h, a, k[31], w[31]);

    Round(a, b, c, d, e, f, g, h, k[32], w[32]);
    Round(h, a, b, c, d, e, f, g, k[33], w[33]);
    Round(g, h, a, b, c, d, e, f, k[34], w[34]);
    Round(f, g, h, a, b, c, d, e, k[35], w[35]);
    Round(e, f, g, h, a, b, c, d, k[36], w[36]);
    Round(d, e, f, g, h, a, b, c, k[37], w[37]);
    Round(c, d, e, f, g, h, a, b, k[38], w[38]);
    Round(b, c, d, e, f, g, h, a, k[39], w[39]);

    Round(a, b, c, d, e, f, g, h, k[40], w[40]);
    Round(h, a, b, c, d, e, f, g, k[41], w[41]);
    Round(g, h, a, b, c, d, e, f, k[42], w[42]);
    Round(f, g, h, a, b, c, d, e, k[43], w[43]);
    Round(e, f, g, h, a, b, c, d, k[44], w[44]);
    Round(d, e, f, g, h, a, b, c, k[45], w[45]);
    Round(c, d, e, f, g, h, a, b, k[46], w[46]);
    Round(b, c, d, e, f, g, h, a, k[47], w[47]);

    Round(a, b, c, d, e, f, g, h, k[48], w[48]);
    Round(h, a, b, c, d, e, f, g, k[49], w[49]);
    Round(g, h, a, b, c, d, e, f, k[50], w[50]);
    Round(f, g, h, a, b, c, d, e, k[51], w[51]);
    Round(e, f, g, h, a, b, c, d, k[52], w[52]);
    Round(d, e, f, g, h, a, b, c, k[53], w[53]);
    Round(c, d, e, f, g, h, a, b, k[54], w[54]);
    Round(b, c, d, e, f, g, h, a, k[55], w[55]);

    Round(a, b, c, d, e, f, g, h, k[56], w[56]);
    Round(h, a, b, c, d, e, f, g, k[57], w[57]);
    Round(g, h, a, b, c, d, e, f, k[58], w[58]);
    Round(f, g, h, a, b, c, d, e, k[59], w[59]);
    Round(e, f, g, h, a, b, c, d, k[60], w[60]);
    Round(d, e, f, g, h, a, b, c, k[61], w[61]);
    Round(c, d, e, f, g, h, a, b, k[62], w[62]);
    Round(b, c, d, e, f, g, h, a, k[63], w[63]);

    // 64 is a multiple of 8, so a to h again hold their own roles and match the state words in
    // order. Adding to the old state chains this block to those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

// Whole 64-byte blocks are processed straight from the input; only a
// trailing part block is kept in the context's buffer.
void Feed(Sha256Context& context, const std::uint8_t* bytes, std::uint32_t length) {
    // Must be read before the total is raised, as it tells how much of the buffer is already
    // filled.
    std::size_t used = context.byteCount % kBlockSize;
    context.byteCount += length;
    std::size_t remaining = length;
    if (used != 0) {
        // Tops up the part block first. With 60 bytes pending and 10 new ones, 4 complete the
        // block and the other 6 go on to the code below.
        const std::size_t take = std::min(remaining, kBlockSize - used);
        std::memcpy(context.block.data() + used, bytes, take);
        bytes += take;
        remaining -= take;
        used += take;
        if (used < kBlockSize) {
            return;
        }
        ProcessBlock(context.state, context.block.data());
    }
    for (; remaining >= kBlockSize; remaining -= kBlockSize, bytes += kBlockSize) {
        ProcessBlock(context.state, bytes);
    }
    if (remaining != 0) {
        // The buffer is empty or has just been processed here, so the rest goes to its front.
        std::memcpy(context.block.data(), bytes, remaining);
    }
}

// Pads with one 0x80 byte, zeros and the bit length, then writes the 32-byte digest. It alters the
// buffer and state, so the context cannot be fed further.
void Finish(Sha256Context& context, std::uint8_t* digest) {
    const std::uint64_t bitCount = context.byteCount * 8;
    std::size_t used = context.byteCount % kBlockSize;
    // At most 63 bytes are pending, so there is room for this byte.
    context.block[used++] = 0x80;
    // The marker must not reach into the length field. With 55 pending bytes `used` is now 56 and
    // one block suffices; with 56 it is 57, so this block is zero-filled and processed and the
    // length goes into a second one.
    if (used > kLengthFieldOffset) {
        std::memset(context.block.data() + used, 0, kBlockSize - used);
        ProcessBlock(context.state, context.block.data());
        used = 0;
    }
    std::memset(context.block.data() + used, 0, kLengthFieldOffset - used);
    // The 64-bit count is stored big-endian as two words, the high one first.
    StoreBigEndian32(static_cast<std::uint32_t>(bitCount >> 32), context.block.data() + kLengthFieldOffset);
    StoreBigEndian32(static_cast<std::uint32_t>(bitCount), context.block.data() + kLengthFieldOffset + 4);
    ProcessBlock(context.state, context.block.data());
    for (std::size_t i = 0; i < context.state.size(); ++i) {
        StoreBigEndian32(context.state[i], digest + 4 * i);
    }
}

}  // namespace

void Sha256(const void* bytes, std::uint32_t length, std::uint8_t digest[kSha256DigestSize]) {
    Sha256Context context;
    // For length 0 the pointer is not touched, so it may be null; the digest is then that of the
    // empty message.
    if (length != 0) {
        Feed(context, static_cast<const std::uint8_t*>(bytes), length);
    }
    Finish(context, digest);
    // The hashed bytes are often key material; leave no trace of them on the stack.
    explicit_bzero(&context, sizeof context);
}

}  // namespace settings
