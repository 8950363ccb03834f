/*
 * Prints one page of turned, clipped text through the GDI calls an application would use and
 * checks the PostScript that arrives in the output file. The fixture installs the demo printer,
 * makes its device context and creates an empty output file in the temporary root. The test then
 * goes through document, page, font, clip region and text in that order, and reads the file only
 * after EndDoc. Ghostscript, where installed, runs the result as a final check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "hosts/ps-driver/job/ghostscript_run.h"
#include "hosts/ps-driver/job/job_envelope.h"
#include "tests/hosts/built_demo_printer.h"
#include "tests/winapi/file_text.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/gdi.h"

namespace {

// The demo's printer with the whole driver package, its device context
// made through the driver's module.
class PrinterDeviceContext : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const auto printer = testing_support::InstallBuiltDemoPrinter(error);
        ASSERT_TRUE(printer) << error;
        dc_ = CreateDCW(u"WINSPOOL", printer->printerName.c_str(), nullptr, nullptr);
        ASSERT_NE(dc_, nullptr) << GetLastError();
        output_ = root_.path() / "Temp" / "TP1A0.tmp";
        std::ofstream(output_).close();
    }
    void TearDown() override {
        if (dc_ != nullptr) DeleteDC(dc_);
    }

    testing_support::TemporaryMachineRoot root_;
    HDC dc_ = nullptr;
    std::filesystem::path output_;
};

TEST_F(PrinterDeviceContext, PrintsTurnedTextInADeviceFontThatGhostscriptRuns) {
    const std::u16string output = output_.u16string();
    DOCINFOW info{sizeof(DOCINFOW), u"Printed Tab on 1", output.c_str(), u"RAW", DI_ROPS_READ_DESTINATION};
    ASSERT_GT(StartDocW(dc_, &info), 0);
    ASSERT_EQ(StartPage(dc_), 1);
    // The call returns the previous mode, so this also checks that a new device context starts in
    // the compatible one.
    ASSERT_EQ(SetGraphicsMode(dc_, GM_ADVANCED), GM_COMPATIBLE);
    LOGFONTW font{};
    // A negative height asks for the em height rather than the cell height, and the escapement is
    // in tenths of a degree, so 2700 turns the text by 270 degrees to run down the page.
    font.lfHeight = -200;
    font.lfEscapement = 2700;
    font.lfWeight = FW_BOLD;
    std::u16string(u"Arial").copy(font.lfFaceName, LF_FACESIZE - 1);
    SelectObject(dc_, CreateFontIndirectW(&font));
    const HRGN clip = CreateRectRgn(4000, 100, 4400, 2000);
    SelectClipRgn(dc_, clip);
    // SelectClipRgn works with a copy of the region, so the handle can go at once.
    DeleteObject(clip);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc_, u"Kapitel \u00C4 (1)", 13, &size));
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(size.cy, 200) << "the cell is higher than the em";
    ASSERT_TRUE(TextOutW(dc_, 4300, 200, u"Kapitel \u00C4 (1)", 13));
    ASSERT_EQ(EndPage(dc_), 1);
    ASSERT_EQ(EndDoc(dc_), 1);

    const std::string job = testing_support::ReadFileText(output_);
    std::string error;
    const auto envelope = psdriver::ParseJobEnvelope(job, error);
    ASSERT_TRUE(envelope) << error;
    const std::string& postscript = envelope->postscript;
    for (const char* part :
         {"%!PS-Adobe-3", "%%BeginSetup", "featurebegin{\n%%BeginFeature: *TROpCreator",
          "%%BeginFeature: *TROpPPDVersion", "%%BeginFeature: *PageSize", "1 setlinecap 1 setlinejoin",
          "/Helvetica-Bold /Helvetica-Bold.Drv DrvFont", "(Kapitel \\304 \\(1\\)) show", "rectclip", "%%EOF"}) {
        EXPECT_NE(postscript.find(part), std::string::npos) << part;
    }
    if (!psdriver::GhostscriptAvailable()) GTEST_SKIP() << "gs is not installed";
    const psdriver::GhostscriptRun run = psdriver::RunGhostscript(postscript, DEVICE_PROCEDURES_PATH);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(run.pages, 1);
}

}  // namespace
