/*
 * Checks a block copy that works only between areas with a gap between them and otherwise clears
 * the destination, and a block clear that must match copying zeros. Both run on a buffer of known
 * numbers, so each byte can be compared with its earlier value.
 */
#include "settings/record/byte_block.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>

namespace settings {
namespace {

using Buffer = std::array<std::uint8_t, 40>;

Buffer Numbered() {
    Buffer buffer;
    // The bytes run from 1 to 40, so none is zero and a cleared byte can't be mistaken for an
    // untouched one.
    std::iota(buffer.begin(), buffer.end(), 1);
    return buffer;
}

TEST(CopyByteBlock, CopiesOnlyBetweenSeparateAreasAndClearsOtherwise) {
    constexpr std::size_t kLength = 8;
    enum Outcome { kCopied, kCleared, kUnchanged };
    struct Case {
        const char* what;
        std::size_t destination;
        int source;  // offset in the buffer, -1 for null
        Outcome outcome;
    };
    // Areas that merely touch count as not separate: with length 8, a source at offset 8 clears
    // the destination, and one at 9 is copied.
    const Case cases[] = {
        {"separate areas", 0, 20, kCopied},
        {"a gap of one byte", 0, kLength + 1, kCopied},
        {"source starts where destination ends", 0, kLength, kCleared},
        {"destination starts where source ends", kLength, 0, kCleared},
        {"overlapping areas", 4, 0, kCleared},
        {"null source", 0, -1, kCleared},
        {"same address", 4, 4, kUnchanged},
    };
    for (const Case& c : cases) {
        Buffer buffer = Numbered();
        const Buffer before = buffer;
        const std::uint8_t* source = c.source < 0 ? nullptr : buffer.data() + c.source;
        CopyByteBlock(buffer.data() + c.destination, source, kLength);
        for (std::size_t i = 0; i < kLength; ++i) {
            // A source of -1 appears only with kCleared, so it is never used as an index here.
            const std::uint8_t expected = c.outcome == kCopied    ? before[c.source + i]
                                          : c.outcome == kCleared ? 0
                                                                  : before[c.destination + i];
            EXPECT_EQ(buffer[c.destination + i], expected) << c.what << ", byte " << i;
        }
        // Bytes from the destination's end onwards must keep their values, even where they belong
        // to the source.
        for (std::size_t i = kLength; i < buffer.size(); ++i) {
            if (i >= c.destination + kLength) {
                EXPECT_EQ(buffer[i], before[i]) << c.what << ", byte " << i;
            }
        }
    }
}

TEST(ClearByteBlock, MatchesACopyOfZerosAndIgnoresNull) {
    Buffer cleared = Numbered();
    Buffer copied = Numbered();
    const Buffer zeros{};
    ClearByteBlock(cleared.data() + 3, 30);
    CopyByteBlock(copied.data() + 3, zeros.data(), 30);
    EXPECT_EQ(cleared, copied);
    // Bytes 3 to 32 are cleared; their neighbours at 2 and 33 still hold 3 and 34.
    EXPECT_EQ(cleared[2], 3);
    EXPECT_EQ(cleared[33], 34);
    // There is nothing to compare here: returning without a crash is the check.
    ClearByteBlock(nullptr, 30);
    CopyByteBlock(nullptr, zeros.data(), 30);
}

}  // namespace
}  // namespace settings
