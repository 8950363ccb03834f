/*
 * Adds up the size of each spooled piece and the marks found in it.
 */
#include "hosts/ps-driver/piece_tally.h"

namespace psdriver {

namespace {

std::size_t Count(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    // Resuming one character on, not past the match, would count overlapping marks too.
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

void PieceTally::Add(std::string_view piece) {
    ++pieces;
    bytes += piece.size();
    entries += Count(piece, " put\r\n") + Count(piece, " undef\r\n");
    calls += Count(piece, " get exec } if");
    comments += Count(piece, "%%DWERN");
}

}  // namespace psdriver
