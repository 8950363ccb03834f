// The General and Finishing pages in each of the nine languages, at the
// size the main dialog gives its pages, as pictures to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "settings/localisation/builtin_text_table.h"
#include "tests/ui/pages/shown_page_fixture.h"
#include "ui/pages/finishing/finishing_panel.h"
#include "ui/pages/general/generic_panel.h"

namespace {

const wxSize kPageSize(650, 580);

template <class Page>
class LanguagePictures : public testing_support::ShownPageFixture<Page> {
protected:
    void SaveInEveryLanguage(const char* className, const char* filePrefix) {
        for (int language = 0; language < settings::kBuiltinTextColumnCount; ++language) {
            this->app->SetLanguage(static_cast<std::uint8_t>(language));
            const std::string file = std::string(filePrefix) + "_language_" + std::to_string(language) + ".png";
            EXPECT_TRUE(this->SavePageScreenshot(className, kPageSize, file.c_str())) << file;
        }
        this->app->SetLanguage(0);
    }
};

using GeneralPagePictures = LanguagePictures<kestrum::GenericPanel>;
using FinishingPagePictures = LanguagePictures<kestrum::FinishingPanel>;

TEST_F(GeneralPagePictures, DrawsThePageInEveryLanguage) { SaveInEveryLanguage("GenericPanel", "generic_panel"); }

TEST_F(FinishingPagePictures, DrawsThePageInEveryLanguage) { SaveInEveryLanguage("FinishingPanel", "finishing_panel"); }

}  // namespace
