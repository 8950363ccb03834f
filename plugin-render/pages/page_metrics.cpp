/*
 * Fits the driver's page metrics to the job's record in two places: ShapeGdiInfo works on the
 * GDIINFO, ShapeImageableArea on a rectangle in micrometres. Both first widen the area to the
 * whole sheet where full bleed applies, then take the page from PrintablePageMicrometres and its
 * limit from MaxPrintableArea, and cut back and centre what exceeds that limit. The order matters,
 * because the limit has to act on the size that full bleed has already enlarged.
 */
#include "plugin-render/pages/page_metrics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/arithmetic.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;

namespace {

constexpr std::uint32_t kMicrometresPerInch = 25400;
constexpr double kPointsPerInch = 72.0;
constexpr double kLargestWidthPoints = 890;
constexpr double kLargestHeightPoints = 1370;
constexpr std::int64_t kLargestPageWidth = 324000;
constexpr std::int64_t kLargestPageHeight = 483300;
constexpr std::int32_t kFullBleedOn = 1;
constexpr std::int32_t kCustomPageSize = 36;

std::int64_t Nearest(double value) { return static_cast<std::int64_t>(std::round(value)); }

// 324000 micrometres at 600 dpi are 7653.54 pixels, rounded to 7654.
std::int64_t PixelsOf(std::uint32_t micrometres, std::uint32_t resolution) {
    return micrometres == 0 ? 0 : Nearest(static_cast<double>(micrometres) * resolution / kMicrometresPerInch);
}

bool FullBleedApplies(const settings::CoreData& record) {
    return settings::Get<field::FullBleed>(record) == kFullBleedOn &&
           !IsFullBleedExempt(settings::Get<field::PageSize>(record));
}

// A GDIINFO length is millimetres when positive, micrometres when negative.
std::int64_t GdiLengthMicrometres(ULONG size) {
    // The field is unsigned, so a micrometre length arrives as a wrapped negative: both -210000
    // and 210 come out as 210000. Widening before the negation keeps the smallest LONG from
    // overflowing.
    const auto value = static_cast<LONG>(size);
    return value < 0 ? -std::int64_t{value} : std::int64_t{size} * 1000;
}

ULONG NegativeMicrometres(std::int64_t micrometres) { return static_cast<ULONG>(-micrometres); }

// Both resolutions must be non-zero, since they are divisors here; ShapeGdiInfo checks them before
// the call. A sheet 4960 pixels wide at 600 dpi gets the size -209973.
void ApplyFullBleed(GDIINFO& gdiInfo) {
    gdiInfo.ulHorzRes = static_cast<ULONG>(gdiInfo.szlPhysSize.cx);
    gdiInfo.ulVertRes = static_cast<ULONG>(gdiInfo.szlPhysSize.cy);
    gdiInfo.ulHorzSize = NegativeMicrometres(std::int64_t{static_cast<ULONG>(gdiInfo.szlPhysSize.cx)} *
                                             kMicrometresPerInch / gdiInfo.ulLogPixelsX);
    gdiInfo.ulVertSize = NegativeMicrometres(std::int64_t{static_cast<ULONG>(gdiInfo.szlPhysSize.cy)} *
                                             kMicrometresPerInch / gdiInfo.ulLogPixelsY);
    gdiInfo.ptlPhysOffset = {0, 0};
}

// Clamps one direction: size, resolution and offset of the printable area.
void ClampDirection(ULONG& size, ULONG& res, LONG& offset, LONG physicalSize, ULONG logPixels, std::int64_t largest) {
    // A size within the limit keeps its resolution and offset too, so the three fields stay
    // consistent with each other.
    if (GdiLengthMicrometres(size) <= largest) return;
    size = NegativeMicrometres(largest);
    // Adding half an inch's micrometres rounds to the nearest pixel: 313986 at 600 dpi gives 7417.
    res = static_cast<ULONG>((std::int64_t{logPixels} * largest + kMicrometresPerInch / 2) / kMicrometresPerInch);
    // Half of what the sheet has left over, an odd pixel rounded up: 7800 - 7417 = 383 gives an
    // offset of 192.
    offset = static_cast<LONG>((static_cast<ULONG>(physicalSize) - res + 1) / 2);
}

// Centres [low, high] within `largest` when it is longer.
void CentreSpan(LONG& low, LONG& high, std::int64_t largest) {
    // A span that fits stays where it is, even off centre. With a limit of 314000, 0..330000
    // becomes 8000..322000.
    if (std::int64_t{high} - low <= largest) return;
    low = static_cast<LONG>((std::int64_t{low} + high - largest) / 2);
    high = static_cast<LONG>(low + largest);
}

}  // namespace

bool IsFullBleedExempt(std::int32_t pageSize) {
    // The range test covers whatever values lie between the two enumerators, so a page size added
    // between them becomes exempt as well.
    return (pageSize >= values::PageSize::kTNA3W && pageSize <= values::PageSize::kTNLetterTab) ||
           pageSize == kCustomPageSize;
}

