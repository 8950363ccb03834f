#include "hosts/ps-driver/job/piece_tally.h"

namespace psdriver {

namespace {

// Counts the places where `mark` lies wholly inside the text. Only the
// places of `anchor`, a character of the mark that is rare in PostScript,
// are looked at: the search skips the text between them in one sweep, and
// each place of the mark has its anchor at the same offset.
std::size_t Count(std::string_view text, std::string_view mark, char anchor) {
    const std::size_t offset = mark.find(anchor);
    std::size_t n = 0;
    for (std::size_t at = text.find(anchor, offset); at != std::string_view::npos; at = text.find(anchor, at + 1)) {
        if (text.compare(at - offset, mark.size(), mark) == 0) ++n;
    }
    return n;
}

}  // namespace

void PieceTally::Add(std::string_view piece) {
    ++pieces;
    bytes += piece.size();
    entries += Count(piece, " put\r\n", '\r') + Count(piece, " undef\r\n", '\r');
    calls += Count(piece, " get exec } if", '}');
    comments += Count(piece, "%%DWERN", '%');
}

}  // namespace psdriver
