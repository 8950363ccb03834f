// The page numbers of the thumbnails of a print preview: sheet sides of R
// rows and K columns, numbered side by side, row by row, column by column,
// with the columns or rows run backwards for a reversed page order.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/preview/image_operations.h"

namespace kestrum {

inline constexpr int kColumnsReversed = 1;
inline constexpr int kRowsReversed = 2;

class PageOrderGrid {
public:
    // Empty when rows, columns or sides is 0.
    PageOrderGrid(int rows, int columns, int sides, int flags);

    // The page number of the cell at the position, counted from 1 in
    // reading order over all sides; 0 for a position outside the grid.
    std::uint64_t PageAt(std::uint64_t position) const;

    ImageLayer CentredNumberLayer(std::uint64_t position) const;
    ImageLayer CornerNumberLayer(std::uint64_t position) const;

private:
    std::vector<std::uint64_t> pagesByPosition_;
};

}  // namespace kestrum
