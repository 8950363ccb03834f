// The pictograms of the pages: a small drawing of each page's subject (a
// sheet of text, a stapled corner, a folded sheet, a tray...), drawn into a
// square box of the picture, as the page buttons and the tool bar show
// them.
#pragma once

#include "resources/tools/raster.h"

namespace ui_resources {

// Each page subject once: X(name).
// clang-format off
#define UI_PICTOGRAMS(X) \
    X(General) X(Layout) X(Finishing) X(Fold) X(Output) X(Paper) X(Cover) X(PerfectBinding) X(PageTrays) \
    X(PageTabs) X(TabSettings) X(Screen) X(Forms) X(Shifting) X(Stamp) X(Workflow) X(Authentication) \
    X(Configuration) X(About)
// clang-format on

enum class Pictogram {
#define UI_PICTOGRAM_ENUMERATOR(name) name,
    UI_PICTOGRAMS(UI_PICTOGRAM_ENUMERATOR)
#undef UI_PICTOGRAM_ENUMERATOR
};

void DrawPictogram(Pictogram pictogram, const Box& box, Raster& raster);

}  // namespace ui_resources
