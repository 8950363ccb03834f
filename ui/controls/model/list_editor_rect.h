// Where the list puts an in-place editor over a cell: inside the client
// area and at least a minimum width wide.
#pragma once

#include "ui/controls/model/list_types.h"

namespace kestrum {

// The narrowest an in-place editor is made.
inline constexpr int kMinimumEditorWidth = 100;

// The editor's rectangle for a cell rectangle in a client area of the
// given size: the cell's visible part, cut to the client width, widened
// to the minimum width and pushed back inside from the right and bottom,
// then moved 2 pixels left and 1 down onto the cell's text.
ListRect EditorRectForCell(const ListRect& cell, int clientWidth, int clientHeight);

}  // namespace kestrum
