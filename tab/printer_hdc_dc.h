// A toolkit device context over a printer device context: the tab text is
// drawn through the printer's driver with the same code that draws the
// on-screen close-up.
#pragma once

#include <wx/dc.h>

#include "winapi/gdi.h"

namespace tab {

// Forwards fonts, pens, brushes, text colours, clipping, lines, polygons,
// rectangles and (rotated) text to the graphics functions; measures text
// with the driver's fonts. Clear leaves the page as it is (a printer
// context has no window or bitmap behind it); arcs, ellipses, icons,
// bitmaps and blits are not drawn. The context stays the caller's.
class PrinterHdcDC : public wxDC {
public:
    explicit PrinterHdcDC(HDC printer);
};

// The printer context behind a PrinterHdcDC; null for any other context.
HDC PrinterDcHandle(const wxDC& dc);

}  // namespace tab
