// Going through every page of a fresh printer's preferences changes
// nothing: the host's sheet hears of no change, so Apply stays disabled,
// and the record stays byte for byte as it was; in a read-only embedding
// as well.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "settings/record/core_data.h"
#include "tests/ui/app/application/running_app.h"
#include "tests/ui/controls/screenshot_support.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/pages/framework/main_dialog.h"

namespace {

// One case for an editable and one for a read-only embedding.
struct Embedding {
    const char* name;
    std::uint8_t readOnly;
};

class PageOpening : public testing_support::RunningApp, public testing::WithParamInterface<Embedding> {
protected:
    // The main dialog of a fresh printer in the host's page, and the record
    // it starts from.
    kestrum::MainDialog* OpenDialog(std::uint8_t readOnly) {
        testing_support::AddTestPrinter(u"Office");
        host.emplace();
        app = &Start();
        app->SetPrinterAndSettings(nullptr, nullptr, u"Office");
        before = app->LiveSettings();
        EXPECT_TRUE(app->CreateMainDialog(host->Page(), readOnly));
        return kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog());
    }

    // Shows each page the dialog has, as a user going through the strip,
    // and then the first again.
    void ShowEveryPage(std::uint8_t readOnly) {
        kestrum::MainDialog* dialog = OpenDialog(readOnly);
        ASSERT_NE(dialog, nullptr);
        std::size_t shown = 0;
        for (kestrum::PageEntry& row : dialog->Pages()) {
            if (row.page == nullptr || !dialog->SelectPage(row)) continue;
            testing_support::Settle();
            ++shown;
            EXPECT_TRUE(host->ChangedPages().empty()) << row.className << " told the sheet of a change";
            EXPECT_TRUE(app->LiveSettings() == before) << row.className << " changed the record";
        }
        EXPECT_GE(shown, 10u);
        ASSERT_FALSE(dialog->Pages().empty());
        dialog->SelectPage(dialog->Pages().front());
        testing_support::Settle();
        EXPECT_TRUE(host->ChangedPages().empty());
        EXPECT_TRUE(app->LiveSettings() == before);
    }

    kestrum::PrinterDriverApp* app = nullptr;
    settings::CoreData before;
};

TEST_P(PageOpening, ShowingEveryPageChangesNothing) { ShowEveryPage(GetParam().readOnly); }

INSTANTIATE_TEST_SUITE_P(Embeddings, PageOpening, testing::Values(Embedding{"Editable", 0}, Embedding{"ReadOnly", 1}),
                         [](const testing::TestParamInfo<Embedding>& info) { return info.param.name; });

}  // namespace
