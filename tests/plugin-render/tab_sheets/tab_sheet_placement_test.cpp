// Where the tab sheets of a job go and what is written around them, with
// sheets that a fake source makes.
#include "plugin-render/tab_sheets/tab_sheet_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin-render/tab_sheets/tab_sheet_ps_texts.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "tests/plugin-render/injection_run.h"
#include "tests/settings/lists/page_exception_test_util.h"
#include "tests/winapi/store_test_root.h"

namespace {

using settings::test::Sheet;
using settings::test::Tab;
using settings::test::TabEntry;
namespace field = settings::field;

// Builds a default record whose page exceptions are just the given entries. An image shift other
// than 0 is the case in which no tab pieces are written.
settings::CoreData RecordWith(std::vector<settings::PageException> entries, std::uint8_t imageShift = 0) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::Tab1NumOfTabs>(record, 5);
    settings::Set<field::Tab1Tray>(record, 2);
    settings::Set<field::TabImageShift>(record, imageShift);
    settings::PageExceptionList list;
    list.entries.assign(entries.begin(), entries.end());
    auto bytes = settings::FieldBytes<field::PageSpecificTrays>(record);
    // Clears what the default record holds in this field, so that nothing of it can remain behind
    // the encoded list.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    // A list that cannot be encoded fails here, instead of showing up later as missing sheets.
    EXPECT_TRUE(list.Encode(bytes.data(), bytes.size()));
    return record;
}

// A printed tab on page 1, an inserted one before page 3 (a group that only
// carries it), a printed one on page 9 of a shorter job, and one on two
// pages that never becomes a sheet.
std::vector<settings::PageException> TabEntries() {
    return {TabEntry({{1, 1}}, Tab(0, 0, 0, 1, "One")),
            TabEntry({{3, 3}}, Tab(1, 0, 1, 0), {Sheet(Tab(0, 0, 0, 0, "Three"))}),
            TabEntry({{9, 9}}, Tab(0, 0, 0, 4, "Nine")), TabEntry({{2, 4}}, Tab(0, 0, 0, 2, "Range"))};
}

// Runs whole jobs against a printer in a temporary store, with a fake source in place of real tab
// jobs. The source notes the document names in names_ and fails for the tab whose text is in
// failing_.
class TabSheetPlacement : public testing::Test {
protected:
    void SetUp() override {
        render_test::UseFixedJobEnvironment(u"alice");
        testing_support::AddTestPrinter(u"Office");
        printer_ = testing_support::OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    }
    void TearDown() override {
        // The handle is closed here, while root_ still exists: members are destroyed only after
        // TearDown.
        ClosePrinter(printer_);
        render_test::UseSystemJobEnvironment();
    }

    // Every piece of the job, with each tab sheet as "<sheet NAME>".
    std::vector<std::string> Pieces(const settings::CoreData& record, int pages) {
        // The job runs through the injection points of a simulated device, and the pieces of all
        // its calls are joined into one list. Call borders are lost, so the tests see only the
        // order of the pieces.
        render_test::InjectedDevice device(record, u"Report", printer_);
        device.UseTabSheets([this](settings::PrinterHandle&, const std::u16string& name,
                                   const settings::TabDescriptor& tab, const settings::CoreData&,
                                   DEVOBJ&) -> std::optional<std::string> {
            // The name is noted before the failure check, so names_ also lists sheets that were
            // asked for and not made. It grows over several runs within one test.
            names_.push_back(name);
            if (tab.text == failing_) return std::nullopt;
            return "<sheet " + tab.text + ">";
        });
        std::vector<std::string> pieces;
        for (const render_test::RecordedCall& call : device.RunJob(pages)) {
            pieces.insert(pieces.end(), call.pieces.begin(), call.pieces.end());
        }
        return pieces;
    }

    testing_support::TemporaryMachineRoot root_;
    HANDLE printer_ = nullptr;
    std::vector<std::u16string> names_;
    std::string failing_;
};

