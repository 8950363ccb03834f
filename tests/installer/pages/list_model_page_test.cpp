// The manufacturer and model page as the wizard shows it after the
// other-port page: the INF named on the command line, its manufacturers
// and models, the printer name that follows the model clicked, Have Disk,
// and what Next checks and hands on.
#include "installer/pages/list_model_page.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "installer/inf/inf_discovery.h"
#include "installer/mfc/file_dialog.h"
#include "installer/mfc/wide_text.h"
#include "installer/mfc/win_app.h"
#include "tests/installer/wizard/wizard_fixture.h"

namespace wizard_test {
namespace {

using installer::kModelList;
using installer::kModelManufacturerList;
using installer::kModelNameText;

// Serves both as the argument on the command line and as the text InfPath is compared with.
const std::u16string kModelsInf = std::filesystem::path(INSTALLER_INF_FIXTURES "/models.inf").u16string();

// Puts the model page itself into the wizard and names an INF on the command line. The command
// line belongs to the whole process, so the constructor sets it before a page opens and the
// destructor takes the INF off again; otherwise the next test would inherit it.
class ModelPageTest : public WizardTest {
protected:
    ModelPageTest() {
        UseModelPage();
        SetCommandLineWith(kModelsInf);
    }
    ~ModelPageTest() override { SetCommandLineWith(u""); }

    // Both paths are quoted because a blank in either would split it into several arguments. With
    // an empty `inf` only the program's path remains.
    static void SetCommandLineWith(const std::u16string& inf) {
        std::u16string line = u"\"" + (ToolkitAndProgramFolder::folder / "Tolvane.exe").u16string() + u"\"";
        if (!inf.empty()) line += u" \"" + inf + u"\"";
        winapi::SetCommandLineW(line.c_str());
    }
    // From the welcome page through the other-port page.
    void OpenModelPage() {
        Open();
        // Next leads from the welcome page to the network search, the other-port page and then the
        // model page. A failed ASSERT leaves only this helper, not the test that called it.
        for (int page = 0; page < 3; ++page) ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
        ASSERT_EQ(driver_.ActiveDialog(), installer::kListModelDialog);
    }
    // The cast holds because the constructor has called UseModelPage.
    installer::CListModelPage& Page() { return static_cast<installer::CListModelPage&>(*modelPage_); }
    // Needs the page's controls to exist, so the tests call it after OpenModelPage.
    wxListCtrl& List(int id) { return *static_cast<wxListCtrl*>(Page().GetDlgItem(id)->Window()); }
    std::vector<std::u16string> Items(int id) {
        std::vector<std::u16string> items;
        for (int i = 0; i < List(id).GetItemCount(); ++i) items.push_back(mfc::FromWx(List(id).GetItemText(i)));
        return items;
    }
    std::u16string Selected(int id) {
        // Starting at -1 includes row 0 in the search; a negative result means that no row is
        // selected, which gives the empty text.
        const long item = List(id).GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        return item < 0 ? u"" : mfc::FromWx(List(id).GetItemText(item));
    }
    std::u16string Name() { return driver_.ControlText(kModelNameText); }
};

TEST_F(ModelPageTest, ListsTheInfsManufacturersAndTheFirstOnesModelsSorted) {
    OpenModelPage();
    // The path comes from the command line alone; Have Disk has not been used.
    EXPECT_EQ(state_.Driver.InfPath, kModelsInf);
    EXPECT_EQ(Items(kModelManufacturerList), (std::vector<std::u16string>{u"Acme", u"Lost Maker", u"Plain"}));
    EXPECT_EQ(Selected(kModelManufacturerList), u"Acme");
    EXPECT_EQ(Items(kModelList), (std::vector<std::u16string>{u"Acme Laser 3", u"Acme Laser 5"}));
    EXPECT_EQ(Selected(kModelList), u"Acme Laser 3");
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(List(kModelList).GetColumn(0, heading));
    EXPECT_EQ(mfc::FromWx(heading.GetText()), u"Printers");
    // The stand-in's earlier choices are not there: the name comes from the model.
    EXPECT_EQ(Name(), u"Acme Laser 3");
    EXPECT_TRUE(driver_.SaveScreenshot(SCREENSHOT_FOLDER "/installer_model_page.png"));

    // Rows count from 0 in the order shown, so 2 is Plain and 1 is Lost Maker. Each click has to
    // replace the models listed before, not add to them.
    ASSERT_TRUE(driver_.ClickListItem(kModelManufacturerList, 2));
    EXPECT_EQ(Items(kModelList), (std::vector<std::u16string>{u"Plain Printer"}));
    ASSERT_TRUE(driver_.ClickListItem(kModelManufacturerList, 1));
    EXPECT_TRUE(Items(kModelList).empty()) << "a manufacturer without its models section";
}

// The name follows the model clicked while it is the host or a listed
// model, and stays once the user made it their own.
TEST_F(ModelPageTest, ThePrinterNameFollowsTheModelUntilTheUserTypesOne) {
    // `state` is how the page classes the typed name, and `afterClick` is the name once another
    // model has been clicked.
    struct Case {
        const char16_t* host;
        const char16_t* typed;
        std::int32_t state;
        const char16_t* afterClick;
    };
    // A name equal to the host or to a listed model gives way to the clicked model; one that
    // merely contains the host stays. The empty host is contained in every text, so "My Printer"
    // is kNameHasHost there. "Laser" is only part of a model's name and so is the user's own, as
    // is an emptied name when the host is "press".
    const Case cases[] = {
        {u"", u"My Printer", installer::kNameHasHost, u"My Printer"},
        {u"", u"", installer::kNameIsHost, u"Acme Laser 5"},
        {u"press", u"press", installer::kNameIsHost, u"Acme Laser 5"},
        {u"press", u"press 2", installer::kNameHasHost, u"press 2"},
        {u"press", u"Acme Laser 3", installer::kNameIsModel, u"Acme Laser 5"},
        {u"press", u"Laser", installer::kNameOwn, u"Laser"},
        {u"press", u"", installer::kNameOwn, u""},
    };
    OpenModelPage();
    for (const Case& c : cases) {
        // The names are plain ASCII, so narrowing each character loses nothing.
        SCOPED_TRACE(std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed)));
        // Set before the typing, because the typed name is compared with this host.
        state_.Connection.Host = c.host;
        // Selects row 0 so that the later click on row 1 is a real change of model.
        ASSERT_TRUE(driver_.ClickListItem(kModelList, 0));
        ASSERT_TRUE(driver_.Type(kModelNameText, c.typed));
        EXPECT_EQ(Page().NameState(), c.state);
        EXPECT_EQ(state_.Printer.PrinterName, c.typed);
        ASSERT_TRUE(driver_.ClickListItem(kModelList, 1));
        EXPECT_EQ(Name(), c.afterClick);
        // Leaves name and host equal, a state in which the name follows the model, so that no row
        // inherits a name of the user's own. The name is typed again after the host is set because
        // the first typing was still compared with the row's host.
        ASSERT_TRUE(driver_.Type(kModelNameText, u"press"));
        state_.Connection.Host = u"press";
        ASSERT_TRUE(driver_.Type(kModelNameText, u"press"));
    }
}

