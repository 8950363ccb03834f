// The arithmetic of the main dialog's page strip: when the buttons show
// text only, how much they are scaled to the dialog's width, how far the
// arrows scroll, when the arrows are usable and how wide they are. Plain
// numbers in pixels and button steps.
#pragma once

#include <utility>

namespace kestrum {

inline constexpr int kStripPageCount = 19;
// The last view start: the last button alone at the left edge.
inline constexpr int kLastStripViewStart = kStripPageCount - 1;
// The strip is laid out for ten whole buttons between the arrows.
inline constexpr int kButtonsForFullWidth = 10;

// Screens this high or lower get page buttons without pictures.
bool IsSmallScreen(int screenHeight);

// The factor that makes ten buttons and both arrows fill the client width.
double StripScale(int clientWidth, int stepWidth, int previousWidth, int nextWidth);
// Buttons are scaled only on a large screen and by at least 1 %.
bool ShouldScaleButtons(bool smallScreen, double scale);
// On a small screen the arrows shrink to 0.4 when their picture is much
// taller than the text-only page buttons.
double ArrowFactor(int arrowPictureHeight, int buttonContentHeight);

// How far one arrow click scrolls: one less than the whole buttons in
// view, at least one.
int ArrowScrollStep(int fittingButtons);
int ClampViewStart(int viewStart);

// Whether the strip is wider than the dialog, so that the arrows show.
bool ArrowsShown(int clientWidth, int virtualWidth);
bool PreviousArrowEnabled(int clientWidth, int virtualWidth, int viewStart);
bool NextArrowEnabled(int clientWidth, int virtualWidth, int nextWidth, int viewStart, int scrollRate,
                      int previousWidth);
// The view start, in steps of the scroll rate, nearest to `viewStart` at
// which the strip's client width shows the pixels from `left` to `right`
// (the strip's unscrolled coordinates) whole; a span wider than the client
// starts at its left end.
int ViewStartShowing(int viewStart, int scrollRate, int clientWidth, int left, int right);
// The widths of the previous and next arrows that take up what whole
// buttons leave of the row's width, each at least 12 pixels wide.
std::pair<int, int> ArrowWidths(int rowWidth, int stepWidth);

}  // namespace kestrum
