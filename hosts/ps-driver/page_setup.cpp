/*
 * Works out the printed page from a DEVMODE and the metrics the device reports for it. The sheet
 * starts as A4 and is replaced by the custom size in the driver's own DEVMODE part or by the paper
 * table's entry for the code. Orientation and resolution are applied afterwards, and the two
 * metric functions take the finished page as it is.
 */
#include "hosts/ps-driver/page_setup.h"

#include <cmath>
#include <utility>

#include "hosts/ps-driver/core_part_model.h"
#include "settings/paper/dm_paper_sizes.h"

namespace psdriver {

namespace {

constexpr std::uint32_t kMicrometresPerInch = 25400;
constexpr std::uint32_t kMarginMicrometres = kMicrometresPerInch / 6;
constexpr std::uint32_t kDefaultResolution = 600;
constexpr SHORT kCustomPaperCode = 0x7FFF;

// Rounds to the nearest dot: the 4233 micrometre margin at 600 dpi is 99.99, so 100.
LONG pixels(std::uint32_t micrometres, std::uint32_t resolution) {
    return static_cast<LONG>(std::lround(static_cast<double>(micrometres) * resolution / kMicrometresPerInch));
}

// The bytes are stored lowest first and combined one at a time, whatever the host's byte order or
// the alignment.
std::uint32_t loadWord(const std::uint8_t* at) {
    return std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
           (std::uint32_t{at[3]} << 24);
}

}  // namespace

PageGeometry PageGeometryOf(DevmodeBuffer& devmode) {
    const DEVMODEW& fields = *devmode.Public();
    // Dereferenced unchecked: the paper table must keep an entry for A4.
    const settings::DmPaperSize a4 = *settings::DmPaperSizeOf(DMPAPER_A4);
    PageGeometry page{a4.width, a4.height, kDefaultResolution, kDefaultResolution};
    if (fields.dmPaperSize == kCustomPaperCode) {
        const std::uint8_t* core = devmode.CorePart().data();
        const std::uint32_t width = loadWord(core + kCoreCustomWidthOffset);
        const std::uint32_t length = loadWord(core + kCoreCustomLengthOffset);
        // With either side zero, the A4 sheet set above stands.
        if (width != 0 && length != 0) page = {width, length, kDefaultResolution, kDefaultResolution};
    } else if (const auto size = settings::DmPaperSizeOf(fields.dmPaperSize); size && size->width != 0) {
        // Reached only for a code with a known width; an unknown code or a zero width leaves A4 in
        // place.
        page.widthMicrometres = size->width;
        page.heightMicrometres = size->height;
    }
    // Comes after the sheet is chosen, so custom sizes are turned as well.
    if (fields.dmOrientation == DMORIENT_LANDSCAPE) std::swap(page.widthMicrometres, page.heightMicrometres);
    if ((fields.dmFields & DM_PRINTQUALITY) != 0 && fields.dmPrintQuality > 0) {
        page.resolutionX = static_cast<std::uint32_t>(fields.dmPrintQuality);
        page.resolutionY = page.resolutionX;
    }
    // Overrides the vertical value that the print quality has just set, and leaves the horizontal
    // one alone.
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
    info.szlPhysSize = {pixels(page.widthMicrometres, page.resolutionX), pixels(page.heightMicrometres, page.resolutionY)};
    info.ptlPhysOffset = {pixels(kMarginMicrometres, page.resolutionX), pixels(kMarginMicrometres, page.resolutionY)};
    // For a width of 210000 micrometres at 300 dpi: 2480 dots less two margins of 50 leaves 2380.
    info.ulHorzRes = static_cast<ULONG>(info.szlPhysSize.cx - 2 * info.ptlPhysOffset.x);
    info.ulVertRes = static_cast<ULONG>(info.szlPhysSize.cy - 2 * info.ptlPhysOffset.y);
    // Micrometres, negated after a truncating division: 2380 dots at 300 dpi give -201506.
    info.ulHorzSize = static_cast<ULONG>(-static_cast<LONG>(std::uint64_t{info.ulHorzRes} * kMicrometresPerInch / page.resolutionX));
    info.ulVertSize = static_cast<ULONG>(-static_cast<LONG>(std::uint64_t{info.ulVertRes} * kMicrometresPerInch / page.resolutionY));
    return info;
}

RECTL DriverImageableArea(const PageGeometry& page) {
    // Right and bottom are positions measured from the sheet's top left corner, not the area's
    // width and height.
    return {static_cast<LONG>(kMarginMicrometres), static_cast<LONG>(kMarginMicrometres),
            static_cast<LONG>(page.widthMicrometres - kMarginMicrometres),
            static_cast<LONG>(page.heightMicrometres - kMarginMicrometres)};
}

}  // namespace psdriver
