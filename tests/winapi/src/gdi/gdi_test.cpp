/*
 * Draws through the GDI calls on a printer whose driver is a probe that records what reaches it.
 * The fixture builds a temporary machine root, installs the probe and opens a device context, and
 * the tests then compare the recorded calls with what was drawn. Drawing needs a started document
 * and, inside it, a started page, so the drawing tests open both first. Points, clip bounds and
 * font matrices are checked in the device units the driver receives.
 */
#include "winapi/gdi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/winapi/gdi_probe/probe_calls.h"
#include "tests/winapi/gdi_probe/probe_printer.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/loader.h"
#include "winapi/spooler.h"

namespace {

using gdi_probe::ProbeCall;

constexpr const char16_t* kPrinter = gdi_probe::kProbePrinter;

// A printer whose driver module is the probe.
class PrinterContexts : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe_.Loaded());
        // Points at the probe's own list, so calls recorded later show through it without asking
        // again.
        calls_ = &probe_.Calls();
        dc_ = CreateDCW(u"WINSPOOL", kPrinter, nullptr, nullptr);
        ASSERT_NE(dc_, nullptr) << GetLastError();
    }
    void TearDown() override {
        // A test that deletes the context itself must set dc_ to null, or it would be deleted
        // twice.
        if (dc_ != nullptr) DeleteDC(dc_);
    }

    // Returns the job number, or SP_ERROR when a document is already open on the context.
    int StartDocument(const char16_t* name = u"Tab Page") {
        DOCINFOW info{sizeof(DOCINFOW), name, nullptr, u"RAW", DI_ROPS_READ_DESTINATION};
        return StartDocW(dc_, &info);
    }

    std::vector<ProbeCall> CallsNamed(const std::string& name) const { return probe_.CallsNamed(name); }

    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const ProbeCall& call : *calls_) names.push_back(call.name);
        return names;
    }

    // Must stay ahead of probe_, which is built from its path and is destroyed before it.
    testing_support::TemporaryMachineRoot root_;
    gdi_probe::ProbePrinter probe_{root_.path()};
    std::vector<ProbeCall>* calls_ = nullptr;
    HDC dc_ = nullptr;
};

// The sizes are compared first, since the loop indexes both lists by the length of a.
bool SamePoints(const std::vector<POINTL>& a, const std::vector<POINTL>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    }
    return true;
}