TEST_F(ModelPageTest, NextHandsOnTheChosenModelAndGoesByTheInstalledDrivers) {
    // Only Plain Printer gets a driver, so the first choice below leads straight to completion and
    // the second to the page about the existing driver.
    ASSERT_TRUE(testing_support::AddTestDriver(u"Plain Printer", u"config.dll"));
    OpenModelPage();
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ActiveDialog(), installer::kCompleteDialog);
    EXPECT_EQ(state_.Driver.Model, u"Acme Laser 3");
    // The section carries the platform's suffix where the INF gives one for the manufacturer;
    // Plain has none and keeps its bare name.
    EXPECT_EQ(state_.Driver.ModelsSection, u"Acme.NTamd64");
    EXPECT_EQ(state_.Printer.DriverName, u"Acme Laser 3");
    EXPECT_EQ(state_.Printer.PrinterName, u"Acme Laser 3");
    EXPECT_FALSE(state_.DriverInstalled);

    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    ASSERT_EQ(driver_.ActiveDialog(), installer::kListModelDialog);
    ASSERT_TRUE(driver_.ClickListItem(kModelManufacturerList, 2));
    ASSERT_TRUE(driver_.Type(kModelNameText, u"Press Room"));
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ActiveDialog(), installer::kExistDriverDialog);
    EXPECT_EQ(state_.Driver.ModelsSection, u"Plain");
    EXPECT_EQ(state_.Printer.PrinterName, u"Press Room");
    EXPECT_TRUE(state_.DriverInstalled);
}

// The section is "Acme.NTamd64" while the list shows "Acme", so finding the row again cannot rest
// on comparing the two as they are. The second model is clicked because the first is selected by
// default and would prove nothing.
TEST_F(ModelPageTest, GoingBackAndNextAgainKeepsTheSelectionOfADecoratedManufacturer) {
    OpenModelPage();
    ASSERT_TRUE(driver_.ClickListItem(kModelList, 1));
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(driver_.ActiveDialog(), installer::kListModelDialog);
    EXPECT_EQ(Selected(kModelManufacturerList), u"Acme");
    EXPECT_EQ(Selected(kModelList), u"Acme Laser 5");
}

