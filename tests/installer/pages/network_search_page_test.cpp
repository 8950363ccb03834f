// The network search page under a display: its layout with the subnet
// search hidden, the host it accepts or refuses, and the choice it keeps
// across visits.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "installer/mfc/list_ctrl.h"
#include "installer/pages/page_controls.h"
#include "tests/installer/wizard/wizard_fixture.h"
#include "winapi/controls.h"

namespace wizard_test {
namespace {

using installer::kListModelDialog;
using installer::kNetworkSearchDialog;
using installer::kOtherPortDialog;

// Starts the page with no remembered choice and with one host that the look-up can find. Any other
// name counts as unknown, so a test picks success or refusal by the text it types.
class NetworkSearchPage : public WizardTest {
protected:
    NetworkSearchPage() {
        state_.NetworkChoice = 0;
        // The fields are the typed host, the host name, the address and the resolved flag. The
        // three texts differ so that a test can tell which one ended up where.
        steps_.knownHosts[u"printer.test"] = {u"printer.test", u"printer.example", u"192.0.2.5", true};
    }

    // One Next from the first page leads here. The assertions return only from this helper, so a
    // test goes on after a failure in it.
    void OpenPage() {
        Open();
        ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
        ASSERT_EQ(driver_.ActiveDialog(), kNetworkSearchDialog);
    }
    // Asks the sheet afresh at each call, because Press may have changed the active page. A
    // reference kept across a Next or Back could name the wrong page.
    mfc::CPropertyPage& Page() { return *sheet_.GetActivePage(); }
    wxTextCtrl& HostEdit() {
        return *static_cast<wxTextCtrl*>(Page().GetDlgItem(installer::kNetworkHostText)->Window());
    }
    // GetWindowRect gives screen coordinates. Converting them to the page's own makes edges
    // comparable between visits, wherever the window stands.
    RECT ClientRect(int id) {
        RECT rect{};
        Page().GetDlgItem(id)->GetWindowRect(&rect);
        Page().ScreenToClient(&rect);
        return rect;
    }
    // Types the text as the user would, replacing what the edit shows.
    void Type(const char* text) {
        // SetValue sends a text event, as typing does, and the page reacts to it by checking the
        // host radio.
        HostEdit().SetValue(text);
        driver_.Settle();
    }
};

TEST_F(NetworkSearchPage, ShowsTheHostControlsWhereTheHiddenSubnetSearchWas) {
    OpenPage();
    // The subnet search controls are hidden but still exist, so the list can serve below as the
    // reference for where the host controls have moved.
    for (const int hidden :
         {installer::kNetworkSearchRadio, installer::kNetworkFoundList, installer::kNetworkSearchButton}) {
        EXPECT_FALSE(Page().GetDlgItem(hidden)->IsWindowVisible()) << hidden;
    }
    // With a stored choice of 0 the page falls back to the host radio.
    EXPECT_EQ(Page().IsDlgButtonChecked(installer::kNetworkHostRadio), mfc::BST_CHECKED);
    EXPECT_EQ(driver_.Buttons(), DWORD{PSWIZB_BACK | PSWIZB_NEXT});
    EXPECT_EQ(driver_.ControlText(installer::kNetworkHostRadio), u"Network printer name or IP Address");
    EXPECT_EQ(driver_.ControlText(installer::kNetworkOtherRadio), u"Other Connection");

    const RECT list = ClientRect(installer::kNetworkFoundList);
    const RECT hostRadio = ClientRect(installer::kNetworkHostRadio);
    const RECT note = ClientRect(installer::kNetworkOtherNote);
    EXPECT_EQ(hostRadio.left, list.left);
    EXPECT_EQ(ClientRect(installer::kNetworkHostText).left, list.left);
    EXPECT_LT(note.left, hostRadio.right);

    // The hidden list is filled with its columns all the same, so they can be measured through a
    // list control attached to it.
    mfc::CListCtrl found;
    ASSERT_TRUE(found.SubclassDlgItem(installer::kNetworkFoundList, &Page()));
    ASSERT_EQ(found.GetColumnCount(), 2);
    EXPECT_EQ(found.GetColumnHeading(0).Text(), u"Found Printers");
    EXPECT_EQ(found.GetColumnHeading(1).Text(), u"IP");
    RECT client{};
    found.GetClientRect(&client);
    // The width left after 19 pixels is shared 3 to 2 in whole numbers. A client width of 319
    // leaves 300 and gives 180 and 120; one of 318 leaves 299 and gives 179 and 119, a pixel
    // short.
    const int width = client.right - 19;
    EXPECT_EQ(found.GetColumnWidth(0), 3 * width / 5);
    EXPECT_EQ(found.GetColumnWidth(1), 2 * width / 5);
    ASSERT_TRUE(driver_.SaveScreenshot(std::filesystem::path(SCREENSHOT_FOLDER) / "installer-network-search.png"));

    // Shown again, the controls stay where they went the first time.
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(ClientRect(installer::kNetworkHostRadio).left, hostRadio.left);
    EXPECT_EQ(ClientRect(installer::kNetworkHostRadio).right, hostRadio.right);
    EXPECT_EQ(ClientRect(installer::kNetworkOtherNote).left, note.left);
}

TEST_F(NetworkSearchPage, RefusesAnEmptyHostAndOneThatDoesNotResolve) {
    OpenPage();
    tolvanedriver::MessageBoxRecorder boxes;
    // Blanks alone count as an empty host and are refused before any look-up.
    Type("   ");
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ActiveDialog(), kNetworkSearchDialog);
    EXPECT_TRUE(steps_.lookedUp.empty());

