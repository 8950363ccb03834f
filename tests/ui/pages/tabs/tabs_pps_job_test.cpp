// From the tab insertion page to the printed job: tab entries added on the
// page and applied make the job printed with the applied settings carry
// their tab sheets, each printed by a rundll32 child through the library
// and spliced into the job.
#include <gtest/gtest.h>

#include <string>

#include "hosts/ps-driver/job/ghostscript_run.h"
#include "settings/record/core_data_fields.h"
#include "tests/hosts/demo_printer_job.h"
#include "tests/ui/pages/tabs/tabs_pps_page_fixture.h"

namespace {

namespace field = settings::field;

constexpr int kPages = 4;

class TabsPpsJob : public testing_support::TabsPpsPageFixture {
protected:
    // The record the host receives on Apply.
    settings::CoreData Applied() {
        settings::CoreData record;
        summary::DevModeSummary summary;
        EXPECT_FALSE(app->ApplyToHost(settings::kCoreDataSize, &record, summary::kDevModeSummarySize, &summary));
        return record;
    }
};

TEST_F(TabsPpsJob, TabEntriesAddedOnThePageAndAppliedArePrintedAsTabSheets) {
    Open();
    app->Changes().UserSet<field::Tab1NumOfTabs>(5);
    // A printed tab on page 1 and a tab sheet inserted before page 3.
    Sections("1,3");
    SelectRows({0});
    Type("TABSPPS_TXT_TABTEXT", "Alpha");
    SelectRows({1});
    Pick("TABSPPS_CH_INSERT", rules::kInsertBefore);
    SelectRows({1});
    Type("TABSPPS_TXT_TABTEXT", "Beta");

    const std::string postscript = testing_support::PrintOnDemoPrinter(Applied(), u"Chapters", kPages, true);
    ASSERT_NE(postscript.find("(Alpha) show"), std::string::npos);
    ASSERT_NE(postscript.find("(Beta) show"), std::string::npos);
    EXPECT_LT(postscript.find("(Alpha) show"), postscript.find("(Beta) show"));
    if (!psdriver::GhostscriptAvailable()) GTEST_SKIP() << "gs is not installed";
    const psdriver::GhostscriptRun run = psdriver::RunGhostscript(postscript, DEVICE_PROCEDURES_PATH);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    // The printed tab shares page 1's sheet; the inserted one is a sheet more.
    EXPECT_EQ(run.pages, kPages + 1) << run.output;
}

}  // namespace