TEST_F(PrinterContexts, TheDriverMakesTheDeviceAndReportsItsMetrics) {
    ASSERT_EQ(CallNames(), std::vector<std::string>{"EnablePDEV"});
    EXPECT_EQ((*calls_)[0].text, kPrinter);
    EXPECT_EQ((*calls_)[0].flags, 2u) << "the printer's handle, and no DEVMODE of its own";
    EXPECT_EQ(GetDeviceCaps(dc_, HORZRES), 4800);
    EXPECT_EQ(GetDeviceCaps(dc_, VERTRES), 6600);
    EXPECT_EQ(GetDeviceCaps(dc_, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(dc_, PHYSICALOFFSETX), 150);
    // A context needs both the WINSPOOL driver name and a printer that exists; failing either
    // gives null.
    EXPECT_EQ(CreateDCW(u"DISPLAY", kPrinter, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateDCW(u"WINSPOOL", u"Nobody", nullptr, nullptr), nullptr);
}

TEST_F(PrinterContexts, ADocumentIsASpoolerJobThatTheDriverFrames) {
    const int job = StartDocument(u"Inserted Tab before 3");
    ASSERT_GT(job, 0);
    EXPECT_EQ(StartDocument(), SP_ERROR) << "one document at a time";
    ASSERT_EQ(StartPage(dc_), 1);
    ASSERT_EQ(EndPage(dc_), 1);
    ASSERT_EQ(EndDoc(dc_), 1);
    // The refused second document leaves no trace here, and EndPage reaches the driver as
    // SendPage.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"EnablePDEV", "StartDoc", "StartPage", "SendPage", "EndDoc"}));
    EXPECT_EQ(CallsNamed("StartDoc")[0].text, u"Inserted Tab before 3");
    // The driver is given the same job number that StartDocW returned to the caller.
    EXPECT_EQ(CallsNamed("StartDoc")[0].flags, static_cast<ULONG>(job));
    EXPECT_EQ(CallsNamed("EndDoc")[0].flags, 0u);
    EXPECT_TRUE(std::filesystem::exists(root_.path() / "Windows/System32/spool/PRINTERS/00001.SHD"));
}

TEST_F(PrinterContexts, AnAbortedDocumentLeavesNoJob) {
    ASSERT_GT(StartDocument(), 0);
    ASSERT_EQ(AbortDoc(dc_), 1);
    EXPECT_EQ(CallsNamed("EndDoc")[0].flags, ED_ABORTDOC);
    EXPECT_TRUE(std::filesystem::is_empty(root_.path() / "Windows/System32/spool/PRINTERS"));
    // A new document on the same context shows that aborting leaves it usable.
    ASSERT_GT(StartDocument(), 0);
    ASSERT_TRUE(DeleteDC(dc_)) << "deleting the context aborts its document";
    dc_ = nullptr;
    // Index 1, because the AbortDoc above already recorded the first EndDoc.
    EXPECT_EQ(CallsNamed("EndDoc")[1].flags, ED_ABORTDOC);
    EXPECT_EQ(CallNames().back(), "DisablePDEV");
    EXPECT_TRUE(std::filesystem::is_empty(root_.path() / "Windows/System32/spool/PRINTERS"));
}

TEST_F(PrinterContexts, TheWorldTransformTurnsLogicalPointsOntoTheDevice) {
    ASSERT_GT(StartDocument(), 0);
    ASSERT_EQ(StartPage(dc_), 1);
    const POINT square[] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}};
    const XFORM identity{1, 0, 0, 1, 0, 0};
    EXPECT_FALSE(SetWorldTransform(dc_, &identity)) << "only in the advanced mode";
    EXPECT_EQ(SetGraphicsMode(dc_, GM_ADVANCED), GM_COMPATIBLE);
    // With these coefficients x' = -y and y' = x, a quarter turn that puts the page at negative x
    // until the translation brings it back.
    const XFORM rotation{0, 1, -1, 0, 0, 0};
    const XFORM translation{1, 0, 0, 1, 4800, 0};
    // Right multiplication appends a step, so the turn comes first and the shift second: (10, 20)
    // becomes (-20, 10), then (4780, 10). In the other order it would end at (-20, 4810).
    ASSERT_TRUE(ModifyWorldTransform(dc_, &rotation, MWT_RIGHTMULTIPLY));
    ASSERT_TRUE(ModifyWorldTransform(dc_, &translation, MWT_RIGHTMULTIPLY));
    POINT corners[] = {{10, 20}, {110, 70}};
    ASSERT_TRUE(LPtoDP(dc_, corners, 2));
    EXPECT_EQ(corners[0].x, 4780);
    EXPECT_EQ(corners[0].y, 10);
    EXPECT_EQ(corners[1].x, 4730);
    EXPECT_EQ(corners[1].y, 110);

    const HPEN pen = CreatePen(PS_DOT, 3, RGB(1, 2, 3));
    const HBRUSH brush = CreateSolidBrush(RGB(255, 251, 240));
    SelectObject(dc_, pen);
    SelectObject(dc_, brush);
    EXPECT_FALSE(DeleteObject(pen)) << "still selected";
    ASSERT_TRUE(Polygon(dc_, square, 4));
    // The square's corners in their original order after the same mapping; for example (110, 70)
    // becomes (4730, 110).
    const std::vector<POINTL> turned{{4780, 10}, {4780, 110}, {4730, 110}, {4730, 10}};
    const ProbeCall fill = CallsNamed("FillPath").at(0);
    EXPECT_TRUE(SamePoints(fill.points, turned));
    EXPECT_EQ(fill.colour, RGB(255, 251, 240));
    EXPECT_EQ(fill.flags, FP_ALTERNATEMODE);
    const ProbeCall stroke = CallsNamed("StrokePath").at(0);
    EXPECT_TRUE(SamePoints(stroke.points, turned));
    EXPECT_EQ(stroke.colour, RGB(1, 2, 3));
    EXPECT_EQ(stroke.lineWidth, 3);
    EXPECT_EQ(stroke.flags, LINE_STYLE_DOTTED);

    // Selecting stock objects releases the pen and brush, which is why the deletions below now
    // succeed. The null brush also prepares the later check that nothing more is filled.
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    ASSERT_TRUE(MoveToEx(dc_, 0, 0, nullptr));
    ASSERT_TRUE(LineTo(dc_, 0, 100));
    // The transform still applies: (0, 100) becomes (-100, 0), then (4700, 0).
    EXPECT_TRUE(SamePoints(CallsNamed("StrokePath").at(1).points, {{4800, 0}, {4700, 0}}));
    EXPECT_EQ(CallsNamed("FillPath").size(), 1u) << "a hollow brush fills nothing";
    EndPage(dc_);
    EndDoc(dc_);
}