    // The blanks around the name are cut off before the look-up. The name is stored even though it
    // is refused, but marked as unresolved, and no probe follows.
    Type(" nowhere ");
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ActiveDialog(), kNetworkSearchDialog);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, u"Please specify the network name or IP address of the printer you want to use.");
    EXPECT_EQ(boxes.Boxes()[1].text, u"Could not connect to the printer.");
    EXPECT_EQ(steps_.lookedUp, std::vector<std::u16string>{u"nowhere"});
    EXPECT_EQ(state_.Connection.Host, u"nowhere");
    EXPECT_FALSE(state_.Connection.Resolved);
    EXPECT_TRUE(steps_.probed.empty());
    // The whole text must be selected after a refusal, so that typing replaces it. Starting from
    // -1 keeps untouched variables from passing the check.
    long from = -1, to = -1;
    HostEdit().GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, HostEdit().GetLastPosition());
    // A refused Next adds nothing to the history, which holds just the first page left by
    // OpenPage.
    EXPECT_TRUE(state_.PageHistory == std::vector<std::int64_t>{installer::kWelcomeDialog});
    ASSERT_TRUE(driver_.SaveScreenshot(std::filesystem::path(SCREENSHOT_FOLDER) / "installer-network-refused.png"));
}

TEST_F(NetworkSearchPage, AcceptsAHostThatResolvesAndProbesIt) {
    // A port left from an earlier choice. The checks below show that accepting a host clears the
    // name and replaces the kind, so that the old port is not used with the new host.
    state_.Printer.PortName = u"LPT1:";
    state_.Printer.PortKind = installer::kPortUrl;
    OpenPage();
    Type("  printer.test  ");
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(driver_.ActiveDialog(), kListModelDialog);
    EXPECT_EQ(steps_.lookedUp, std::vector<std::u16string>{u"printer.test"});
    EXPECT_EQ(state_.Connection.Host, u"printer.test");
    EXPECT_EQ(state_.Connection.HostName, u"printer.example");
    EXPECT_EQ(state_.Connection.Address, u"192.0.2.5");
    ASSERT_EQ(steps_.probed.size(), 1u);
    EXPECT_EQ(steps_.probed[0].Host, u"printer.test");
    EXPECT_EQ(state_.Printer.PortKind, installer::kPortNetworkHost);
    EXPECT_TRUE(state_.Printer.PortName.empty());
    EXPECT_EQ(state_.NetworkChoice, installer::kNetworkHostRadio);

    // The text of the last Next comes back, blanks and all, whatever was
    // typed before leaving with Back.
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    Type("typed later");
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ControlText(installer::kNetworkHostText), u"  printer.test  ");
}

TEST_F(NetworkSearchPage, AnotherConnectionGoesOnWithoutALookUp) {
    OpenPage();
    // Checks the last button named and clears the others in the range. The host edit is still
    // empty, which does not matter for this choice.
    Page().CheckRadioButton(installer::kNetworkSearchRadio, installer::kNetworkOtherRadio,
                            installer::kNetworkOtherRadio);
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(driver_.ActiveDialog(), kOtherPortDialog);
    EXPECT_TRUE(steps_.lookedUp.empty());
    EXPECT_TRUE(state_.Connection.Host.empty());

    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    EXPECT_EQ(Page().IsDlgButtonChecked(installer::kNetworkOtherRadio), mfc::BST_CHECKED);
    // Typing a host takes the choice back from the other radio, and leaving with Back keeps that
    // choice without looking the host up first.
    Type("printer.test");
    EXPECT_EQ(Page().IsDlgButtonChecked(installer::kNetworkHostRadio), mfc::BST_CHECKED);
    ASSERT_TRUE(driver_.Press(PSBTN_BACK));
    EXPECT_EQ(state_.NetworkChoice, installer::kNetworkHostRadio);
}

}  // namespace
}  // namespace wizard_test
