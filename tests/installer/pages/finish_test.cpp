// Finish on the completion page: what is installed, the error boxes with
// the system's texts or the language file's, and the profile written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "installer/mfc/win_app.h"
#include "tests/installer/wizard/wizard_fixture.h"

namespace wizard_test {
namespace {

// A code that the system has no text for.
constexpr DWORD kUndescribed = 0x2A3B;

// One press of Finish: the codes that the two installation steps are set to give, 0 for success,
// and how often each step has to be called.
struct FinishCase {
    const char* name;
    bool keepInstalledDriver;
    DWORD driverCode;
    DWORD printerCode;
    int driverCalls;
    int printerCalls;
    const char16_t* boxText;  // null: no box, the sheet closes
};

// A failed driver step ends the run, so the printer step is then called 0 times. A code the system
// describes shows the system's text, as 5 does; any other code shows a sentence of the wizard's
// own, which differs between driver and printer.
const FinishCase kFinishCases[] = {
    {"DriverAndPrinterInstalled", false, 0, 0, 1, 1, nullptr},
    {"KeptDriverOnlyPrinterInstalled", true, 0, 0, 0, 1, nullptr},
    {"DriverFailsWithSystemText", false, 5, 0, 1, 0, u"Access is denied.\r\n"},
    {"DriverFailsWithoutSystemText", false, kUndescribed, 0, 1, 0, u"Could not install printer driver."},
    {"PrinterFailsWithSystemText", true, 0, 1796, 0, 1, u"The specified port is unknown.\r\n"},
    {"PrinterFailsWithoutSystemText", false, 0, kUndescribed, 1, 1, u"Could not install printer(s)."},
};

class FinishTest : public WizardTest, public testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, InstallsWhatIsNeededAndReportsWhatFailed) {
    const FinishCase& row = GetParam();
    steps_.driverCode = row.driverCode;
    steps_.printerCode = row.printerCode;
    Open();
    GoToCompletion();
    // Back from the completion page leads to the choice about the installed driver, where 1028
    // keeps it and 1029 installs it anew.
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    sheet_.GetActivePage()->CheckRadioButton(1028, 1029, row.keepInstalledDriver ? 1028 : 1029);
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));

    // Created only now, so that the count below covers Finish alone and not the way to this page.
    const tolvanedriver::MessageBoxRecorder boxes;
    ASSERT_TRUE(driver_.Press(PSBTN_FINISH));
    EXPECT_EQ(steps_.driverCalls, row.driverCalls);
    EXPECT_EQ(steps_.printerCalls, row.printerCalls);
    if (row.boxText == nullptr) {
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_FALSE(sheet_.Window()->IsShown());
        // Success shows no box, so there is no entry 0 for the checks below to look at.
        return;
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, row.boxText);
    EXPECT_EQ(boxes.Boxes()[0].caption, u"Tolvane");
    EXPECT_EQ(boxes.Boxes()[0].type, MB_ICONERROR);
    EXPECT_EQ(boxes.Boxes()[0].owner, sheet_.GetActivePage());
    // After a failure the sheet stays open on the same page, so the user can go back or press
    // Finish again.
    EXPECT_TRUE(sheet_.Window()->IsShown());
    EXPECT_EQ(driver_.ActiveDialog(), installer::kCompleteDialog);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Finish, FinishTest, testing::ValuesIn(kFinishCases),
                         [](const testing::TestParamInfo<FinishCase>& info) { return info.param.name; });

// The first pass leaves KeepDriver set for a model that has a driver. The model chosen afterwards
// has none, so Next skips the page with the choice, and the old setting must not hold back the
// driver step.
TEST_F(WizardTest, KeepingADriverThenChoosingAModelWithoutOneInstallsTheNewModelsDriver) {
    Open();
    GoToCompletion();
    ASSERT_TRUE(state_.KeepDriver);
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    ASSERT_EQ(driver_.ActiveDialog(), installer::kListModelDialog);
    // Changed only once the model page is back, so that Next finds no driver where the first pass
    // found one.
    driverInstalled_ = false;
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(driver_.ActiveDialog(), installer::kCompleteDialog);
    ASSERT_TRUE(driver_.Press(PSBTN_FINISH));
    EXPECT_EQ(steps_.driverCalls, 1);
    EXPECT_EQ(steps_.printerCalls, 1);
}

