// The check boxes and radio buttons of every page: each is given at least
// the room its mark and its text need, the text wrapped to the control's
// width, so that no label is cut and the toolkit never measures a button
// for less than its least size.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <string>
#include <vector>

#include "installer/mfc/wide_text.h"
#include "tests/installer/wizard/wizard_fixture.h"

namespace wizard_test {
namespace {

void CollectButtons(wxWindow* window, std::vector<wxWindow*>& buttons) {
    for (wxWindow* child : window->GetChildren()) {
        if (dynamic_cast<wxCheckBox*>(child) != nullptr || dynamic_cast<wxRadioButton*>(child) != nullptr) {
            buttons.push_back(child);
        }
        CollectButtons(child, buttons);
    }
}

void ExpectRoomForEachButton(mfc::CPropertyPage& page) {
    std::vector<wxWindow*> buttons;
    CollectButtons(page.Window(), buttons);
    for (wxWindow* button : buttons) {
        if (!button->IsShown()) continue;
        SCOPED_TRACE(button->GetLabel());
        const wxSize size = button->GetSize();
        gint leastWidth = 0;
        gint naturalWidth = 0;
        gtk_widget_get_preferred_width(button->GetHandle(), &leastWidth, &naturalWidth);
        EXPECT_LE(leastWidth, size.GetWidth());
        gint leastHeight = 0;
        gint naturalHeight = 0;
        gtk_widget_get_preferred_height_for_width(button->GetHandle(), size.GetWidth(), &leastHeight, &naturalHeight);
        EXPECT_LE(leastHeight, size.GetHeight());
    }
}

TEST_F(WizardTest, EveryButtonHasRoomForItsMarkAndItsWrappedText) {
    Open();
    int pages = 0;
    do {
        SCOPED_TRACE(testing::Message() << "dialog " << driver_.ActiveDialog());
        ExpectRoomForEachButton(*sheet_.GetActivePage());
        ++pages;
    } while (driver_.ActiveDialog() != installer::kCompleteDialog && driver_.Press(PSBTN_NEXT));
    EXPECT_EQ(pages, 6);
}

TEST_F(WizardTest, TheUrlChoiceShowsItsWholeTextOnTwoLines) {
    Open();
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
    ASSERT_EQ(driver_.ActiveDialog(), installer::kOtherPortDialog);
    wxWindow* url = sheet_.GetActivePage()->GetDlgItem(installer::kPortUrlRadio)->Window();
    EXPECT_EQ(mfc::FromWx(url->GetLabel()), u"Connect to a printer on the Internet or on an office network:");
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(url->GetHandle()));
    ASSERT_TRUE(GTK_IS_LABEL(label));
    EXPECT_TRUE(gtk_label_get_line_wrap(GTK_LABEL(label)));
    EXPECT_EQ(pango_layout_get_line_count(gtk_label_get_layout(GTK_LABEL(label))), 2);
}

}  // namespace
}  // namespace wizard_test
