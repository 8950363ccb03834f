// What the print preview of a settings record shows, worked out before
// anything is painted: the sheet and its page thumbnails, the edge strips
// (punch holes, staples, fold-and-staple line, ring binding) and where they
// go, the page number of every thumbnail on the three sheets of the stack
// and the number on each sheet's dog-ear.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "settings/record/core_data.h"

namespace kestrum {

// The values of a record that decide the picture.
struct PrintPreviewTraits {
    std::uint8_t layout = 0;
    std::uint8_t binding = 0;
    std::uint8_t nUp = 0;
    bool sheetPortrait = true;
    bool portraitDocument = true;
    bool topBinding = false;
    bool duplex = false;
    bool firstBlank = false;  // a ring-bound first sheet printed on its back only
    bool lastBlank = false;   // a ring-bound last sheet printed on its back only
    bool reversedOrder = false;
    bool backSide = false;
    std::int32_t earCorner = 0;  // alignment bits of the dog-ear's corner
};

// Whether the sheet lies in landscape: the document's orientation, turned
// by a layout and by the 2-, 6- and 8-up values, which put the pages side
// by side.
bool PreviewSheetLandscape(const settings::CoreData& record);

PrintPreviewTraits DerivePrintPreviewTraits(const settings::CoreData& record);

// The N-up values come in pairs (forward, reverse) of one cell count: 1 to
// 6 for 2, 4, 6, 8, 9 and 16 cells; 0 stands for one cell (no N-up, or a
// value outside the list).
int NUpPairIndex(std::uint8_t nUp);

// How the thumbnails fill the content rectangle.
enum class ContentGrid { kOne, kTwo, kFour, kSix, kEight, kNine, kSixteen };

struct ContentPlan {
    const char* image;
    ContentGrid grid;
    bool turnFirst;
    bool turnSecond;
};

// Where an edge strip goes on each sheet.
enum class StripArea {
    kInset,       // the sheet inset by 9 pixels
    kContent,     // the content rectangle
    kWholeSheet,  // the sheet's own rectangle
};

struct StripPlan {
    const char* image;
    std::int32_t alignment;
    StripArea area;
    bool scaledToPaper;   // grows and shrinks with the output paper's edge
    bool fittedToSquare;  // fitted into the square of the inset's smaller side first
    bool mirrored;        // mirrored left to right (a ring binding drawn for the right edge)
};

struct DogEarPlan {
    const char* image;
    std::int32_t numberAlignment;  // inside the ear
    bool numberClockwise;          // the quarter-turn of the number
    std::array<bool, 3> onSheet;   // first, middle, last
    std::array<std::optional<std::uint64_t>, 3> numbers;
    bool numberTurned;  // the number also turned by 180 degrees
};

// The numbers of one sheet's cells in reading order; none is an empty layer.
using SheetNumbers = std::vector<std::optional<std::uint64_t>>;

struct NumberingPlan {
    std::array<SheetNumbers, 3> fronts;
    std::array<bool, 3> centred;           // per sheet: numbers centred in their cells, else top left
    bool scaledDown = false;               // the numbers at three quarters of their size
    std::array<bool, 2> turnedCells = {};  // cells whose number is turned with its content
};

struct PrintPreviewPlan {
    PrintPreviewTraits traits;
    const char* paperImage;
    ContentPlan content;
    std::vector<StripPlan> strips;  // in painting order
    NumberingPlan numbering;
    std::optional<DogEarPlan> dogEar;
};

PrintPreviewPlan PlanPrintPreview(const settings::CoreData& record);

}  // namespace kestrum
