/*
 * Checks that the driver's number writer gives the same text as printf with "%.2f", over edge
 * values and a sweep of pixel positions, and that the appending form keeps the text already there.
 */
#include "hosts/ps-driver/job/ps_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>

namespace {

std::string PrintfText(double value) {
    // The longest text is that of -DBL_MAX: a sign, 309 digits, the point, two decimals and the
    // terminator, 314 characters.
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

TEST(PsNumber, WritesWhatPrintfWritesWithTwoDecimals) {
    // Rounding follows the exact binary value: 0.005 lies just above its tie and gives 0.01, 0.015
    // just below and gives 0.01 too. A negative value that rounds to zero keeps its sign, "-0.00".
    const double values[] = {0.0,           -0.0,  0.004,    0.005,   0.015,   0.125,   -0.001,
                             1.0 / 3,       72.0,  595.2756, 841.89,  -12.345, 2.675,   1e15 + 0.3,
                             123456789.995, 1e300, -1e300,   DBL_MAX, DBL_MIN, -DBL_MAX};
    for (double value : values) EXPECT_EQ(psdriver::PsNumber(value), PrintfText(value)) << value;
    for (int pixels = -5000; pixels <= 20000; pixels += 7) {
        // At 600 dpi a pixel is 0.12 points, so the sweep runs from -600 to nearly 2400 points.
        const double points = pixels * 72.0 / 600;
        EXPECT_EQ(psdriver::PsNumber(points), PrintfText(points)) << pixels;
    }
}

TEST(PsNumber, AppendsToTheText) {
    std::string text = "moveto ";
    psdriver::AppendPsNumber(text, 10.5);
    EXPECT_EQ(text, "moveto 10.50");
}

}  // namespace
