// The standard paper table: the 36 standard page sizes, their look-up by
// paper id and their dimensions in any unit.
//
// A paper id is a PageSize index: 0 to 35 are the standard sizes, 36 is the
// custom size, which has no row. The row order decides ties in the size
// search.
#pragma once

#include <cstdint>
#include <span>

namespace settings {

inline constexpr std::int32_t kStandardPaperCount = 36;
// The custom size, and the answer of a paper look-up that finds nothing.
inline constexpr std::int32_t kCustomPaperId = 36;

enum class PaperUnitSystem : std::int32_t { Neither = 0, Inch = 1, Metric = 2 };

struct PaperSizeInfo {
    std::int32_t id;          // PageSize index
    std::int32_t targetCode;  // TargetPaperSize index of the same size, id + 1; its paper class
    PaperUnitSystem unitSystem;
    std::int32_t width;   // 1/1000 mm
    std::int32_t height;  // 1/1000 mm
    std::int32_t reserved1;
    double widthPt;
    double heightPt;
    std::int32_t windowsPaperCode;  // DEVMODE dmPaperSize; 0 when Windows has none
    std::int32_t doubleSizeId;      // the paper of twice the area; 36 none
    std::int32_t quadSizeId;        // the paper of four times the area; 36 none
    std::int32_t reserved2;
};

// The 36 rows in table order.
std::span<const PaperSizeInfo, kStandardPaperCount> StandardPaperSizes();

// The first row with that id; null for the custom id 36 and for any id
// without a row.
const PaperSizeInfo* FindPaperSize(std::int32_t paperId);

struct PaperDimensions {
    std::int32_t width;
    std::int32_t height;
};

// Where GetPaperDimensions takes a size from.
enum PaperDimensionSource : std::int32_t {
    kDimensionsFromMicrometres = 0,
    kDimensionsFromPoints = 1,
    // Points when Windows has no paper code for the size, else micrometres.
    kDimensionsFromPointsUnlessWindowsPaper = 2,
};

// Fills `size` in units of 1/u mm; leaves it untouched for an id without a
// row. Any source other than 1 and 2 reads the micrometre size.
void GetPaperDimensions(std::int32_t paperId, std::uint32_t unitsPerMillimetre, std::int32_t source,
                        PaperDimensions& size);

}  // namespace settings