// The summary names the printer as Finish creates it: numbered when a
// local printer has the name already.
TEST_F(WizardTest, TheSummaryShowsTheNameThePrinterIsCreatedWith) {
    // Has to exist before the summary is shown, as the number comes from comparing the name with
    // the printers present.
    testing_support::AddTestPrinter(u"Production Printer");
    Open();
    GoToCompletion();
    EXPECT_EQ(driver_.ControlText(installer::kCompletePrinterName), u"Production Printer(2)");
    EXPECT_EQ(state_.Printer.PrinterName, u"Production Printer") << "the choice itself stays";
}

TEST_F(WizardTest, FinishRemembersTheInfFileInTheProfileEvenWhenTheInstallationFails) {
    // The application object and its registry key have to be in place before Finish, because they
    // decide where the profile entry goes.
    mfc::CWinApp app(u"Tolvane");
    app.SetRegistryKey(u"DWERN");
    state_.Driver.InfPath = u"C:\\Drivers\\printer.inf";
    steps_.driverCode = kUndescribed;
    Open();
    GoToCompletion();
    const tolvanedriver::MessageBoxRecorder boxes;
    ASSERT_TRUE(driver_.Press(PSBTN_FINISH));
    EXPECT_EQ(app.GetProfileString(u"Directories", u"INFFile").Text(), u"C:\\Drivers\\printer.inf");
    EXPECT_EQ(app.RegistryKey().Text(), u"Software\\DWERN\\Tolvane");
}

// A bare name means something only relative to the current folder, so the profile gets the full
// path and a later start from another folder still finds the file.
TEST_F(WizardTest, FinishRemembersWhereABareInfNameLies) {
    mfc::CWinApp app(u"Tolvane");
    app.SetRegistryKey(u"DWERN");
    state_.Driver.InfPath = u"printer.inf";
    steps_.driverCode = kUndescribed;
    Open();
    GoToCompletion();
    const tolvanedriver::MessageBoxRecorder boxes;
    ASSERT_TRUE(driver_.Press(PSBTN_FINISH));
    EXPECT_EQ(app.GetProfileString(u"Directories", u"INFFile").Text(),
              std::filesystem::current_path().u16string() + u"\\printer.inf");
}

TEST_F(WizardTest, EmptyLanguageTextsSilenceTheBoxAndEmptyTheCaption) {
    // An entry with nothing after the equals sign counts as an empty text, not as a missing one,
    // so the built-in sentence does not come back. The file is written before the wizard opens.
    WriteLanguageFile("IDS_PROGNAME=\nIDS_ERROR11=\n");
    steps_.printerCode = kUndescribed;
    Open();
    GoToCompletion();
    const tolvanedriver::MessageBoxRecorder boxes;
    ASSERT_TRUE(driver_.Press(PSBTN_FINISH));
    EXPECT_EQ(steps_.printerCalls, 1);
    EXPECT_TRUE(boxes.Boxes().empty());
    // The printer step ran and failed, so the sheet stays open although no box told of it.
    EXPECT_TRUE(sheet_.Window()->IsShown());

    // Code 5 has a text from the system, which the language file does not touch, so a box appears,
    // with the emptied caption. The recorder is still the first one, so a count of 1 also confirms
    // that the earlier press added none.
    steps_.printerCode = 5;
    ASSERT_TRUE(driver_.Press(PSBTN_FINISH));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, u"");
    EXPECT_EQ(driver_.ActiveDialog(), installer::kCompleteDialog);
}

}  // namespace
}  // namespace wizard_test
