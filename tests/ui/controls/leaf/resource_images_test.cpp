/*
 * Checks three helpers: fetching an image by its resource name, reading a colour from hexadecimal
 * digits, and resampling an image with a cubic spline. The fetch test runs on loaded resources and
 * also watches the messages they produce, while the other tests need no shared setup. The
 * resampling tests build up from a plain colour, over two pixels with expected values worked out
 * by hand, to a recomputation of target pixels through SplineAt, and end with a masked source.
 */
#include "ui/controls/leaf/resource_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/ui/app/resources/resource_test_support.h"

namespace {

using testing_support::ResourcesLoaded;

class ResourceImages : public ResourcesLoaded {};

TEST_F(ResourceImages, AreFetchedByTheirNames) {
    const wxImage success = kestrum::LoadResourceImage(L"MISC_IMG_SUCCESS");
    ASSERT_TRUE(success.IsOk());
    EXPECT_EQ(success.GetSize(), wxSize(20, 20));
    EXPECT_TRUE(kestrum::LoadResourceImage(L"MISC_IMG_FAILURE").IsOk());
    EXPECT_FALSE(kestrum::LoadResourceImage(L"MISC_IMG_NOSUCHIMAGE").IsOk());
    // An object of another class at the top of a document is no image.
    EXPECT_FALSE(kestrum::LoadResourceImage(L"MainDialogAsPanel").IsOk());
    EXPECT_FALSE(kestrum::LoadResourceImage(nullptr).IsOk());
    // A name that is not found, an object of another class and null must fail silently. The
    // streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST(ParseHexColour, ReadsSixHexadecimalDigits) {
    struct Case {
        const char* text;
        wxColour colour;
    };
    // A null text or one of fewer than six digits gives black. In a text of full length a
    // character that is no hexadecimal digit counts as zero, so "zz10g1" gives 0, 16 and 1.
    const Case cases[] = {
        {"0a0B0c", wxColour(10, 11, 12)},
        {"FFffFF", wxColour(255, 255, 255)},
        {"0a0b0", *wxBLACK},
        {"", *wxBLACK},
        {nullptr, *wxBLACK},
        {"zz10g1", wxColour(0, 16, 1)},
    };
    for (const Case& c : cases) {
        const wxColour colour = kestrum::ParseHexColour(c.text);
        EXPECT_EQ(colour, c.colour) << (c.text != nullptr ? c.text : "null");
        EXPECT_EQ(colour.Alpha(), wxALPHA_OPAQUE);
    }
}

TEST(ScaleImageBicubic, ResamplesToTheSizeWithoutChangingTheSource) {
    wxImage source(4, 4);
    source.SetRGB(wxRect(0, 0, 4, 4), 200, 100, 50);
    const wxImage scaled = kestrum::ScaleImageBicubic(source, 9, 7);
    ASSERT_EQ(scaled.GetSize(), wxSize(9, 7));
    // The weights add up to one, so a plain colour stays the same.
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            EXPECT_EQ(scaled.GetRed(x, y), 200);
            EXPECT_EQ(scaled.GetGreen(x, y), 100);
            EXPECT_EQ(scaled.GetBlue(x, y), 50);
        }
    }
    EXPECT_FALSE(scaled.HasAlpha());
    // The scaled size is cut, not rounded: 4 * 1.9 = 7.6 gives 7.
    EXPECT_EQ(kestrum::ScaleImageByFactor(source, 1.9).GetSize(), wxSize(7, 7));
}

TEST(ScaleImageBicubic, WeighsFourNeighboursWithTheCubicSpline) {
    wxImage source(2, 1);
    source.SetRGB(0, 0, 0, 0, 0);
    source.SetRGB(1, 0, 255, 255, 255);
    const wxImage scaled = kestrum::ScaleImageBicubic(source, 4, 1);
    // At the samples the weights are 1/6, 4/6, 1/6; half-way 1/48, 23/48, 23/48, 1/48.
    const int expected[] = {43, 128, 213, 250};
    // The four targets stand at 0, 0.5, 1 and 1.5 in the source, with the edge repeated beyond it.
    // At x = 0 white weighs 1/6, so 42.5 becomes 43; at x = 3 black weighs 1/48, so 249.7 becomes
    // 250.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(scaled.GetRed(x, 0), expected[x]) << x;
}

