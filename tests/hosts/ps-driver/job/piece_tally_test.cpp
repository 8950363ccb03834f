/*
 * Checks how a tally counts table entries, procedure calls and comments in the pieces of a job,
 * with one table of pieces and expected counts. Every piece is added twice to one tally, so all
 * the totals must be double those of the row.
 */
#include "hosts/ps-driver/job/piece_tally.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Marks at the edges of a piece, cut by them, next to each other and
// inside each other's text.
TEST(PieceTally, CountsEveryMarkThatLiesWhollyInsideThePiece) {
    // In the fourth row the space before put matters: " put" and " undef" with their line ends
    // give two entries, while the last "put" starts its line and is not counted. A line end cut
    // after the carriage return, as in the third row, does not count either.
    const struct {
        std::string piece;
        std::size_t entries;
        std::size_t calls;
        std::size_t comments;
    } cases[] = {
        {"", 0, 0, 0},
        {" put\r\n", 1, 0, 0},
        {"A /B 1 put\r", 0, 0, 0},
        {"\r\nA /B 1 put\r\n /C undef\r\nput\r\n", 2, 0, 0},
        {"%%DWERN", 0, 0, 1},
        {"%%%DWERN%%DWERN%DWERN", 0, 0, 2},
        {"%%DWER", 0, 0, 0},
        {"} if get exec } if D /E get exec } i", 0, 1, 0},
        {"D /E get exec } ifD /F get exec } if\r\n /G 1 put\r\n%%DWERN-X", 1, 2, 1},
    };
    for (const auto& c : cases) {
        psdriver::PieceTally tally{psdriver::PieceOrigin::Plugin, 0};
        tally.Add(c.piece);
        tally.Add(c.piece);
        EXPECT_EQ(tally.pieces, 2u);
        EXPECT_EQ(tally.bytes, 2 * c.piece.size());
        EXPECT_EQ(tally.entries, 2 * c.entries) << c.piece;
        EXPECT_EQ(tally.calls, 2 * c.calls) << c.piece;
        EXPECT_EQ(tally.comments, 2 * c.comments) << c.piece;
    }
}

}  // namespace
