// The paper rules over (paper, feed direction, feature, installed units),
// and the sheet a record would have with another target paper.
#include <gtest/gtest.h>

#include "rules/paper/paper_rules.h"
#include "settings/paper/output_paper.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

using rules::CustomSizeInRange;
using rules::OutputPaperWithTarget;

namespace settings {
namespace {

using namespace paper_feature;
using testing::UnitsWith;
namespace page = values::PageSize;

// Checks which sheets a feature accepts and how the output sheet comes out for a target paper
// given by the caller. The verdicts are asked for sheets built by hand from a paper id and a feed
// direction, with no record involved, and the range check for custom sizes takes bare numbers. The
// last test starts from a record and compares the sheet for a given target with the one
// GetOutputPaper derives from the same record.
constexpr std::int32_t kLongEdge = values::FeedDir::kLongEdge;
constexpr std::int32_t kShortEdge = values::FeedDir::kShortEdge;

// Width and height are the same for every sheet, custom paper included, so two cases with
// different verdicts differ through paper id, feed, feature or units and not through size.
OutputPaper Sheet(std::int32_t paperId, std::int32_t feed) {
    OutputPaper paper;
    paper.paperId = paperId;
    paper.feedDirection = feed;
    paper.width = 123456;
    paper.height = 234567;
    return paper;
}

// A paper can be refused for one feed direction, for both, or not at all, and the installed units
// can change which rule applies. The cases therefore vary one of these inputs at a time where they
// can.
TEST(AllowedForFeature, ByPaperFeedDirectionFeatureAndInstalledUnits) {
    const InstallableOptions stapler = UnitsWith({{InstalledUnit::Stapler, 1}});
    // Stackers 2 and 5 belong to different rules for the stacker bin: TNA4Tab2 is refused with 2
    // and allowed with 5.
    const InstallableOptions stacker = UnitsWith({{InstalledUnit::Stacker, 2}});
    const InstallableOptions stacker2Linked = UnitsWith({{InstalledUnit::Stacker, 5}});
    // The two saddle stitchers differ for the multi centre fold: ISOB5 fed long edge first is
    // refused with 1 and allowed with 2.
    const InstallableOptions saddle1 = UnitsWith({{InstalledUnit::SaddleStitcher, 1}});
    const InstallableOptions saddle2 = UnitsWith({{InstalledUnit::SaddleStitcher, 2}});
    const InstallableOptions punch = UnitsWith({{InstalledUnit::PunchUnit, 3}});
    const InstallableOptions multiFolder = UnitsWith({{InstalledUnit::MultiFolder, 1}});
    // Shows which unit decides when both can punch. Tab paper fed long edge first may take two
    // holes with the folder alone but not with this pair, so the punch unit's rule comes first.
    const InstallableOptions punchAndFolder =
        UnitsWith({{InstalledUnit::PunchUnit, 1}, {InstalledUnit::MultiFolder, 2}});
    const InstallableOptions none = UnitsWith({});
    struct Case {
        const char* title;
        std::int32_t paper;
        std::int32_t feed;
        PaperFeature code;
        // Null means that no installed options are given. It differs from the set named none,
        // which is given and holds no units.
        const InstallableOptions* installed;
        bool allowed;
    };
    // The two-staple cases show the kinds of rule: A3 passes only short edge first, A5 only long
    // edge first, the postcard neither way, and A4 has no entry and passes both ways. Feed
    // direction 0 matches neither edge, so A3 gets through while the postcard, refused for both,
    // does not. Paper id 40 gets the verdict of custom paper for the Auto tray. Codes 33 and -1
    // accept even the postcard.
    const Case cases[] = {
        {"unlisted A4, two staples, long edge", page::kA4, kLongEdge, kTwoStaples, nullptr, true},
        {"unlisted A4, two staples, short edge", page::kA4, kShortEdge, kTwoStaples, nullptr, true},
        {"A3, two staples, long edge", page::kA3, kLongEdge, kTwoStaples, nullptr, false},
        {"A3, two staples, short edge", page::kA3, kShortEdge, kTwoStaples, nullptr, true},
        {"A5, two staples, long edge", page::kA5, kLongEdge, kTwoStaples, nullptr, true},
        {"A5, two staples, short edge", page::kA5, kShortEdge, kTwoStaples, nullptr, false},
        {"postcard, two staples, long edge", page::kPostcard, kLongEdge, kTwoStaples, nullptr, false},
        {"postcard, two staples, short edge", page::kPostcard, kShortEdge, kTwoStaples, nullptr, false},
        {"custom, multi letter fold", kCustomPaperId, kLongEdge, kMultiLetterFolding, nullptr, false},
        {"custom, two holes with a punch unit", kCustomPaperId, kShortEdge, kTwoHolePunch, &punch, false},
        {"custom, stream punch", kCustomPaperId, kLongEdge, kStreamPunch, nullptr, false},
        {"custom, ring binding first inside", kCustomPaperId, kLongEdge, kRingBindingFirstInside, nullptr, false},
        {"custom, ring binding last inside", kCustomPaperId, kShortEdge, kRingBindingLastInside, nullptr, false},
        {"custom, Auto tray", kCustomPaperId, kLongEdge, kAutoTrayFeed, nullptr, false},
        {"custom, offset output with a stapler", kCustomPaperId, kLongEdge, kOffsetOutput, &stapler, true},
        {"custom, Z fold", kCustomPaperId, kLongEdge, kZFolding, nullptr, true},
        {"custom, one staple", kCustomPaperId, kShortEdge, kOneStaple, nullptr, true},
        {"custom, two staples", kCustomPaperId, kLongEdge, kTwoStaples, nullptr, true},
        {"custom, off-centre print", kCustomPaperId, kLongEdge, kOffCenterPrintPosition, nullptr, true},
        {"custom, gate fold", kCustomPaperId, kLongEdge, kGateFolding, nullptr, true},
        {"A4, off-centre print", page::kA4, kLongEdge, kOffCenterPrintPosition, nullptr, false},
        {"tab paper, off-centre print", page::kTNA4Tab1, kLongEdge, kOffCenterPrintPosition, nullptr, false},
        {"wide TNStatementW, off-centre print", page::kTNStatementW, kShortEdge, kOffCenterPrintPosition, nullptr,
         true},
        {"offset, no stapler or stacker: postcard", page::kPostcard, kLongEdge, kOffsetOutput, &none, true},
        {"offset, stapler: postcard", page::kPostcard, kLongEdge, kOffsetOutput, &stapler, false},
        {"offset, stapler: statement", page::kStatement, kLongEdge, kOffsetOutput, &stapler, true},
        {"offset, stacker: statement", page::kStatement, kLongEdge, kOffsetOutput, &stacker, false},
        {"offset, stacker: TNA4Tab2", page::kTNA4Tab2, kLongEdge, kOffsetOutput, &stacker, false},
        {"offset, stacker: TNA4Tab1", page::kTNA4Tab1, kLongEdge, kOffsetOutput, &stacker, true},
        {"stacker bin, two-linked stacker 2: TNStatementW", page::kTNStatementW, kLongEdge, kStackerOutput,
         &stacker2Linked, false},
        {"stacker bin, two-linked stacker 2: TNA4Tab2", page::kTNA4Tab2, kLongEdge, kStackerOutput, &stacker2Linked,
         true},
        {"stacker bin, stacker 1: TNA4Tab2", page::kTNA4Tab2, kLongEdge, kStackerOutput, &stacker, false},
        {"stacker bin, no units: postcard", page::kPostcard, kLongEdge, kStackerOutput, nullptr, true},
        {"multi centre fold, saddle stitcher 1: ISOB5", page::kISOB5, kLongEdge, kMultiCenterFolding, &saddle1, false},
        {"multi centre fold, saddle stitcher 2: ISOB5", page::kISOB5, kLongEdge, kMultiCenterFolding, &saddle2, true},
        {"stitching, saddle stitcher 2: ISOB5", page::kISOB5, kShortEdge, kStitching, &saddle2, true},
        {"creased multi centre fold, saddle stitcher 1: ISOB5", page::kISOB5, kLongEdge, kMultiCenterFoldingCreased,
         &saddle1, false},
        {"creased multi centre fold: TNISOB5W", page::kTNISOB5W, kLongEdge, kMultiCenterFoldingCreased, nullptr, true},
        {"two holes, punch unit and folder: tab paper", page::kTNA4Tab1, kLongEdge, kTwoHolePunch, &punchAndFolder,
         false},
        {"two holes, folder alone: tab paper long edge", page::kTNA4Tab1, kLongEdge, kTwoHolePunch, &multiFolder, true},
        {"two holes, folder alone: tab paper short edge", page::kTNA4Tab1, kShortEdge, kTwoHolePunch, &multiFolder,
         false},
        {"two holes, no units: postcard", page::kPostcard, kLongEdge, kTwoHolePunch, nullptr, true},
        {"three holes, punch unit: A4 long edge", page::kA4, kLongEdge, kThreeHolePunch, &punch, true},
        {"three holes, punch unit: A4 short edge", page::kA4, kShortEdge, kThreeHolePunch, &punch, false},
        {"four holes, punch unit: A5", page::kA5, kLongEdge, kFourHolePunch, &punch, false},
        {"four holes, folder: TabloidExtra short edge", page::kTabloidExtra, kShortEdge, kFourHolePunch, &multiFolder,
         true},
        {"binding suggestion table: A3 long edge", page::kA3, kLongEdge, kBindingSuggestion, nullptr, false},
        {"roll feeder: wide paper", page::kTNA4W, kLongEdge, kRollFeederFeed, nullptr, false},
        {"roll feeder: A4", page::kA4, kLongEdge, kRollFeederFeed, nullptr, true},
        {"feed direction 0 never refuses by rule: A3", page::kA3, 0, kTwoStaples, nullptr, true},
        {"feed direction 0 still refused outright: postcard", page::kPostcard, 0, kTwoStaples, nullptr, false},
        {"a paper id without a row counts as custom", 40, kLongEdge, kAutoTrayFeed, nullptr, false},
        {"code 33", page::kPostcard, kLongEdge, 33, &stapler, true},
        {"code -1", page::kPostcard, kLongEdge, -1, &stapler, true},
    };
    // The title names the failing case, and EXPECT lets the others run on.
    for (const Case& c : cases)
        EXPECT_EQ(rules::AllowedForFeature(Sheet(c.paper, c.feed), c.code, c.installed), c.allowed) << c.title;
}

// The arguments are the least leading and cross lengths, the greatest leading and cross lengths,
// then the sheet's width, height and feed direction. Long edge first, the height is the leading
// length; short edge first, the width is.
TEST(CustomSizeInRange, ASheetInRangeOnlyWhenTurnedPassesForThatFeedAndForFeedZero) {
    // 200 to 300 leading, 100 to 150 across: a 120 x 250 sheet fits fed long
    // edge first (its height leads), not short edge first.
    EXPECT_TRUE(CustomSizeInRange(200, 100, 300, 150, 120, 250, kLongEdge));
    // Here the width leads, and 120 is below the least leading length of 200.
    EXPECT_FALSE(CustomSizeInRange(200, 100, 300, 150, 120, 250, kShortEdge));
    // Feed direction 0 leaves the turn open, so it is enough that the sheet fits one way, here
    // long edge first.
    EXPECT_TRUE(CustomSizeInRange(200, 100, 300, 150, 120, 250, 0));
    // The upper limits belong to the range: 300 leading and 150 across both sit exactly on them.
    EXPECT_TRUE(CustomSizeInRange(200, 100, 300, 150, 150, 300, kLongEdge));
    // One unit more across, 151 against 150, is already out.
    EXPECT_FALSE(CustomSizeInRange(200, 100, 300, 150, 151, 300, kLongEdge));
    // A side of zero is refused even though the lower limits are 0. By the limits alone this sheet
    // would fit fed long edge first, with 250 leading and 0 across.
    EXPECT_FALSE(CustomSizeInRange(0, 0, 300, 150, 0, 250, 0));
    // The same for a height of zero, under limits as wide as 32 bits allow.
    EXPECT_FALSE(CustomSizeInRange(0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 120, 0, kLongEdge));
    // The largest 32-bit value and the smallest non-zero one both pass. The lengths have to be
    // compared as unsigned, since a signed 32-bit comparison would read 0xFFFFFFFF as -1.
    EXPECT_TRUE(CustomSizeInRange(0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 1, kShortEdge));
}

TEST(OutputPaperWithTarget, TakesTheGivenTargetWithoutTheRecordsCustomTargetOrName) {
    // The record has a target paper, a target name and a custom target size of its own, each
    // unlike what the checks expect, so a value taken over by mistake would show.
    CoreData record = testing::RecordWith({{"PageSize", "A4"},
                                           {"TargetPaperSize", "A3"},
                                           {"TargetPaperSizeName", "Named target"},
                                           {"CustomTargetPaperSizeWidth", "1000000"},
                                           {"CustomTargetPaperSizeHeight", "2000000"},
                                           {"Orientation", "Land"}});
    // With Auto as the given target the sheet comes from the page size, A4, although the record
    // itself names A3 as its target.
    const OutputPaper auto_ = OutputPaperWithTarget(record, values::TargetPaperSize::kAuto);
    EXPECT_EQ(auto_.paperId, page::kA4);
    EXPECT_EQ(auto_.source, kSheetFromPageSize);
    const OutputPaper a5 = OutputPaperWithTarget(record, values::TargetPaperSize::kA5);
    EXPECT_EQ(a5.paperId, page::kA5);
    // The name in the record belongs to its own target, so it must not be attached to the given
    // one.
    EXPECT_STREQ(a5.name, "");
    // The feed direction does not depend on the replaced target here: it equals that of the
    // record's own sheet.
    EXPECT_EQ(a5.feedDirection, GetOutputPaper(record).feedDirection);
    // The target is given as the paper class, while the resulting sheet has the custom paper id.
    // Its size stays zero because the record's 1000000 by 2000000 is not used.
    const OutputPaper custom = OutputPaperWithTarget(record, kCustomPaperClass);
    EXPECT_EQ(custom.paperId, kCustomPaperId);
    EXPECT_EQ(custom.width, 0u);
    EXPECT_EQ(custom.height, 0u);
    // The record still yields its own target, A3, so the calls above did not store theirs in it.
    EXPECT_EQ(GetOutputPaper(record).paperId, page::kA3);
}

}  // namespace
}  // namespace settings
