/*
 * Finds the standard papers closest to a given size. MatchPaperSize brings other units to
 * micrometres and then to points, and MatchPaperSizePt compares those with each row, collecting
 * equally good rows as it goes.
 */
#include "settings/paper/paper_size_search.h"

#include <cmath>
#include <limits>

#include "settings/paper/paper_units.h"
#include "settings/util/arithmetic.h"

namespace settings {

namespace {

constexpr double kSizeTolerancePt = 1.0;

bool WithinTolerance(const PaperSizeInfo& row, double width, double height) {
    return std::fabs(row.widthPt - width) <= kSizeTolerancePt && std::fabs(row.heightPt - height) <= kSizeTolerancePt;
}

}  // namespace

PaperSizeMatch MatchPaperSizePt(double width, double height) {
    PaperSizeMatch match;
    double best = std::numeric_limits<double>::max();
    for (const PaperSizeInfo& row : StandardPaperSizes()) {
        if (!WithinTolerance(row, width, height)) continue;
        const double difference = std::fabs(width * height - row.widthPt * row.heightPt);
        // A strictly better row restarts the list, and the next test then adds it. For 647 x 792,
        // 9x11 is listed first with a difference of 792, until TNLetterTab with 0 replaces it. On
        // a tie bestId keeps the earlier row.
        if (difference < best) {
            best = difference;
            match.bestId = row.id;
            match.candidateCount = 0;
        }
        if (std::fabs(difference - best) <= std::numeric_limits<double>::epsilon()) {
            match.candidateIds[match.candidateCount++] = row.id;
        }
    }
    return match;
}

PaperSizeMatch MatchPaperSize(std::uint32_t width, std::uint32_t height, std::uint32_t unitsPerMillimetre) {
    if (unitsPerMillimetre != kMicrometresPerMillimetre) {
        width = RescaleUnsigned(width, unitsPerMillimetre, kMicrometresPerMillimetre);
        height = RescaleUnsigned(height, unitsPerMillimetre, kMicrometresPerMillimetre);
    }
    return MatchPaperSizePt(MicrometresToPoints(width), MicrometresToPoints(height));
}

}  // namespace settings
