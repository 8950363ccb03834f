// The page strip's arithmetic.
#include "ui/pages/framework/strip_geometry.h"

#include <algorithm>

namespace kestrum {

namespace {

constexpr int kSmallScreenHeight = 600;
constexpr double kLeastScale = 1.01;
constexpr double kTallArrowRatio = 1.5;
constexpr double kSmallArrowFactor = 0.4;
// Two pixels of the strip's frame.
constexpr int kStripFrame = 2;
// An arrow stays wide enough to be seen and clicked.
constexpr int kLeastArrowWidth = 12;

}  // namespace

bool IsSmallScreen(int screenHeight) { return screenHeight <= kSmallScreenHeight; }

// The cast keeps the fraction: a client of 1000 with steps of 80 and arrows of 20 gives 1000 /
// 842, about 1.19. The widths must not bring the divisor to zero.
double StripScale(int clientWidth, int stepWidth, int previousWidth, int nextWidth) {
    return static_cast<double>(clientWidth) /
           (kButtonsForFullWidth * stepWidth + previousWidth + nextWidth + kStripFrame);
}

bool ShouldScaleButtons(bool smallScreen, double scale) { return !smallScreen && scale >= kLeastScale; }

// The bound itself does not shrink: for a content height of 20, a picture of 30 keeps 1.0 and one
// of 31 gets 0.4.
double ArrowFactor(int arrowPictureHeight, int buttonContentHeight) {
    return arrowPictureHeight > kTallArrowRatio * buttonContentHeight ? kSmallArrowFactor : 1.0;
}

int ArrowScrollStep(int fittingButtons) { return std::clamp(fittingButtons - 1, 1, kStripPageCount); }

int ClampViewStart(int viewStart) { return std::clamp(viewStart, 0, kLastStripViewStart); }

bool ArrowsShown(int clientWidth, int virtualWidth) { return clientWidth < virtualWidth; }

bool PreviousArrowEnabled(int clientWidth, int virtualWidth, int viewStart) {
    return virtualWidth >= clientWidth && viewStart > 0;
}

bool NextArrowEnabled(int clientWidth, int virtualWidth, int nextWidth, int viewStart, int scrollRate,
                      int previousWidth) {
    // The scroll offset is counted from the previous arrow's right edge. With client 1000, virtual
    // width 1200, arrows of 20 and rate 80, view start 2 leaves 1080 and enables the arrow; 3
    // leaves exactly 1000 and disables it.
    const int scrolled = viewStart * std::max(scrollRate, 1) - previousWidth;
    return clientWidth < virtualWidth + nextWidth - scrolled;
}

int ViewStartShowing(int viewStart, int scrollRate, int clientWidth, int left, int right) {
    const int rate = std::max(scrollRate, 1);
    const int shownLeft = viewStart * rate;
    if (left < shownLeft || right - left > clientWidth) return left / rate;
    if (right <= shownLeft + clientWidth) return viewStart;
    // Rounds up so that the right edge is not cut off: with rate 80, client 400 and right 680, 359
    // / 80 gives 4, which shows 320 to 720. Rounding down would end at 640.
    return (right - clientWidth + rate - 1) / rate;
}

std::pair<int, int> ArrowWidths(int rowWidth, int stepWidth) {
    if (stepWidth <= 0) return {0, 0};
    // Both least arrow widths are set aside before buttons are counted: a row of 905 with steps of
    // 80 holds 11 buttons, and the remaining 25 pixels split into 12 and 13, the odd one going to
    // the next arrow.
    const int wholeButtons = std::max(rowWidth - 2 * kLeastArrowWidth, 0) / stepWidth;
    const int rest = rowWidth - wholeButtons * stepWidth;
    return {rest / 2, rest - rest / 2};
}

}  // namespace kestrum
