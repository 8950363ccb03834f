// The tab sheet's request as the main job makes it, the worker's refusals
// and the wait for the tab job's file.
#include "plugin-render/tab_sheets/tab_sheet_child.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "plugin-render/device/oem_pdev.h"
#include "settings/defaults/default_record.h"
#include "tests/winapi/store_test_root.h"

namespace {

// Gives each test a printer "Office" in a temporary store of its own. The root is declared first,
// so it is destroyed after the printer handle.
class TabSheetChild : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(u"Office");
        printer_.Open(u"Office", settings::kPrinterUseAccess);
        ASSERT_TRUE(printer_.IsUsable());
    }

    testing_support::TemporaryMachineRoot root_;
    settings::PrinterHandle printer_;
};

TEST_F(TabSheetChild, TheRequestCarriesTheJobAndDefaultsForMissingDevmodeFields) {
    DEVMODEW devmode{};
    devmode.dmSize = sizeof devmode;
    // Only the orientation is flagged as valid. dmScale is filled in below without DM_SCALE, so
    // the request must ignore the 50 and carry -1.
    devmode.dmFields = DM_ORIENTATION;
    devmode.dmOrientation = DMORIENT_LANDSCAPE;
    devmode.dmScale = 50;
    ostrak::OemPdev state;
    state.jobId = 42;
    DEVOBJ device{};
    device.pPublicDM = &devmode;
    device.pdevOEM = &state;
    const ostrak::TabSheetRequest request = ostrak::MakeTabSheetRequest(
        printer_, u"Printed Tab on 3", {0, 0, 0, 2, "Two"}, settings::DefaultCoreData(), device, u"C:\\t\\TP1.tmp");
    EXPECT_EQ(request.PrinterName(), u"Office");
    EXPECT_EQ(request.DocumentName(), u"Printed Tab on 3");
    EXPECT_EQ(request.OutputFile(), u"C:\\t\\TP1.tmp");
    EXPECT_EQ(request.Orientation(), DMORIENT_LANDSCAPE);
    EXPECT_EQ(request.Scale(), -1);
    EXPECT_EQ(request.JobId(), 42u);
    EXPECT_EQ(request.Tab().text, "Two");
    EXPECT_EQ(request.Result(), ostrak::kTabSheetNotPrinted);
    // Without a public DEVMODE there is no orientation to take over, and the request falls back to
    // portrait.
    device.pPublicDM = nullptr;
    EXPECT_EQ(ostrak::MakeTabSheetRequest(printer_, u"x", {}, settings::DefaultCoreData(), device, u"y").Orientation(),
              DMORIENT_PORTRAIT);
}

TEST_F(TabSheetChild, TheWorkerRefusesARequestWithoutModuleOrTextEndOrTabSheet) {
    DEVOBJ device{};
    ostrak::TabSheetRequest request = ostrak::MakeTabSheetRequest(printer_, u"Printed Tab on 1", {0, 0, 0, 1, "One"},
                                                                  settings::DefaultCoreData(), device, u"out.tmp");
    // The three refusals build on each other: each step mends what the step before it had broken,
    // then leaves or adds the next defect.
    request.SetModule(0);
    EXPECT_EQ(ostrak::RunCreateTabDocument(request), ostrak::kTabSheetNotPrinted);
    request.SetModule(1);
    // Written through the byte image because the setter would end the text. With 'x' in each byte,
    // the array holds no zero character.
    std::fill_n(request.Bytes().begin() + ostrak::kRequestOutputFile.offset, ostrak::kRequestOutputFile.size,
                std::uint8_t{'x'});
    EXPECT_EQ(ostrak::RunCreateTabDocument(request), ostrak::kTabSheetNotPrinted);
    // The default record holds no tab entry.
    request.SetOutputFile(u"out.tmp");
    EXPECT_EQ(ostrak::RunCreateTabDocument(request), ostrak::kTabSheetNotPrinted);
}

TEST_F(TabSheetChild, AFileWithContentIsThereAtOnce) {
    const std::filesystem::path file = root_.path() / "TP1A.tmp";
    // The unnamed stream is destroyed at the end of the statement, so the text is on disk before
    // the wait begins.
    std::ofstream(file) << "%!PS-Adobe-3.0\n";
    EXPECT_TRUE(ostrak::WaitForTabFile(file.u16string().c_str()));
    EXPECT_FALSE(ostrak::WaitForTabFile(nullptr));
}

TEST_F(TabSheetChild, AFileThatStaysEmptyIsGivenUpAfterTheBudget) {
    const std::filesystem::path file = root_.path() / "TP1B.tmp";
    // Creates the file with no bytes in it: that the file exists must not be enough to end the
    // wait.
    std::ofstream(file).close();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ostrak::WaitForTabFile(file.u16string().c_str()));
    // Only the lower bound is checked, so a slow machine cannot fail the test. The test itself
    // takes at least these five seconds.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5000));
}

}  // namespace
