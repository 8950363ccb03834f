// The input columns of the pages in each of the nine languages: the fields
// of one group start at one x.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "settings/localisation/builtin_text_table.h"
#include "tests/ui/pages/shown_page_fixture.h"
#include "ui/pages/authentication/authentication_panel.h"
#include "ui/pages/finishing/finishing_panel.h"

namespace {

template <class Page>
class PageColumns : public testing_support::ShownPageFixture<Page> {
protected:
    wxWindow& Window(const char* name) const { return this->template Find<wxWindow>(name); }
    int Left(const char* name) const { return Window(name).GetScreenRect().GetLeft(); }

    // Runs the check with the page shown in every language.
    template <class Check>
    void InEveryLanguage(const char* className, const Check& check) {
        ASSERT_NE(this->ShowPage(className), nullptr);
        for (int language = 0; language < settings::kBuiltinTextColumnCount; ++language) {
            SCOPED_TRACE("language " + std::to_string(language));
            this->app->SetLanguage(static_cast<std::uint8_t>(language));
            this->page->Layout();
            testing_support::Settle();
            check();
        }
        this->app->SetLanguage(0);
    }
};

using FinishingColumns = PageColumns<kestrum::FinishingPanel>;
using AuthenticationColumns = PageColumns<kestrum::AuthenticationPanel>;

TEST_F(FinishingColumns, TheOffsetCountsShareOneColumn) {
    InEveryLanguage("FinishingPanel", [this] {
        EXPECT_EQ(Left("FINISHING_SPIN_OFFSETCOPIESCOUNT"), Left("FINISHING_SPIN_OFFSETPAGESCOUNT"));
    });
    // Where the check boxes fit the label column, the counts stand under
    // the drop-downs.
    EXPECT_EQ(Left("FINISHING_SPIN_DIVIDEOUTPUTPAGES"), Left("FINISHING_CH_BINDING"));
    EXPECT_EQ(Left("FINISHING_SPIN_OFFSETCOPIESCOUNT"), Left("FINISHING_CH_OUTPUTBIN"));
}

TEST_F(AuthenticationColumns, TheFieldsOfBothGroupsShareOneColumn) {
    InEveryLanguage("AuthenticationPanel", [this] {
        const int column = Left("AUTHENTICATION_CH_USERAUTHENTICATION");
        for (const char* field :
             {"AUTHENTICATION_CH_USERAUTHENTICATIONSERVER", "AUTHENTICATION_TXT_USERAUTHENTICATIONUSERNAME",
              "AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD", "AUTHENTICATION_TXT_ACCOUNTTRACKDEPARTMENTNAME",
              "AUTHENTICATION_PW_ACCOUNTTRACKPASSWORD"})
            EXPECT_EQ(Left(field), column) << field;
    });
}

}  // namespace