// The tab pieces in job order, named.
std::vector<std::string> TabPieces(const std::vector<std::string>& pieces) {
    // A piece counts only if it equals one of these texts as a whole; sheets are known by their
    // prefix. Other output of the job is dropped, so changes to it do not disturb these tests.
    const std::pair<std::string_view, const char*> names[] = {{ostrak::kQxp1TabTrueText, "qxp1 true"},
                                                              {ostrak::kQxp1TabFalseText, "qxp1 false"},
                                                              {ostrak::kErasePageText, "erasepage"},
                                                              {ostrak::kSaveAfterTabText, "save after tab"},
                                                              {ostrak::kEndPageSetupProcedureText, "end page setup"},
                                                              {ostrak::kQxpFixCallText, "qxp fix"},
                                                              {ostrak::kTabSaveText, "save"},
                                                              {ostrak::kNoEraseText, "no erase"},
                                                              {ostrak::kTabRestoreText, "restore"},
                                                              {ostrak::kEndTabText, "end tab"}};
    std::vector<std::string> named;
    for (const std::string& piece : pieces) {
        if (piece.rfind("<sheet ", 0) == 0) named.push_back(piece);
        for (const auto& [text, name] : names) {
            if (piece == text) named.emplace_back(name);
        }
    }
    return named;
}

// A printed tab keeps its "end tab" for the page trailer, while an inserted tab is ended before
// the page's own set-up goes on and gets no "no erase". A tab behind the last page follows the
// document, bracketed like an inserted one.
TEST_F(TabSheetPlacement, BracketsPrintedInsertedAndLateTabsInJobOrder) {
    // The job has five pages, so the entry for page 9 is never reached by a page and must come out
    // at the end of the document.
    const std::vector<std::string> pieces = TabPieces(Pieces(RecordWith(TabEntries()), 5));
    const std::vector<std::string> perPage = {"save after tab", "end page setup", "qxp fix"};
    std::vector<std::string> expected = {"qxp1 true", "erasepage",
                                         // page 1: a printed tab, ended at the page trailer
                                         "save after tab", "save", "no erase", "<sheet One>", "restore",
                                         "end page setup", "qxp fix", "end tab"};
    // Page 2 lies in the range of the "Range" entry, but that entry covers more than one page and
    // adds nothing. Only the three pieces that each page gets remain.
    expected.insert(expected.end(), perPage.begin(), perPage.end());  // page 2
    // page 3: an inserted tab, ended at once
    for (const char* piece :
         {"save after tab", "save", "<sheet Three>", "restore", "end tab", "end page setup", "qxp fix"}) {
        expected.emplace_back(piece);
    }
    for (int page = 4; page <= 5; ++page) expected.insert(expected.end(), perPage.begin(), perPage.end());
    // after the document: page 9
    for (const char* piece : {"save", "<sheet Nine>", "restore", "end tab"}) expected.emplace_back(piece);
    EXPECT_EQ(pieces, expected);
    // The document name tells the kind of tab and its page, and the sheets are asked for in job
    // order. "Range" was never asked for.
    EXPECT_EQ(names_,
              (std::vector<std::u16string>{u"Printed Tab on 1", u"Inserted Tab before 3", u"Tab after Document 9"}));
}

// Both conditions switch off the whole feature, including the pieces that pages without a tab get
// otherwise. The empty names_ shows that the source was not called in either run.
TEST_F(TabSheetPlacement, WritesNothingWithAnImageShiftOrWithoutASingleTabPage) {
    EXPECT_TRUE(TabPieces(Pieces(RecordWith(TabEntries(), 1), 5)).empty());
    EXPECT_TRUE(TabPieces(Pieces(RecordWith({TabEntry({{2, 4}}, Tab(0, 0, 0, 2, "Range"))}), 5)).empty());
    EXPECT_TRUE(names_.empty());
}

TEST_F(TabSheetPlacement, AnInsertedTabOnTheFirstPageLeavesQxp1TabFalseAndAFailedSheetLeavesNoTrace) {
    // The source returns no sheet for this tab. The job must then go on without a save, restore or
    // end piece, since a bracket around nothing would still change the page.
    failing_ = "Three";
    const std::vector<std::string> pieces =
        TabPieces(Pieces(RecordWith({TabEntry({{1, 1}}, Tab(1, 0, 1, 0), {Sheet(Tab(0, 0, 0, 0, "Three"))})}), 1));
    // The first piece is "qxp1 false" although page 1 has a tab entry: the tab is inserted before
    // the page, not printed on it. The page keeps its three usual pieces.
    EXPECT_EQ(pieces,
              (std::vector<std::string>{"qxp1 false", "erasepage", "save after tab", "end page setup", "qxp fix"}));
}

