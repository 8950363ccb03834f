// The print preview: three sheets of the job fanned out like a small stack,
// each with its page thumbnails, page numbers, edge strips and dog-ear,
// composed from resource pictures for a settings record, cached by the
// record's print-preview key and fitted into the box asked for.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <array>
#include <cstdint>
#include <vector>

#include "settings/paper/output_paper.h"
#include "settings/record/core_data.h"
#include "ui/preview/image_operations.h"
#include "ui/preview/print_preview_plan.h"

namespace kestrum {

// Writes the picture fitted into the box to `out` and returns it.
wxImage ComposePrintPreview(wxImage& out, const settings::CoreData& record, const wxSize& box);

const wxImage& PrintPreviewHalfPageImage(bool landscapeCells);
const wxImage& PrintPreviewEighthPageImage(bool landscapeCells);
const wxImage& PrintPreviewTargetImage(bool landscape);

// The area of a sheet picture the thumbnails fill: the sheet inset by 9
// pixels; for 6 cells without a layout shortened by a quarter along the
// long side and kept centred, so that each cell has a page's proportions.
wxRect PreviewContentRect(const wxImage& sheet, std::uint8_t layout, std::uint8_t nUp);

// The page thumbnail centred in every cell of the grid over the rectangle;
// the flag picks the portrait sheet's grid. Only two cells can be turned.
void DrawContentGrid(ContentGrid grid, const wxImage& image, wxImage& target, bool flag, const wxRect& rect,
                     bool turnFirst = false, bool turnSecond = false);

// Rescales a strip drawn against an A4 edge to the output paper's binding
// edge (sizes in 1/1000 mm), by at most sqrt(2) either way, keeping its
// thickness at most that of the strip as drawn.
void ScaleEdgeStripToPaper(wxImage& strip, const settings::CoreData& record, const settings::OutputPaper& paper);

// The three sheets of the stack (first, middle, last) and where their
// thumbnails lie.
class SheetStack {
public:
    SheetStack(std::array<wxImage, 3> sheets, bool sheetPortrait, const wxRect& content)
        : sheets_(std::move(sheets)), sheetPortrait_(sheetPortrait), content_(content) {}

    // Paints the numbers of list k onto sheet k where NumberBoxes puts
    // them, each list holding one layer per cell in reading order: 1, 2, 4,
    // 6, 8, 9 or 16 cells; the corner of sheet k's dog-ear is kept clear.
    void PaintNumbers(const std::array<std::vector<ImageLayer>, 3>& layers, const std::array<wxRect, 3>& turnedCorners);

    std::array<wxImage, 3>& Sheets() { return sheets_; }

private:
    std::array<wxImage, 3> sheets_;
    bool sheetPortrait_;
    wxRect content_;
};

// Where the numbers of one sheet go, one box per layer in the cells'
// reading order: the layer's image placed in its cell by its alignment;
// a box that meets the sheet's turned corner moves below (or above) the
// corner, and is empty when its cell has no room there. A layer without an
// image has an empty box.
std::vector<wxRect> NumberBoxes(const std::vector<ImageLayer>& layers, bool sheetPortrait, const wxRect& content,
                                const wxRect& turnedCorner);

// The numbers of one sheet of the stack as the composer places them, in the
// sheet's pixels, and the corner of its dog-ear (empty without one).
struct SheetNumberPlaces {
    std::vector<wxRect> numbers;
    wxRect turnedCorner;
};

std::array<SheetNumberPlaces, 3> PlacePrintPreviewNumbers(const settings::CoreData& record);

}  // namespace kestrum