PixelArea PrintablePageMicrometres(const settings::CoreData& record) {
    if (settings::Get<field::PageSize>(record) != kCustomPageSize) return {kLargestPageWidth, kLargestPageHeight};
    // The custom fields hold tenths of a micrometre; adding 5 rounds to the nearest, so 2100004
    // gives 210000 and 2100005 gives 210001.
    return {(std::int64_t{settings::Get<field::CustomPageSizeWidth>(record)} + 5) / 10,
            (std::int64_t{settings::Get<field::CustomPageSizeHeight>(record)} + 5) / 10};
}

PixelArea MaxPrintableArea(std::uint32_t horizontalResolution, std::uint32_t verticalResolution,
                           std::uint32_t pageWidth, std::uint32_t pageHeight, std::int32_t fullBleed,
                           std::int32_t pageSize) {
    PixelArea area{Nearest(settings::RescaleUnsigned(pageWidth, 1000, horizontalResolution) / 25.4),
                   Nearest(settings::RescaleUnsigned(pageHeight, 1000, verticalResolution) / 25.4)};
    // Where full bleed has no effect, the page is converted straight from micrometres instead; the
    // limits below hold in both cases.
    if (fullBleed != kFullBleedOn || IsFullBleedExempt(pageSize)) {
        area = {PixelsOf(pageWidth, horizontalResolution), PixelsOf(pageHeight, verticalResolution)};
    }
    // At 600 dpi 890 points are 7417 pixels, so the 7654 pixels of a 324 mm page are cut to 7417.
    area.width = std::min(area.width, Nearest(horizontalResolution * kLargestWidthPoints / kPointsPerInch));
    area.height = std::min(area.height, Nearest(verticalResolution * kLargestHeightPoints / kPointsPerInch));
    return area;
}

void ShapeGdiInfo(GDIINFO& gdiInfo, const settings::CoreData& record, const DEVMODEW* publicDevmode) {
    // Both resolutions are divisors further down; a zero in either one leaves the GDIINFO as it
    // came.
    if (gdiInfo.ulLogPixelsX == 0) return;
    if (gdiInfo.ulLogPixelsY != 0 && FullBleedApplies(record)) ApplyFullBleed(gdiInfo);
    if (gdiInfo.ulLogPixelsY == 0) return;

    const PixelArea page = PrintablePageMicrometres(record);
    const PixelArea pixels =
        MaxPrintableArea(gdiInfo.ulLogPixelsX, gdiInfo.ulLogPixelsY, static_cast<std::uint32_t>(page.width),
                         static_cast<std::uint32_t>(page.height), settings::Get<field::FullBleed>(record),
                         settings::Get<field::PageSize>(record));
    // Back to micrometres, the unit ClampDirection compares in: 7417 pixels at 600 dpi give
    // 313986.
    std::int64_t width = pixels.width * kMicrometresPerInch / gdiInfo.ulLogPixelsX;
    std::int64_t height = pixels.height * kMicrometresPerInch / gdiInfo.ulLogPixelsY;
    // The limits so far describe the upright page, so landscape trades them before they meet the
    // horizontal and vertical sizes.
    if (settings::Get<field::Orientation>(record) == values::Orientation::kLand) std::swap(width, height);
    // dmScale counts only when dmFields marks it as set, and must be positive to divide by. A
    // scale of 50 doubles the limits, 313986 becoming 627972.
    if (publicDevmode != nullptr && (publicDevmode->dmFields & DM_SCALE) != 0 && publicDevmode->dmScale > 0 &&
        publicDevmode->dmScale != 100) {
        width = width * 100 / publicDevmode->dmScale;
        height = height * 100 / publicDevmode->dmScale;
    }
    ClampDirection(gdiInfo.ulHorzSize, gdiInfo.ulHorzRes, gdiInfo.ptlPhysOffset.x, gdiInfo.szlPhysSize.cx,
                   gdiInfo.ulLogPixelsX, width);
    ClampDirection(gdiInfo.ulVertSize, gdiInfo.ulVertRes, gdiInfo.ptlPhysOffset.y, gdiInfo.szlPhysSize.cy,
                   gdiInfo.ulLogPixelsY, height);
}

bool ShapeImageableArea(RECTL& area, const settings::CoreData& record) {
    const RECTL before = area;
    if (FullBleedApplies(record)) {
        // Adds the near margin to the far edge, taking both margins as equal: 4000..206000 becomes
        // 0..210000. This has to happen before left and top are zeroed.
        area.right += area.left;
        area.bottom += area.top;
        area.left = 0;
        area.top = 0;
    }
    const PixelArea page = PrintablePageMicrometres(record);
    // With 25400 pixels per inch a pixel is one micrometre, so the result compares directly with
    // the rectangle; 890 points come to 313972.
    const PixelArea largest =
        MaxPrintableArea(kMicrometresPerInch, kMicrometresPerInch, static_cast<std::uint32_t>(page.width),
                         static_cast<std::uint32_t>(page.height), settings::Get<field::FullBleed>(record),
                         settings::Get<field::PageSize>(record));
    CentreSpan(area.top, area.bottom, largest.height);
    CentreSpan(area.left, area.right, largest.width);
    return before.left != area.left || before.top != area.top || before.right != area.right ||
           before.bottom != area.bottom;
}

}  // namespace ostrak
