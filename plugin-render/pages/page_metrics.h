// The page metrics the plug-in imposes on the driver: full bleed removes
// the unprintable margins of most page sizes, and the imageable area never
// exceeds the largest area the device prints, 890 x 1370 points.
//
// Lengths are micrometres (25,400 per inch) or device pixels.
#pragma once

#include <cstdint>

#include "settings/record/core_data.h"
#include "winapi/devmode.h"
#include "winapi/gdi_driver.h"

namespace ostrak {

struct PixelArea {
    std::int64_t width;
    std::int64_t height;
};

// The wide, tab and custom page sizes, on which full bleed has no effect.
bool IsFullBleedExempt(std::int32_t pageSize);

// The page the device prints on, in micrometres: 324.0 x 483.3 mm, or the
// record's custom size for PageSize 36.
PixelArea PrintablePageMicrometres(const settings::CoreData& record);

// The largest area the device prints, in pixels of the two resolutions,
// for a page in micrometres.
PixelArea MaxPrintableArea(std::uint32_t horizontalResolution, std::uint32_t verticalResolution,
                           std::uint32_t pageWidth, std::uint32_t pageHeight, std::int32_t fullBleed,
                           std::int32_t pageSize);

// The GDIINFO as the job's settings shape it: the whole sheet under full
// bleed, and the printable area clamped to the largest one (turned for
// landscape, scaled by the public DEVMODE's dmScale) and centred. Nothing
// changes without a resolution.
void ShapeGdiInfo(GDIINFO& gdiInfo, const settings::CoreData& record, const DEVMODEW* publicDevmode);

// The imageable area (micrometres) as the job's settings shape it: from
// the sheet's corner under full bleed, and centred within the largest area.
// True when the rectangle changed.
bool ShapeImageableArea(RECTL& area, const settings::CoreData& record);

}  // namespace ostrak
