// The search of the standard paper table by size: the rows within 1 pt of a
// size in both dimensions (never turned), closest by area first.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "settings/paper/paper_size_table.h"

namespace settings {

struct PaperSizeMatch {
    // The first row, in table order, that came closest by area; 36 when no
    // row lies within 1 pt. It is also the first candidate, so a search
    // without a name needs no name comparison.
    std::int32_t bestId = kCustomPaperId;
    // The rows whose area difference equals the smallest one (within the
    // double epsilon), in table order.
    std::array<std::int32_t, kStandardPaperCount> candidateIds{};
    std::size_t candidateCount = 0;

    std::span<const std::int32_t> Candidates() const { return {candidateIds.data(), candidateCount}; }
};

// Sizes in points.
PaperSizeMatch MatchPaperSizePt(double width, double height);

// Sizes in units of 1/u mm, rescaled to micrometres first when u is not
// 1000.
PaperSizeMatch MatchPaperSize(std::uint32_t width, std::uint32_t height, std::uint32_t unitsPerMillimetre);

}  // namespace settings
