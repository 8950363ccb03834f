// The wizard under a display: the way forward and back through its pages,
// the buttons each page sets, the pages' texts, and a picture of each.
#include <gtest/gtest.h>
#include <wx/font.h>
#include <wx/window.h>

#include <filesystem>
#include <vector>

#include "installer/mfc/win_app.h"
#include "installer/pages/exist_driver_page.h"
#include "installer/pages/page_controls.h"
#include "tests/installer/wizard/wizard_fixture.h"
#include "winapi/controls.h"

namespace wizard_test {
namespace {

using installer::kCompleteDialog;
using installer::kExistDriverDialog;
using installer::kListModelDialog;
using installer::kNetworkSearchDialog;
using installer::kOtherPortDialog;
using installer::kWelcomeDialog;

std::filesystem::path Screenshot(const char* name) { return std::filesystem::path(SCREENSHOT_FOLDER) / name; }

// Goes through the wizard to its last page and back again. Five presses of Next leave five numbers
// in the page history and five of Back empty it, so the way back depends on the history being
// taken down step by step.
TEST_F(WizardTest, NextAndBackRetraceThePagesTakenWithEachPagesButtons) {
    Open();
    ASSERT_EQ(driver_.ActiveDialog(), kWelcomeDialog);
    EXPECT_EQ(driver_.Buttons(), DWORD{PSWIZB_NEXT});
    // There is no page before the first one, so the press has to be refused.
    EXPECT_FALSE(driver_.Press(PSBTN_BACK));
    // Kept for comparison at the end, when the welcome page is shown a second time.
    mfc::CFont* const titleFont = sheet_.GetActivePage()->GetDlgItem(installer::kWelcomeTitle)->GetFont();

    const std::vector<UINT> forward = {kNetworkSearchDialog, kOtherPortDialog, kListModelDialog, kExistDriverDialog,
                                       kCompleteDialog};
    for (const UINT dialog : forward) {
        ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
        ASSERT_EQ(driver_.ActiveDialog(), dialog);
    }
    EXPECT_EQ(driver_.Buttons(), DWORD{PSWIZB_BACK | PSWIZB_FINISH});
    EXPECT_EQ(state_.PageHistory, (std::vector<std::int64_t>{6, 11, 8, 9, 13}));

    // Starts one before the last entry, because the completion page is already showing: the first
    // Back must lead to the existing driver page. This loop makes four steps; the fifth, to the
    // welcome page, follows separately because `forward` does not contain that page.
    for (auto dialog = forward.rbegin() + 1; dialog != forward.rend(); ++dialog) {
        ASSERT_TRUE(driver_.Press(PSBTN_BACK));
        ASSERT_EQ(driver_.ActiveDialog(), *dialog);
        EXPECT_EQ(driver_.Buttons(), DWORD{PSWIZB_BACK | PSWIZB_NEXT});
    }
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    EXPECT_EQ(driver_.ActiveDialog(), kWelcomeDialog);
    EXPECT_EQ(driver_.Buttons(), DWORD{PSWIZB_NEXT});
    EXPECT_TRUE(state_.PageHistory.empty());
    // The title font made anew replaced the first one.
    EXPECT_EQ(sheet_.GetActivePage()->GetDlgItem(installer::kWelcomeTitle)->GetFont(), titleFont);
    // The same font object serves both visits, so it must hold a created font again after the
    // second.
    EXPECT_TRUE(titleFont->IsCreated());
}

TEST_F(WizardTest, EachPageShowsItsTextsInTheSheetsFontAndIsPictured) {
    Open();
    EXPECT_EQ(driver_.ControlText(installer::kWelcomeTitle), u"Welcome to the Tolvane");
    EXPECT_EQ(driver_.ControlText(installer::kWelcomeContinue), u"Please click 'Next' to continue.");
    EXPECT_EQ(driver_.ControlText(installer::kWelcomeVersion), u"v1.0.0 - non localized");
    mfc::CFont* title = sheet_.GetActivePage()->GetDlgItem(installer::kWelcomeTitle)->GetFont();
    ASSERT_NE(title, nullptr);
    mfc::LogFont description;
    ASSERT_NE(title->GetLogFont(&description), 0);
    // A negative height asks for the height of the characters rather than of the whole cell; a
    // weight of 700 is bold.
    EXPECT_EQ(description.lfHeight, -16);
    EXPECT_EQ(description.lfWeight, 700);
    EXPECT_EQ(title->WxFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // Unlike the title, the body text has no font of its own: it must hold the very font object
    // with which the sheet answers WM_GETFONT.
    EXPECT_EQ(sheet_.GetActivePage()->GetDlgItem(installer::kWelcomeText)->GetFont(),
              reinterpret_cast<mfc::CFont*>(sheet_.SendMessage(WM_GETFONT)));
    ASSERT_TRUE(driver_.SaveScreenshot(Screenshot("installer-welcome.png")));

    // Four steps from the welcome page, by way of network search, other port and model list, lead
    // to the existing driver page.
    for (int page = 0; page < 4; ++page) ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(driver_.ActiveDialog(), kExistDriverDialog);
    EXPECT_EQ(driver_.ControlText(installer::kExistKeepDriver), u"Keep existing driver (recommended)");
    // Nothing has been chosen yet, so this is the page's default.
    EXPECT_EQ(sheet_.GetActivePage()->IsDlgButtonChecked(installer::kExistKeepDriver), mfc::BST_CHECKED);
    ASSERT_TRUE(driver_.SaveScreenshot(Screenshot("installer-existing-driver.png")));

    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ControlText(installer::kCompleteTitle), u"Completing the Tolvane");
    EXPECT_EQ(driver_.ControlText(installer::kCompletePrinterName), u"Production Printer");
    EXPECT_EQ(driver_.ControlText(installer::kCompleteDriverName), u"Production Printer PS");
    EXPECT_EQ(driver_.ControlText(installer::kCompletePort), u"LPT1:");
    // With this style a static control breaks its text as a multi-line edit control does, so a
    // long port name can wrap.
    EXPECT_NE(sheet_.GetActivePage()->GetDlgItem(installer::kCompletePort)->GetStyle() & SS_EDITCONTROL, 0u);
    ASSERT_TRUE(driver_.SaveScreenshot(Screenshot("installer-completion.png")));
}

TEST_F(WizardTest, TheExistingDriverPageKeepsTheChoiceAcrossBackAndNext) {
    Open();
    for (int page = 0; page < 4; ++page) ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(driver_.ActiveDialog(), kExistDriverDialog);
    // The first two arguments bound the radio group and the third is the button to check; the
    // others in the group are cleared.
    sheet_.GetActivePage()->CheckRadioButton(installer::kExistKeepDriver, installer::kExistReplaceDriver,
                                             installer::kExistReplaceDriver);
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    // Leaving by Back has to store the choice too, not just leaving by Next.
    EXPECT_EQ(state_.ExistingDriverChoice, installer::kExistReplaceDriver);
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    // The page is shown anew here and must take its buttons from the stored choice instead of its
    // default.
    EXPECT_EQ(sheet_.GetActivePage()->IsDlgButtonChecked(installer::kExistReplaceDriver), mfc::BST_CHECKED);
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_FALSE(state_.KeepDriver);

    // The second round chooses the opposite, so a KeepDriver flag that stayed false after the
    // first would be noticed.
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    sheet_.GetActivePage()->CheckRadioButton(installer::kExistKeepDriver, installer::kExistReplaceDriver,
                                             installer::kExistKeepDriver);
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_TRUE(state_.KeepDriver);
    EXPECT_EQ(state_.ExistingDriverChoice, installer::kExistKeepDriver);
}

TEST_F(WizardTest, TheCompletionPageProbesTheDeviceEachTimeItShows) {
    Open();
    GoToCompletion();
    // Reaching the completion page the first time makes one probe.
    EXPECT_EQ(steps_.probed.size(), 1u);
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    // Going back and forth shows the page again, and the device must be asked again rather than an
    // earlier answer reused.
    EXPECT_EQ(steps_.probed.size(), 2u);
}

TEST_F(WizardTest, TheSheetAnswersForItsIconOnceTheMainWindowExists) {
    Open();
    // Without an app that names a main window, the sheet has no icon to give and answers 0.
    EXPECT_EQ(sheet_.SendMessage(WM_GETICON, ICON_BIG), 0);
    mfc::CWinApp app(u"Tolvane");
    app.m_pMainWnd = &sheet_;
    const LRESULT big = sheet_.SendMessage(WM_GETICON, ICON_BIG);
    EXPECT_NE(big, 0);
    EXPECT_EQ(reinterpret_cast<LRESULT>(sheet_.GetIcon(TRUE)), big);
    // A repeated question gets the same handle, so the icon is not made anew for every message.
    EXPECT_EQ(sheet_.SendMessage(WM_GETICON, ICON_BIG), big);
    EXPECT_NE(sheet_.SendMessage(WM_GETICON, ICON_SMALL), 0);
    // 2 is neither ICON_SMALL (0) nor ICON_BIG (1), and gets no icon.
    EXPECT_EQ(sheet_.SendMessage(WM_GETICON, 2), 0);
}

}  // namespace
}  // namespace wizard_test
