// The page the simulated driver prints on, from the public DEVMODE and its
// own part, and the page metrics it reports before any plug-in has its say:
// a printable area inset by a sixth of an inch on every side.
#pragma once

#include <cstdint>

#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "winapi/gdi_driver.h"

namespace psdriver {

struct PageGeometry {
    std::uint32_t widthMicrometres;
    std::uint32_t heightMicrometres;
    std::uint32_t resolutionX;  // dots per inch
    std::uint32_t resolutionY;
};

// The sheet of the DEVMODE's form among the printer's forms (the driver's
// custom size for the paper code 0x7FFF, A4 for a code without a form),
// turned for landscape, at the DEVMODE's resolution (600 dpi when it gives
// none).
PageGeometry PageGeometryOf(HANDLE printer, DevmodeBuffer& devmode);

GDIINFO DriverGdiInfo(const PageGeometry& page);

// The imageable area in micrometres (left, top, right, bottom).
RECTL DriverImageableArea(const PageGeometry& page);

}  // namespace psdriver
