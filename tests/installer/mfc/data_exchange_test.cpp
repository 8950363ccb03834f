// Dialog data exchange on a page made from its template: members into the
// controls when the page is made, and back when the page is left.
#include "installer/mfc/data_exchange.h"

#include <gtest/gtest.h>

#include "installer/mfc/property_page.h"
#include "installer/mfc/property_sheet.h"
#include "installer/pages/page_controls.h"
#include "tests/installer/wizard/wizard_fixture.h"

namespace wizard_test {
namespace {

// A page whose members are tied to controls of an existing template. The same DoDataExchange
// serves both directions; the exchange object carries which one is meant.
class ExchangingPage : public mfc::CPropertyPage {
public:
    ExchangingPage() : CPropertyPage(installer::kExistDriverDialog) {}

    mfc::CString label = u"Choose:";
    // Starts checked, so that finding it unchecked later proves the value came from the control.
    int keep = mfc::BST_CHECKED;
    mfc::CWnd note;
    mfc::CWnd missing;
    // Stays off while the page is made, so only the last UpdateData meets the binding that fails.
    bool bindMissingControl = false;

protected:
    void DoDataExchange(mfc::CDataExchange* exchange) override {
        mfc::DDX_Text(exchange, installer::kExistSelectOption, label);
        mfc::DDX_Check(exchange, installer::kExistKeepDriver, keep);
        mfc::DDX_Control(exchange, installer::kExistNote, note);
        if (bindMissingControl) mfc::DDX_Control(exchange, 4711, missing);
    }
};

TEST(DataExchange, FillsTheControlsWhenThePageIsMadeAndReadsThemBack) {
    const testing_support::TemporaryMachineRoot root;
    ExchangingPage page;
    mfc::CPropertySheet sheet(u"Exchange");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(page.GetDlgItemText(installer::kExistSelectOption).Text(), u"Choose:");
    EXPECT_EQ(page.IsDlgButtonChecked(installer::kExistKeepDriver), mfc::BST_CHECKED);
    ASSERT_NE(page.note.Window(), nullptr);
    // The look-up by id gives the bound member itself, not another wrapper for the same control.
    EXPECT_EQ(page.GetDlgItem(installer::kExistNote), &page.note);

    page.SetDlgItemText(installer::kExistSelectOption, u"Pick one:");
    // Choosing the replace button clears the keep button of the same group, which takes keep from
    // checked to unchecked.
    page.CheckRadioButton(installer::kExistKeepDriver, installer::kExistReplaceDriver, installer::kExistReplaceDriver);
    EXPECT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(page.label.Text(), u"Pick one:");
    EXPECT_EQ(page.keep, static_cast<int>(mfc::BST_UNCHECKED));

    page.bindMissingControl = true;
    EXPECT_FALSE(page.UpdateData(TRUE));
    // The member outlives the control it was bound to, so destroying the sheet has to detach it.
    sheet.DestroyWindow();
    EXPECT_EQ(page.note.Window(), nullptr);
}

}  // namespace
}  // namespace wizard_test
