// The other-port page under a display: the UNC path, URL, existing and new
// port it offers, what it accepts and refuses, and the choice it keeps.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <optional>
#include <string>

#include "installer/mfc/combo_box.h"
#include "installer/pages/page_controls.h"
#include "tests/installer/network/loopback_listener.h"
#include "tests/installer/wizard/wizard_fixture.h"
#include "winapi/spooler.h"

namespace wizard_test {
namespace {

using installer::kListModelDialog;
using installer::kOtherPortDialog;

// Replaces the prompt for a new port's name with one that notes the monitor and answers with
// newPort_. The prompt is shared by the whole process and its function holds a pointer to this
// object, so the destructor has to take it out again.
class OtherPortPage : public WizardTest {
protected:
    OtherPortPage() {
        // No remembered choice and no port name, so that the page shows its own defaults.
        state_.PortChoice = 0;
        state_.Printer.PortName.clear();
        winapi::SetPortNamePrompt([this](HWND, std::u16string_view monitor) {
            promptedMonitors_.emplace_back(monitor);
            return newPort_;
        });
    }
    ~OtherPortPage() override { winapi::SetPortNamePrompt({}); }

    // The first Next leads to the network page and the second from there to this one. The fixture
    // sets no network choice itself, so it relies on the base fixture's state to lead here.
    void OpenPage() {
        Open();
        ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
        ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
        ASSERT_EQ(driver_.ActiveDialog(), kOtherPortDialog);
    }
    mfc::CPropertyPage& Page() { return *sheet_.GetActivePage(); }
    // The control must be a text edit, as the cast is not checked. SetValue sends the text event
    // that lets the page check the radio belonging to the edit.
    void Type(int edit, const std::string& text) {
        static_cast<wxTextCtrl*>(Page().GetDlgItem(edit)->Window())->SetValue(text);
        driver_.Settle();
    }
    wxChoice& List(int id) { return *static_cast<wxChoice*>(Page().GetDlgItem(id)->Window()); }
    // Reads the choice through a combo box attached to the control, so the text comes back as
    // UTF-16, the way the state holds port names.
    std::u16string Selected(int id) {
        mfc::CComboBox list;
        EXPECT_TRUE(list.SubclassDlgItem(id, &Page()));
        return list.GetLBText(list.GetCurSel()).Text();
    }
    // Chooses an item as the user would.
    void Choose(int id, const char* item) {
        wxChoice& list = List(id);
        list.SetStringSelection(item);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetEventObject(&list);
        event.SetInt(list.GetSelection());
        list.ProcessWindowEvent(event);
        driver_.Settle();
    }
    // Gives the end of the selection only when it starts at 0, otherwise -1. A result equal to the
    // length of the text therefore means that all of it is selected.
    long SelectionEnd(int edit) {
        long from = -1, to = -1;
        static_cast<wxTextCtrl*>(Page().GetDlgItem(edit)->Window())->GetSelection(&from, &to);
        return from == 0 ? to : -1;
    }

    // The prompt's answer; while it is empty, the prompt acts as if the user had cancelled it.
    std::optional<std::u16string> newPort_;
    std::vector<std::u16string> promptedMonitors_;
};

TEST_F(OtherPortPage, ListsThePortsAndMonitorsWithTheirDefaultsSelected) {
    OpenPage();
    // The UNC path is the choice when none is stored.
    EXPECT_EQ(Page().IsDlgButtonChecked(installer::kPortUncRadio), mfc::BST_CHECKED);
    EXPECT_EQ(driver_.ControlText(installer::kPortUncExample), u"Example: \\\\printername\\queue");
    EXPECT_FALSE(Page().GetDlgItem(installer::kPortPrinterNameText)->IsWindowVisible());
    EXPECT_FALSE(Page().GetDlgItem(installer::kPortPrinterNameLabel)->IsWindowVisible());
    EXPECT_TRUE(Page().GetDlgItem(installer::kPortUrlText)->IsWindowEnabled());
    // The list is sorted, so its first item is COM1:, yet FILE: is selected. The default is found
    // by name and not by position.
    EXPECT_EQ(List(installer::kPortExistingList).GetCount(), 8u);
    EXPECT_EQ(Selected(installer::kPortExistingList), u"FILE:");
    EXPECT_EQ(Selected(installer::kPortMonitorList), u"Local Port");
    // Sorted, as the list shows them.
    EXPECT_EQ(List(installer::kPortExistingList).GetString(0), "COM1:");
    ASSERT_TRUE(driver_.SaveScreenshot(std::filesystem::path(SCREENSHOT_FOLDER) / "installer-other-port.png"));
}

TEST_F(OtherPortPage, ChecksTheUncPath) {
    OpenPage();
    tolvanedriver::MessageBoxRecorder boxes;
    // The first path has a server but no queue, the second lacks the two leading backslashes. Each
    // must be refused with its text left selected for correction.
    for (const char* refused : {"\\\\server\\", "server\\queue"}) {
        Type(installer::kPortUncText, refused);
        ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
        EXPECT_EQ(driver_.ActiveDialog(), kOtherPortDialog) << refused;
        EXPECT_EQ(SelectionEnd(installer::kPortUncText), static_cast<long>(std::string(refused).size()));
    }
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, u"This is not a valid printer port.");
    ASSERT_TRUE(driver_.SaveScreenshot(std::filesystem::path(SCREENSHOT_FOLDER) / "installer-other-port-refused.png"));