TEST_F(PrinterContexts, TheClippingRegionGoesToTheDriverAndComesBack) {
    // GetClipRgn copies into a region that already exists, so an empty one is made to receive it.
    const HRGN saved = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(dc_, saved), 0) << "no clipping at first";
    // Left and right are given in reverse on purpose of the check below: the box comes back
    // ordered, from 100 to 200.
    const HRGN clip = CreateRectRgn(200, 100, 100, 300);
    EXPECT_EQ(SelectClipRgn(dc_, clip), SIMPLEREGION);
    EXPECT_TRUE(DeleteObject(clip)) << "the context keeps a copy";
    ASSERT_EQ(GetClipRgn(dc_, saved), 1);
    RECT box{};
    EXPECT_EQ(GetRgnBox(saved, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 100);
    EXPECT_EQ(box.right, 200);
    EXPECT_EQ(box.bottom, 300);
    ASSERT_GT(StartDocument(), 0);
    ASSERT_EQ(StartPage(dc_), 1);
    const POINT line[] = {{0, 0}, {10, 10}};
    ASSERT_TRUE(Polygon(dc_, line, 2));
    const CLIPOBJ sent = CallsNamed("StrokePath").at(0).clip;
    EXPECT_EQ(sent.iDComplexity, DC_RECT);
    EXPECT_EQ(sent.rclBounds.left, 100);
    EXPECT_EQ(sent.rclBounds.bottom, 300);
    // A null region removes the clipping, so the next stroke arrives with DC_TRIVIAL instead of a
    // rectangle.
    EXPECT_EQ(SelectClipRgn(dc_, nullptr), SIMPLEREGION);
    ASSERT_TRUE(Polygon(dc_, line, 2));
    EXPECT_EQ(CallsNamed("StrokePath").at(1).clip.iDComplexity, DC_TRIVIAL);
    EXPECT_TRUE(DeleteObject(saved));
    EndPage(dc_);
    EndDoc(dc_);
}

// The angle is in tenths of a degree, so 2700 means 270 degrees. Copying at most LF_FACESIZE - 1
// characters into the zeroed structure keeps the face name terminated.
LOGFONTW Font(LONG height, LONG escapement, const char16_t* face) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfEscapement = escapement;
    font.lfOrientation = escapement;
    font.lfWeight = FW_BOLD;
    std::u16string(face).copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

TEST_F(PrinterContexts, TextIsMeasuredAndPlacedInTheDriversMetrics) {
    // A negative height asks for an em of 100 rather than a cell of 100. The width is then 3 * 0.6
    // * 100 = 180, and the height 80 + 20 = 100.
    const LOGFONTW upright = Font(-100, 0, u"Arial");
    const HFONT font = CreateFontIndirectW(&upright);
    SelectObject(dc_, font);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc_, u"ABC", 3, &size));
    EXPECT_EQ(size.cx, 180) << "three glyphs of 0.6 em at an em of 100";
    EXPECT_EQ(size.cy, 100) << "ascent and descent";
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(dc_, &metrics));
    EXPECT_EQ(metrics.tmAscent, 80);
    EXPECT_EQ(metrics.tmDescent, 20);
    EXPECT_EQ(metrics.tmWeight, FW_BOLD);

    ASSERT_GT(StartDocument(), 0);
    ASSERT_EQ(StartPage(dc_), 1);
    SetTextColor(dc_, RGB(0, 0, 0));
    ASSERT_TRUE(TextOutW(dc_, 1000, 2000, u"Tab", 3));
    const LOGFONTW turned = Font(-100, 2700, u"Arial");
    SelectObject(dc_, CreateFontIndirectW(&turned));
    ASSERT_TRUE(TextOutW(dc_, 1000, 2000, u"Tab", 3));
    const std::vector<ProbeCall> texts = CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, u"Tab");
    EXPECT_EQ(texts[0].font.faceName, u"Arial");
    EXPECT_EQ(texts[0].font.weight, FW_BOLD);
    // The given point is the top left of the text cell while the driver gets the baseline: 2000 +
    // 80 = 2080.
    EXPECT_TRUE(SamePoints(texts[0].points, {{1000, 2080}})) << "the baseline one ascent below the cell's top";
    EXPECT_NEAR(texts[0].font.eM11, 100, 1e-9);
    EXPECT_NEAR(texts[0].font.eM22, 100, 1e-9);
    // Turned this way the letters' tops face right, so the ascent moves the baseline left: 1000 -
    // 80 = 920.
    EXPECT_TRUE(SamePoints(texts[1].points, {{920, 2000}})) << "turned by 270 degrees the text reads downwards";
    // Compared with a tolerance because a matrix worked out from an angle need not give an exact
    // zero.
    EXPECT_NEAR(texts[1].font.eM11, 0, 1e-9);
    EXPECT_NEAR(texts[1].font.eM12, 100, 1e-9) << "the baseline runs down the page";
    EXPECT_NEAR(texts[1].font.eM21, -100, 1e-9);
    const HGDIOBJ stock = GetStockObject(DEVICE_DEFAULT_FONT);
    // Deleting a stock object reports success yet leaves it usable, as the selection that follows
    // shows.
    EXPECT_TRUE(DeleteObject(stock));
    EXPECT_NE(SelectObject(dc_, stock), nullptr) << "a stock object stays";
    EndPage(dc_);
    EndDoc(dc_);
}

TEST_F(PrinterContexts, NothingIsDrawnOutsideAPage) {
    const POINT line[] = {{0, 0}, {10, 10}};
    EXPECT_FALSE(Polygon(dc_, line, 2));
    EXPECT_FALSE(TextOutW(dc_, 0, 0, u"x", 1));
    EXPECT_EQ(StartPage(dc_), SP_ERROR) << "no document";
    // The refused calls stop before the driver, so no stroke is recorded.
    EXPECT_TRUE(CallsNamed("StrokePath").empty());
}

}  // namespace
