// The installer's start-up: the profile under the language file's company,
// the sheet in its wizard form with watermark, header and icon, its pages'
// records, and the main window while the wizard runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/app/tv2_app.h"
#include "installer/app/tv2_sheet.h"
#include "tests/installer/wizard/wizard_fixture.h"

namespace wizard_test {
namespace {

// Shows the sheet without waiting, notes what the test looks at, and
// cancels it.
class InspectedApp : public installer::CTV2AppRetail {
public:
    std::u16string caption;
    DWORD sheetFlags = 0;
    std::vector<PROPSHEETPAGEW> records;  // their texts live only while the sheet does
    // Copied into strings while the sheet exists, because the text pointers in the records must
    // not be followed after it is gone.
    std::vector<std::u16string> headerTitles;
    std::vector<std::u16string> pageTitles;
    bool mainWindowWasSheet = false;
    bool mainWindowHasIcons = false;

protected:
    // Takes the place of the sheet's waiting run. Everything has to be noted before the cancel and
    // DestroyWindow at the end; the test reads the copies once InitInstance has returned.
    void RunSheet(installer::CTV2Sheet& sheet) override {
        ASSERT_TRUE(sheet.Create());
        tolvanedriver::WizardDriver driver(sheet);
        driver.Settle();
        caption = sheet.GetWindowText().Text();
        sheetFlags = sheet.m_psh.dwFlags;
        records = sheet.PageRecords();
        for (const PROPSHEETPAGEW& record : records) {
            // The title pointer is read only if its flag says it is in use; a page without the
            // flag gives an empty string, as the first and last pages do.
            headerTitles.push_back((record.dwFlags & PSP_USEHEADERTITLE) != 0 ? record.pszHeaderTitle : u"");
            pageTitles.push_back((record.dwFlags & PSP_USETITLE) != 0 ? record.pszTitle : u"");
        }
        mainWindowWasSheet = mfc::AfxGetMainWnd() == &sheet;
        mainWindowHasIcons = sheet.GetIcon(TRUE) != nullptr && sheet.GetIcon(FALSE) != nullptr;
        EXPECT_TRUE(driver.Press(PSBTN_CANCEL));
        sheet.DestroyWindow();
    }
};

TEST(Application, RunsTheWizardUnderTheLanguageFilesNamesAndEndsTheProgram) {
    const testing_support::TemporaryMachineRoot root;
    // Written before the app is constructed, so that the names are there whenever start-up reads
    // them.
    WriteLanguageFile("IDS_COMPANY=Acme Works\nIDS_PROGNAME=Printer Installer\n");
    InspectedApp app;
    // In MFC, FALSE from InitInstance ends the program without entering the message loop, which is
    // right for a program that is done when its wizard closes.
    EXPECT_FALSE(app.InitInstance());
    // Removed ahead of the ASSERT below, which could end the test and leave the file for later
    // ones.
    std::filesystem::remove(ToolkitAndProgramFolder::folder / "Tolvane.lng");

    EXPECT_EQ(app.RegistryKey().Text(), u"Software\\Acme Works\\Tolvane");
    EXPECT_EQ(app.caption, u"Printer Installer");
    const DWORD expected =
        PSH_WIZARD97 | PSH_USEHICON | PSH_WATERMARK | PSH_USEHBMWATERMARK | PSH_HEADER | PSH_USEHBMHEADER;
    // Masked, so that all the listed flags must be set while others may be set as well.
    EXPECT_EQ(app.sheetFlags & expected, expected);
    EXPECT_TRUE(app.mainWindowWasSheet);
    EXPECT_TRUE(app.mainWindowHasIcons);
    EXPECT_EQ(mfc::AfxGetMainWnd(), nullptr);

    // Fatal on a mismatch, since the checks below index records 0 to 5.
    ASSERT_EQ(app.records.size(), 6u);
    for (const PROPSHEETPAGEW& record : app.records) {
        // The record holds pointers, so its size differs between 64-bit and 32-bit builds.
        EXPECT_EQ(record.dwSize, sizeof(void*) == 8 ? 96u : 52u);
        EXPECT_NE(record.dwFlags & PSP_USEHICON, 0u);
        EXPECT_NE(record.hIcon, nullptr);
    }
    EXPECT_NE(app.records[0].dwFlags & PSP_HIDEHEADER, 0u);
    for (const std::size_t inner : {1, 2, 3, 4}) {
        // One comparison for two facts: the subtitle flag is set and the header is not hidden.
        EXPECT_EQ(app.records[inner].dwFlags & (PSP_HIDEHEADER | PSP_USEHEADERSUBTITLE), PSP_USEHEADERSUBTITLE);
    }
    EXPECT_NE(app.records[5].dwFlags & PSP_HIDEHEADER, 0u);
    EXPECT_EQ(app.pageTitles, (std::vector<std::u16string>(6, u"Tolvane")));
    EXPECT_EQ(app.headerTitles, (std::vector<std::u16string>{u"", u"Network Search", u"Specify a printer connection",
                                                             u"Manufacturer and Model", u"Existing driver", u""}));
}

}  // namespace
}  // namespace wizard_test
