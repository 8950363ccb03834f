// The header band of the wizard's inner pages: each title and subtitle
// whole the first time its page shows, wrapped only between words, and
// clear of the header picture; also for longer texts of a language file.
#include <gtest/gtest.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include <filesystem>
#include <string>
#include <vector>

#include "installer/mfc/wide_text.h"
#include "tests/installer/wizard/wizard_fixture.h"

namespace wizard_test {
namespace {

std::filesystem::path Screenshot(const std::string& name) { return std::filesystem::path(SCREENSHOT_FOLDER) / name; }

// The shown label of that text, its line breaks read as blanks.
wxStaticText* ShownLabel(wxWindow* window, const wxString& text) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            wxString shown = label->GetLabelText();
            shown.Replace("\n", " ");
            if (label->IsShown() && shown == text) return label;
        }
        if (wxStaticText* found = ShownLabel(child, text)) return found;
    }
    return nullptr;
}

wxStaticBitmap* PictureBeside(const wxWindow& label) {
    for (wxWindow* sibling : label.GetParent()->GetChildren()) {
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(sibling)) return picture;
    }
    return nullptr;
}

// Every line of the label within its width, the label within the band
// and left of the picture.
void ExpectWholeAndClear(wxWindow* sheet, const std::u16string& text) {
    SCOPED_TRACE(mfc::ToWx(text));
    wxStaticText* label = ShownLabel(sheet, mfc::ToWx(text));
    ASSERT_NE(label, nullptr) << "no shown label, or one broken within a word";
    for (const wxString& line : wxSplit(label->GetLabelText(), '\n', '\0')) {
        EXPECT_LE(label->GetTextExtent(line).GetWidth(), label->GetSize().GetWidth()) << line;
    }
    const wxStaticBitmap* picture = PictureBeside(*label);
    ASSERT_NE(picture, nullptr);
    EXPECT_LT(label->GetRect().GetRight(), picture->GetRect().GetLeft());
    EXPECT_LE(label->GetRect().GetBottom(), label->GetParent()->GetSize().GetHeight());
}

struct HeaderOfPage {
    UINT dialog;
    std::u16string title;
    std::u16string subtitle;
    const char* screenshot;
};

class HeaderTexts : public WizardTest {
protected:
    HeaderTexts() { UseModelPage(); }

    // From the welcome page on to each page in turn.
    void ExpectHeaders(const std::vector<HeaderOfPage>& pages) {
        Open();
        for (const HeaderOfPage& page : pages) {
            ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
            ASSERT_EQ(driver_.ActiveDialog(), page.dialog);
            ExpectWholeAndClear(sheet_.Window(), page.title);
            ExpectWholeAndClear(sheet_.Window(), page.subtitle);
            EXPECT_TRUE(driver_.SaveScreenshot(Screenshot(page.screenshot)));
        }
    }
};

TEST_F(HeaderTexts, EachFitsTheFirstTimeItsPageShows) {
    ExpectHeaders({
        {installer::kNetworkSearchDialog, u"Network Search", u"Search the network environment for connected printers.",
         "installer-header-network-search.png"},
        {installer::kOtherPortDialog, u"Specify a printer connection", u"What printer do you want to connect to?",
         "installer-header-other-port.png"},
        {installer::kListModelDialog, u"Manufacturer and Model",
         u"The sManufacturer and sModel determine which printer software to use.", "installer-header-model.png"},
    });
}

const char kLongTexts[] =
    "IDS_H_LQOLD=Search the network for a printer by its name or its address\n"
    "IDS_SH_LQOLD=Type the name or the address of the printer, or choose another kind of connection below.\n"
    "IDS_H_SPORT=Specify the connection to a printer of the network or of this computer\n";

class LongHeaderTexts : public HeaderTexts {
protected:
    static void SetUpTestSuite() { WriteLanguageFile(kLongTexts); }
};

TEST_F(LongHeaderTexts, WrapBetweenWordsBeforeThePicture) {
    ExpectHeaders({
        {installer::kNetworkSearchDialog, u"Search the network for a printer by its name or its address",
         u"Type the name or the address of the printer, or choose another kind of connection below.",
         "installer-header-long-network-search.png"},
        {installer::kOtherPortDialog, u"Specify the connection to a printer of the network or of this computer",
         u"What printer do you want to connect to?", "installer-header-long-other-port.png"},
    });
}

}  // namespace
}  // namespace wizard_test
