// The width a window's layout can give a control: what its sizers leave it
// of the width of the first window up the tree that its content does not
// size. A label wraps only where this is narrower than its one line.
#pragma once

#include <wx/window.h>

namespace kestrum {

// The width the window's sizers can give it, borders taken off: in a row
// (a horizontal box) what its neighbours' minimum widths leave of the
// row's room, in a column the column's room; a row's or a column's room is
// found the same way up to the window that holds the sizers, and that
// window's room up to a window placed by no sizer, whose own width counts.
// In a grid or wrap sizer the item's present width counts. 0 or less while
// the window is placed by no sizer or nothing above it has a size yet.
int OfferedWidth(const wxWindow& window);

}  // namespace kestrum
