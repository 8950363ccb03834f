/*
 * Turns a DEVMODE into a page (sheet size in micrometres, dots per inch) and derives the device
 * metrics from it. PageGeometryOf picks the sheet from the driver's custom size or the printer's
 * forms, then applies orientation and resolution. DriverGdiInfo and DriverImageableArea both work
 * on the finished geometry, so they see a landscape page as already turned and share the same
 * margin.
 */
#include "hosts/ps-driver/job/page_setup.h"

#include <cmath>
#include <utility>

#include "hosts/ps-driver/devmode/core_part_model.h"
#include "hosts/ps-driver/job/page_forms.h"

namespace psdriver {

namespace {

constexpr std::uint32_t kMicrometresPerInch = 25400;
// Integer division makes this 4233 micrometres.
constexpr std::uint32_t kMarginMicrometres = kMicrometresPerInch / 6;
constexpr std::uint32_t kDefaultResolution = 600;
constexpr SHORT kCustomPaperCode = 0x7FFF;

// Rounds to the nearest dot: 210000 micrometres at 600 dpi is 4960.6, so 4961. The product is
// taken in double because it could wrap in 32 bits for a large sheet at high resolution.
LONG Pixels(std::uint32_t micrometres, std::uint32_t resolution) {
    return static_cast<LONG>(std::lround(static_cast<double>(micrometres) * resolution / kMicrometresPerInch));
}

// Reads a little-endian word byte by byte, so the address needs no alignment.
std::uint32_t LoadWord(const std::uint8_t* at) {
    return std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
           (std::uint32_t{at[3]} << 24);
}

// A sheet of the form's size, at the default resolution.
PageGeometry FormSheet(const SIZEL& form) {
    return {static_cast<std::uint32_t>(form.cx), static_cast<std::uint32_t>(form.cy), kDefaultResolution,
            kDefaultResolution};
}

// The driver's custom size from its own part of the DEVMODE; the default
// form when the part has none.
PageGeometry CustomSheet(HANDLE printer, DevmodeBuffer& devmode) {
    const std::uint8_t* core = devmode.CorePart().data();
    const std::uint32_t width = LoadWord(core + kCoreCustomWidthOffset);
    const std::uint32_t length = LoadWord(core + kCoreCustomLengthOffset);
    // Both sides must be set; a single zero discards the pair.
    if (width != 0 && length != 0) return {width, length, kDefaultResolution, kDefaultResolution};
    return FormSheet(DefaultFormSize(printer));
}

}  // namespace

PageGeometry PageGeometryOf(HANDLE printer, DevmodeBuffer& devmode) {
    const DEVMODEW& fields = *devmode.Public();
    PageGeometry page = fields.dmPaperSize == kCustomPaperCode ? CustomSheet(printer, devmode)
                                                               : FormSheet(DevmodeFormSize(printer, fields));
    // Only the sides are swapped. The X resolution then applies to the turned page's width.
    if (fields.dmOrientation == DMORIENT_LANDSCAPE) std::swap(page.widthMicrometres, page.heightMicrometres);
    // Print quality can also be negative, for the device-independent grades; those keep the
    // default resolution.
    if ((fields.dmFields & DM_PRINTQUALITY) != 0 && fields.dmPrintQuality > 0) {
        page.resolutionX = static_cast<std::uint32_t>(fields.dmPrintQuality);
        page.resolutionY = page.resolutionX;
    }
    // Must follow the print quality, which sets both axes: quality 600 with a Y resolution of 300
    // gives 600 by 300.
    if ((fields.dmFields & DM_YRESOLUTION) != 0 && fields.dmYResolution > 0) {
        page.resolutionY = static_cast<std::uint32_t>(fields.dmYResolution);
    }
    return page;
}

GDIINFO DriverGdiInfo(const PageGeometry& page) {
    GDIINFO info{};
    info.ulVersion = 0x500;
    info.ulTechnology = DT_RASPRINTER;
    info.ulLogPixelsX = page.resolutionX;
    info.ulLogPixelsY = page.resolutionY;
    info.cBitsPixel = 1;
    info.cPlanes = 1;
    info.ulNumColors = 2;
    info.ulAspectX = page.resolutionX;
    info.ulAspectY = page.resolutionY;
    info.szlPhysSize = {Pixels(page.widthMicrometres, page.resolutionX),
                        Pixels(page.heightMicrometres, page.resolutionY)};
    info.ptlPhysOffset = {Pixels(kMarginMicrometres, page.resolutionX), Pixels(kMarginMicrometres, page.resolutionY)};
    // The margin comes off both sides: 4961 dots less twice 100 leaves 4761 for a 210000
    // micrometre width at 600 dpi.
    info.ulHorzRes = static_cast<ULONG>(info.szlPhysSize.cx - 2 * info.ptlPhysOffset.x);
    info.ulVertRes = static_cast<ULONG>(info.szlPhysSize.cy - 2 * info.ptlPhysOffset.y);
    // The printable width in micrometres, stored negated: 4761 dots at 600 dpi give -201549. The
    // 64-bit product keeps large pages from wrapping.
    info.ulHorzSize =
        static_cast<ULONG>(-static_cast<LONG>(std::uint64_t{info.ulHorzRes} * kMicrometresPerInch / page.resolutionX));
    info.ulVertSize =
        static_cast<ULONG>(-static_cast<LONG>(std::uint64_t{info.ulVertRes} * kMicrometresPerInch / page.resolutionY));
    return info;
}

RECTL DriverImageableArea(const PageGeometry& page) {
    return {static_cast<LONG>(kMarginMicrometres), static_cast<LONG>(kMarginMicrometres),
            static_cast<LONG>(page.widthMicrometres - kMarginMicrometres),
            static_cast<LONG>(page.heightMicrometres - kMarginMicrometres)};
}

}  // namespace psdriver