TEST_F(ModelPageTest, NextRefusesAnEmptyNameAndAMissingModel) {
    OpenModelPage();
    ASSERT_TRUE(driver_.Type(kModelNameText, u""));
    {
        // The block ends this recorder before the next one is made, so each counts only the box of
        // its own press.
        const tolvanedriver::MessageBoxRecorder boxes;
        ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
        EXPECT_EQ(driver_.ActiveDialog(), installer::kListModelDialog);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, u"Please choose a valid printer name.");
    }
    // This manufacturer has no models, so none can be selected, and the single box has to be about
    // the model.
    ASSERT_TRUE(driver_.ClickListItem(kModelManufacturerList, 1));
    const tolvanedriver::MessageBoxRecorder boxes;
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ActiveDialog(), installer::kListModelDialog);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, u"Please select a printer sModel you want to use.");
}

// A name pasted beyond the limit is not taken silently: the user is told.
TEST_F(ModelPageTest, APastedNameLongerThanTheLimitIsReportedAsTooLong) {
    OpenModelPage();
    ASSERT_TRUE(driver_.Type(kModelNameText, u"Press"));
    auto& edit = *static_cast<wxTextCtrl*>(Page().GetDlgItem(kModelNameText)->Window());
    const tolvanedriver::MessageBoxRecorder boxes;
    edit.SetInsertionPointEnd();
    // Goes in as one insertion, unlike a name typed afresh: 5 characters of "Press", a blank and
    // 220 more make 226, above the 220 checked below.
    edit.WriteText(wxString(' ', 1) + wxString('n', 220));
    // Lets pending events run before the boxes are counted.
    driver_.Settle();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, u"This is not a valid printer name. It has too many characters.");
    EXPECT_LE(Name().size(), 220u);
    EXPECT_EQ(driver_.ActiveDialog(), installer::kListModelDialog);
}

// A name longer than the field takes, as the wizard holds it, is shown
// whole, and Next tells that it is too long instead of taking it cut.
TEST_F(ModelPageTest, ANameBeyondTheLimitIsShownWholeAndRefusedAtNext) {
    // 6 and 224 characters make 230. The name is put into the wizard's state before the page
    // opens, so it reaches the field without being typed.
    const std::u16string longName = u"Press " + std::u16string(224, u'n');
    state_.Printer.PrinterName = longName;
    OpenModelPage();
    EXPECT_EQ(Name(), longName);
    const tolvanedriver::MessageBoxRecorder boxes;
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ActiveDialog(), installer::kListModelDialog);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, u"This is not a valid printer name. It has too many characters.");
    // The refusal leaves the text untouched, so the user can shorten it instead of finding it cut.
    EXPECT_EQ(Name(), longName);
}

TEST_F(ModelPageTest, HaveDiskReadsTheChosenInfAndRemembersIt) {
    mfc::CWinApp app(u"Tolvane");
    app.SetRegistryKey(u"DWERN");
    // Undoes the constructor's command line, so that the lists start empty and whatever fills them
    // later comes from Have Disk.
    SetCommandLineWith(u"");
    OpenModelPage();
    EXPECT_EQ(List(kModelManufacturerList).GetItemCount(), 0) << "no INF anywhere";
    std::vector<mfc::FileDialogRequest> asked;
    // Answers in place of the file dialog with the fixture INF and keeps each request for the
    // checks below.
    const mfc::FileDialogHandler previous = mfc::SetFileDialogHandler([&](const mfc::FileDialogRequest& request) {
        asked.push_back(request);
        return std::optional<std::u16string>(kModelsInf);
    });
    wxCommandEvent click(wxEVT_BUTTON, installer::kModelHaveDisk);
    Page().GetDlgItem(installer::kModelHaveDisk)->Window()->GetEventHandler()->ProcessEvent(click);
    driver_.Settle();
    // The handler holds a reference to `asked`, so it has to be replaced before that vector goes;
    // putting the previous one back also keeps later tests from getting this answer.
    mfc::SetFileDialogHandler(previous);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].defaultExtension, u"inf");
    EXPECT_EQ(asked[0].flags, 0x1004u);
    EXPECT_EQ(state_.Driver.InfPath, kModelsInf);
    EXPECT_EQ(app.GetProfileString(installer::kInfProfileSection, installer::kInfProfileEntry).Text(), kModelsInf);
    // A chosen INF gets the same defaults as one from the command line: first manufacturer, first
    // model, and the name taken from that model.
    EXPECT_EQ(Selected(kModelManufacturerList), u"Acme");
    EXPECT_EQ(Selected(kModelList), u"Acme Laser 3");
    EXPECT_EQ(Name(), u"Acme Laser 3");
}

}  // namespace
}  // namespace wizard_test