// The weight of a sample at distance v. Both pieces give 1/6 at distance 1, and the weight is zero
// from 2 on, which is why four samples in a direction are enough.
double SplineAt(double v) {
    v = std::abs(v);
    if (v >= 2) return 0;
    if (v >= 1) return (2 - v) * (2 - v) * (2 - v) / 6;
    return (4 - 6 * v * v + 3 * v * v * v) / 6;
}

// Each target pixel is the spline's sum over the 4 x 4 source samples
// around its place, rows and columns apart, the edges repeated.
TEST(ScaleImageBicubic, WeighsTheSixteenSamplesAroundEachPixelInBothDirections) {
    const int size = 3;
    wxImage source(size, size);
    // The factors differ for x and y, so swapped axes would show. The largest value is 40 + 140 +
    // 28 = 208, so red and green stay within a byte.
    const auto value = [](int x, int y) { return 20 * x + 70 * y + 7 * x * y; };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) source.SetRGB(x, y, value(x, y), 255 - value(x, y), value(x, y) / 2);
    }
    const wxSize sizes[] = {{5, 4}, {7, 2}, {2, 6}};
    for (const wxSize& target : sizes) {
        const wxImage scaled = kestrum::ScaleImageBicubic(source, target.x, target.y);
        for (int y = 0; y < target.y; ++y) {
            for (int x = 0; x < target.x; ++x) {
                // Places are scaled without a half-pixel shift. For width 5, x = 4 falls at 3 * 4
                // / 5 = 2.4, so the columns 1 to 4 are wanted and are clamped to 1, 2, 2, 2.
                const double sx = static_cast<double>(size) * x / target.x;
                const double sy = static_cast<double>(size) * y / target.y;
                double exact = 0;
                for (int k = -1; k <= 2; ++k) {
                    for (int l = -1; l <= 2; ++l) {
                        const int row = std::clamp(static_cast<int>(sy) + k, 0, size - 1);
                        const int column = std::clamp(static_cast<int>(sx) + l, 0, size - 1);
                        exact += SplineAt(k - (sy - std::trunc(sy))) * SplineAt(l - (sx - std::trunc(sx))) *
                                 value(column, row);
                    }
                }
                // Rounding to a whole byte may be off by 0.5; the extra 0.001 leaves room for
                // floating-point error.
                EXPECT_NEAR(scaled.GetRed(x, y), exact, 0.501)
                    << target.x << "x" << target.y << " at " << x << "," << y;
                EXPECT_NEAR(scaled.GetGreen(x, y), 255 - exact, 0.501);
            }
        }
    }
}

TEST(ScaleImageBicubic, TurnsAMaskIntoAnAlphaChannel) {
    wxImage source(2, 2);
    source.SetRGB(wxRect(0, 0, 2, 2), 10, 20, 30);
    source.SetRGB(0, 0, 1, 2, 3);
    source.SetMaskColour(1, 2, 3);
    const wxImage scaled = kestrum::ScaleImageBicubic(source, 4, 4);
    ASSERT_TRUE(scaled.HasAlpha());
    EXPECT_TRUE(source.HasMask());
    EXPECT_FALSE(source.HasAlpha());
    // The masked pixel is the one at (0, 0). The target (3, 3) stands at 1.5 in both directions,
    // where that pixel weighs 1/48 * 1/48, too little to pull the rounded alpha below 255.
    EXPECT_LT(scaled.GetAlpha(0, 0), scaled.GetAlpha(3, 3));
    EXPECT_EQ(scaled.GetAlpha(3, 3), 255);
}

}  // namespace