TEST_F(TabSheetPlacement, TwoPrintedTabsOnOnePageEndTheFirstBeforeTheSecond) {
    const std::vector<std::string> pieces = TabPieces(Pieces(
        RecordWith({TabEntry({{2, 2}}, Tab(0, 0, 0, 1, "First")), TabEntry({{2, 2}}, Tab(0, 0, 0, 2, "Second"))}), 2));
    // Skips five pieces: the two at the start of the job and the three that page 1 gets without a
    // tab.
    const std::vector<std::string> page2(pieces.begin() + 5, pieces.end());
    // Only one tab can be open at a time. The first gets its "end tab" before the second is saved,
    // and the second is ended at the page trailer as usual.
    EXPECT_EQ(page2, (std::vector<std::string>{"save after tab", "save", "no erase", "<sheet First>", "restore",
                                               "end tab", "save", "no erase", "<sheet Second>", "restore",
                                               "end page setup", "qxp fix", "end tab"}));
}

TEST_F(TabSheetPlacement, ComparesPageNumbersAtFullWidth) {
    // The pages are written by direct calls, without a simulated job, so that a page number beyond
    // 16 bits can be tried without running that many pages.
    const settings::CoreData record = RecordWith({TabEntry({{1, 1}}, Tab(0, 0, 0, 1, "One"))});
    render_test::RecordingHelper helper;
    DEVOBJ device{};
    device.hPrinter = printer_;
    ostrak::OemPdev state;
    const ostrak::SpoolPieceWriter writer(helper, device);
    int made = 0;
    const ostrak::TabSheetSource source = [&](settings::PrinterHandle&, const std::u16string&,
                                              const settings::TabDescriptor&, const settings::CoreData&,
                                              DEVOBJ&) -> std::optional<std::string> {
        ++made;
        return "<sheet>";
    };
    const ostrak::TabSheetWrites call{writer, device, &state, record, source};
    // 65537 is 0x10001, whose low 16 bits are 1. A comparison cut to 16 bits would take it for
    // page 1 and make the sheet.
    ostrak::WritePageTabSheets(call, 65537);
    EXPECT_EQ(made, 0);
    ostrak::WritePageTabSheets(call, 1);
    EXPECT_EQ(made, 1);
    // The printed tab on page 1 is still open after the call; this mark in the device state is
    // what remains for the page trailer to act on.
    EXPECT_EQ(state.restorePending, 1);
}

// An entry passes with one range of one page, a first tab value of 0, a third of 0 or 1, and no
// inserted sheets. Each refused case below breaks just one of these conditions.
TEST(TabSheetEntries, OnlyASingleTabOfOnePageIsASheet) {
    EXPECT_TRUE(ostrak::IsSingleTabPage(TabEntry({{3, 3}}, Tab(0, 0, 0, 1))));
    EXPECT_TRUE(ostrak::IsSingleTabPage(TabEntry({{3, 3}}, Tab(0, 0, 1, 1))));
    EXPECT_FALSE(ostrak::IsSingleTabPage(TabEntry({{3, 4}}, Tab(0, 0, 0, 1))));
    EXPECT_FALSE(ostrak::IsSingleTabPage(TabEntry({{3, 3}, {5, 5}}, Tab(0, 0, 0, 1))));
    EXPECT_FALSE(ostrak::IsSingleTabPage(TabEntry({{3, 3}}, Tab(0, 0, 2, 1))));
    EXPECT_FALSE(ostrak::IsSingleTabPage(TabEntry({{3, 3}}, Tab(1, 0, 0, 1))));
    EXPECT_FALSE(ostrak::IsSingleTabPage(TabEntry({{3, 3}}, Tab(0, 0, 0, 1), {Sheet(Tab(0, 0, 0, 1))})));
}

}  // namespace
