// A job with tab sheets through the demo printer: each sheet is printed by
// a rundll32 child through the user-interface library as a job of its own,
// and spliced into the main job's stream.
#include <gtest/gtest.h>

#include <string>

#include "hosts/ps-driver/job/ghostscript_run.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "tests/hosts/demo_printer_job.h"
#include "tests/settings/lists/page_exception_test_util.h"
#include "tests/winapi/store_test_root.h"

namespace {

using settings::test::Sheet;
using settings::test::Tab;
using settings::test::TabEntry;
namespace field = settings::field;

constexpr int kPages = 5;

// A printed tab on page 2, an inserted one before page 4 and one after the
// document, for page 9.
settings::CoreData TabRecord() {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::Tab1NumOfTabs>(record, 5);
    settings::Set<field::Tab1PageSize>(record, 0);
    settings::PageExceptionList list;
    list.entries = {TabEntry({{2, 2}}, Tab(0, 0, 0, 1, "Alpha")),
                    TabEntry({{4, 4}}, Tab(1, 0, 1, 0), {Sheet(Tab(0, 0, 0, 0, "Beta"))}),
                    TabEntry({{9, 9}}, Tab(0, 0, 0, 3, "Gamma"))};
    auto bytes = settings::FieldBytes<field::PageSpecificTrays>(record);
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    EXPECT_TRUE(list.Encode(bytes.data(), bytes.size()));
    return record;
}

// The job's PostScript, printed on the demo printer with or without the
// rundll32 stand-in in the system folder.
std::string PrintTabJob(bool withRundll32) {
    return testing_support::PrintOnDemoPrinter(TabRecord(), u"Report", kPages, withRundll32);
}

void ExpectTabSheetsInOrder(const std::string& postscript) {
    for (const char* text : {"(Alpha) show", "(Beta) show", "(Gamma) show", "DWTNFeatures /QXP1Tab false put"}) {
        EXPECT_NE(postscript.find(text), std::string::npos) << text;
    }
    EXPECT_LT(postscript.find("(Alpha) show"), postscript.find("(Beta) show"));
    EXPECT_LT(postscript.find("(Beta) show"), postscript.find("(Gamma) show"));
}

TEST(TabSheetJob, SplicesEachTabSheetIntoTheJobThatGhostscriptRuns) {
    testing_support::TemporaryMachineRoot root;
    const std::string postscript = PrintTabJob(true);
    ExpectTabSheetsInOrder(postscript);
    if (!psdriver::GhostscriptAvailable()) GTEST_SKIP() << "gs is not installed";
    const psdriver::GhostscriptRun run = psdriver::RunGhostscript(postscript, DEVICE_PROCEDURES_PATH);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    // The printed tab shares page 2's sheet; the inserted and the late tab
    // are sheets of their own.
    EXPECT_EQ(run.pages, kPages + 2) << run.output;
}

TEST(TabSheetJob, PrintsTheSheetsOnAThreadWhenNoChildCanBeStarted) {
    testing_support::TemporaryMachineRoot root;
    ExpectTabSheetsInOrder(PrintTabJob(false));
}

}  // namespace
