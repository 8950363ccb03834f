// Cutting a tab job's page out of its PostScript file.
#include "plugin-render/tab_sheets/tab_sheet_splice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The parts of a tab job's file: what the splice keeps and what it drops.
struct TabJobFile {
    std::string header = "%!PS-Adobe-3.0\r\n%%Title: Tab Page\r\n";
    std::string prolog = "%%BeginProlog\r\n/x 1 def\r\n%%EndProlog\r\n";
    // The kept part of the set-up starts at "userdict"; the "%%BeginSetup" line before it is
    // dropped.
    std::string setup = "userdict /DWTNPluginSkip known pop\r\n";
    std::string otherFeature = "%%BeginFeature: *Duplex None\r\n%%EndFeature\r\n} featurecleanup\r\n";
    std::string creator = "%%BeginFeature: *TROpCreator Yes\r\n%%EndFeature\r\n} featurecleanup\r\n";
    std::string version = "%%BeginFeature: *TROpPPDVersion V2\r\n%%EndFeature\r\n} featurecleanup\r\n";
    std::string paper =
        "%%BeginFeature: *PageSize A4Tab1\r\n<</PageSize [631 841]>> setpagedevice\r\n"
        "%%EndFeature\r\n} featurecleanup\r\n";
    std::string page = "1 setlinecap 1 setlinejoin\r\n(3) show showpage\r\n%%Trailer\r\n";
    std::string eof = "%%EOF\r\n";

    // Joins the parts in file order. The line "featurebegin{" comes before each feature and is not
    // part of the feature strings.
    std::string Bytes() const {
        return header + prolog + "%%BeginSetup\r\n" + setup + "featurebegin{\r\n" + otherFeature + "featurebegin{\r\n" +
               creator + "featurebegin{\r\n" + version + "featurebegin{\r\n" + paper + "featurebegin{\r\n" +
               "%%BeginFeature: *InputSlot Tray1\r\n%%EndFeature\r\n} featurecleanup\r\n%%EndSetup\r\n" + page + eof;
    }
    // What must be left: the other feature, the input slot, the set-up's comment lines and "%%EOF"
    // are gone, and each kept feature has its "featurebegin{" line before it.
    std::string Spliced() const {
        const std::string reopen = "featurebegin{\r\n";
        return header + prolog + setup + reopen + creator + reopen + version + reopen + paper + page;
    }
};

class TabSheetSplice : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes that run at the same time from sharing a file.
        path_ = std::filesystem::temp_directory_path() / ("tab-splice-" + std::to_string(::getpid()) + ".ps");
    }
    // A splice that succeeds has already deleted the file; removing a path that does not exist is
    // no error.
    void TearDown() override { std::filesystem::remove(path_); }

    bool Splice(const std::string& bytes, std::string& text) {
        // Binary mode keeps each CR LF as it is. The unnamed stream closes the file before the
        // splice opens it.
        std::ofstream(path_, std::ios::binary) << bytes;
        return ostrak::SpliceTabPostScript(path_.u16string().c_str(), text);
    }

    std::filesystem::path path_;
};

TEST_F(TabSheetSplice, KeepsTheHeaderTheSetupTheTabPaperFeaturesAndThePageAndDeletesTheFile) {
    const TabJobFile file;
    std::string text;
    ASSERT_TRUE(Splice(file.Bytes(), text));
    EXPECT_EQ(text, file.Spliced());
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(TabSheetSplice, TakesThePageRegionWhereThereIsNoPageSize) {
    TabJobFile file;
    // The same paper choice under the other PostScript keyword, with no PageSize feature anywhere
    // in the file.
    file.paper = "%%BeginFeature: *PageRegion A4Tab1\r\n%%EndFeature\r\n} featurecleanup\r\n";
    std::string text;
    ASSERT_TRUE(Splice(file.Bytes(), text));
    EXPECT_EQ(text, file.Spliced());
}

TEST_F(TabSheetSplice, RefusesAFileThatLacksASection) {
    TabJobFile noEof;
    noEof.eof = "";
    TabJobFile noCreator;
    // The feature is still there under a keyword that lacks "TROp", so a loose match on "Creator"
    // would wrongly accept the file.
    noCreator.creator = "%%BeginFeature: *Creator Yes\r\n%%EndFeature\r\n} featurecleanup\r\n";
    TabJobFile noPaper;
    noPaper.paper = "%%BeginFeature: *MediaType Tab\r\n%%EndFeature\r\n} featurecleanup\r\n";
    for (const TabJobFile* file : {&noEof, &noCreator, &noPaper}) {
        std::string text;
        EXPECT_FALSE(Splice(file->Bytes(), text));
    }
    std::string text;
    EXPECT_FALSE(ostrak::SpliceTabPostScript((path_.u16string() + u".missing").c_str(), text));
}

TEST_F(TabSheetSplice, FindsAMarkerSplitBetweenTwoReads) {
    TabJobFile file;
    // "userdict" starts 3 bytes before the end of the first 4,095-byte read
    // of the set-up's search, which begins at "%%BeginSetup".
    const std::size_t setupAt = file.header.size() + file.prolog.size();
    // 4,078 blanks after the 14 bytes of "%%BeginSetup" and its line end put "userdict" at offset
    // 4092 of the search. The first read ends after "use", and "rdict" comes with the second.
    file.setup = std::string(4095 - 3 - std::string("%%BeginSetup\r\n").size(), ' ') + file.setup;
    ASSERT_EQ(setupAt + 14 + file.setup.find("userdict"), setupAt + 4092);
    std::string text;
    ASSERT_TRUE(Splice(file.Bytes(), text));
    TabJobFile expected = file;
    // The blanks stand before the marker and are therefore not part of the result.
    expected.setup = file.setup.substr(file.setup.find("userdict"));
    EXPECT_EQ(text, expected.Spliced());
}

TEST_F(TabSheetSplice, CopiesALongSectionWholeAcrossManyReads) {
    TabJobFile file;
    // More than four reads of 4,095 bytes. The section has no "%%Trailer" line, so the copy must
    // run on until "%%EOF".
    file.page = "1 setlinecap 1 setlinejoin\r\n" + std::string(20000, 'x') + "\r\n";
    std::string text;
    ASSERT_TRUE(Splice(file.Bytes(), text));
    EXPECT_EQ(text, file.Spliced());
}

}  // namespace
