// The page order of the print preview's thumbnails.
#include "ui/preview/page_order_grid.h"

#include <cstddef>

#include "ui/preview/number_images.h"

namespace kestrum {

// Maps each cell's reading position to its page number in a table that the constructor fills once
// and the lookups only read. Pages are counted in running order while the flags mirror the cell
// written to within its side, so the sides keep their order. The layer functions pair the
// looked-up number's picture with an alignment.
PageOrderGrid::PageOrderGrid(int rows, int columns, int sides, int flags) {
    if (rows <= 0 || columns <= 0 || sides <= 0) return;
    const std::size_t cellsPerSide = std::size_t(rows) * std::size_t(columns);
    pagesByPosition_.resize(cellsPerSide * std::size_t(sides));
    std::uint64_t page = 1;
    for (int side = 0; side < sides; ++side) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column, ++page) {
                const int cellRow = (flags & kRowsReversed) ? rows - 1 - row : row;
                const int cellColumn = (flags & kColumnsReversed) ? columns - 1 - column : column;
                // With 2 rows, 3 columns and kColumnsReversed, page 1 lands at index 2, so
                // PageAt(3) returns 1.
                pagesByPosition_[side * cellsPerSide + std::size_t(cellRow) * columns + cellColumn] = page;
            }
        }
    }
}

std::uint64_t PageOrderGrid::PageAt(std::uint64_t position) const {
    if (position == 0 || position > pagesByPosition_.size()) return 0;
    return pagesByPosition_[position - 1];
}

ImageLayer PageOrderGrid::CentredNumberLayer(std::uint64_t position) const {
    return {NumberImage(PageAt(position)), kAlignCentre, false};
}

ImageLayer PageOrderGrid::CornerNumberLayer(std::uint64_t position) const {
    return {NumberImage(PageAt(position)), 0, false};
}

}  // namespace kestrum