    // The blanks around the path are cut off, and the state gets the bare path.
    Type(installer::kPortUncText, " \\\\server\\queue ");
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(driver_.ActiveDialog(), kListModelDialog);
    EXPECT_EQ(state_.Printer.PortName, u"\\\\server\\queue");
    EXPECT_EQ(state_.Printer.PortKind, installer::kPortUncPath);
    EXPECT_EQ(state_.PortChoice, installer::kPortUncRadio);
}

TEST_F(OtherPortPage, ConnectsToTheUrlsHostBeforeItGoesOn) {
    OpenPage();
    tolvanedriver::MessageBoxRecorder boxes;
    // This text passes as a URL but nothing is expected to answer it, so the message is about the
    // connection. The blank text after it fails earlier, as no valid port at all.
    Type(installer::kPortUrlText, "lpd://127.0.0.1/queue");
    EXPECT_EQ(Page().IsDlgButtonChecked(installer::kPortUrlRadio), mfc::BST_CHECKED);
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ActiveDialog(), kOtherPortDialog);
    Type(installer::kPortUrlText, "  ");
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, u"Could not connect to the printer.");
    EXPECT_EQ(boxes.Boxes()[1].text, u"This is not a valid printer port.");

    // The listener has to live until Next has been pressed, because the page connects to the host
    // and port in the URL before it goes on. Its port number is put into the URL at run time.
    const installer_test::LoopbackListener printer;
    const std::string url = "http://127.0.0.1:" + std::to_string(printer.Port()) + "/printers/queue";
    Type(installer::kPortUrlText, url);
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(driver_.ActiveDialog(), kListModelDialog);
    // The URL is plain ASCII, so widening it character by character gives the right UTF-16 text.
    EXPECT_EQ(state_.Printer.PortName, std::u16string(url.begin(), url.end()));
    EXPECT_EQ(state_.Printer.PortKind, installer::kPortUrl);

    // Back keeps the choice and its text for the next visit.
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    // The first Back returns from the model list to this page, the second leaves it for the
    // network page. Next then opens it anew from the stored state.
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(Page().IsDlgButtonChecked(installer::kPortUrlRadio), mfc::BST_CHECKED);
    EXPECT_EQ(driver_.ControlText(installer::kPortUrlText), std::u16string(url.begin(), url.end()));
}

TEST_F(OtherPortPage, UsesAnExistingPortOrOneTheMonitorAdds) {
    OpenPage();
    // Local Port is selected already, but choosing it again still has to move the radio to the new
    // port.
    Choose(installer::kPortMonitorList, "Local Port");
    EXPECT_EQ(Page().IsDlgButtonChecked(installer::kPortNewRadio), mfc::BST_CHECKED);
    // The prompt is cancelled here, so the page stays although the monitor has been asked.
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ActiveDialog(), kOtherPortDialog);
    EXPECT_EQ(promptedMonitors_, std::vector<std::u16string>{u"Local Port"});

    // With a name the port is added and the wizard goes on. The kind records a new local port,
    // while the stored choice becomes the existing radio: on Back the page offers NUL: as an
    // existing port instead of prompting for it again.
    newPort_ = u"NUL:";
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(driver_.ActiveDialog(), kListModelDialog);
    EXPECT_EQ(state_.Printer.PortName, u"NUL:");
    EXPECT_EQ(state_.Printer.PortKind, installer::kPortNewLocal);
    EXPECT_EQ(state_.PortChoice, installer::kPortExistingRadio);

    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    EXPECT_EQ(Page().IsDlgButtonChecked(installer::kPortExistingRadio), mfc::BST_CHECKED);
    EXPECT_EQ(Selected(installer::kPortExistingList), u"NUL:");
    Choose(installer::kPortExistingList, "COM2:");
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(state_.Printer.PortName, u"COM2:");
    // An existing port shares its kind with a network host. What tells them apart is the port
    // name, which is filled here and empty for a host.
    EXPECT_EQ(state_.Printer.PortKind, installer::kPortNetworkHost);
}

// A share entered at the prompt keeps the kind of a new local port and does not turn into a UNC
// path, and it appears among the existing ports on Back.
TEST_F(OtherPortPage, ANewPortMayBeAShare) {
    OpenPage();
    Choose(installer::kPortMonitorList, "Local Port");
    newPort_ = uR"(\\srv\share)";
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(driver_.ActiveDialog(), kListModelDialog);
    EXPECT_EQ(state_.Printer.PortName, uR"(\\srv\share)");
    EXPECT_EQ(state_.Printer.PortKind, installer::kPortNewLocal);
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    EXPECT_EQ(Selected(installer::kPortExistingList), uR"(\\srv\share)");
}

// Runs as its own entry with the oldest system class (WINAPI_OS_VERSION
// 4.10.1998.1): no URL, and printer names of at most 31 characters.
TEST_F(OtherPortPage, DISABLED_TheOldestSystemsHaveNoUrlChoice) {
    OpenPage();
    for (const int id :
         {installer::kPortUrlText, installer::kPortUrlRadio, installer::kPortUrlLabel, installer::kPortUrlExample}) {
        EXPECT_FALSE(Page().GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    EXPECT_TRUE(Page().GetDlgItem(installer::kPortUncText)->IsWindowEnabled());
    auto* name = static_cast<wxTextCtrl*>(Page().GetDlgItem(installer::kPortPrinterNameText)->Window());
    // The characters go in one at a time so that the limit cuts the entry off at 31 instead of
    // judging a whole text of 40.
    for (int typed = 0; typed < 40; ++typed) name->WriteText("x");
    EXPECT_EQ(name->GetValue().size(), 31u);
}

}  // namespace
}  // namespace wizard_test
