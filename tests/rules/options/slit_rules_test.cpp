// Slitting: what it excludes, the margin that needs slitting of all sheets,
// the sheet and media checks, four-position stitching with and without
// slitting, and the two pairs of cut positions.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::Names;
using testing::RuleCase;
using testing::UnitsWith;

// What becomes of a fold depends on the value of Slit: MultiLetterFold survives All but becomes
// None under FirstOnly, while MultiCenterFold survives even FirstOnly. The inserter trays are
// withdrawn only when the units include a PostInserter, so the same PITray1 is lost in one row and
// kept in the last.
TEST(SetSlit, SlittingSwitchesOffWhatItExcludes) {
    // A row gives a title, the options set beforehand, the option and value to set, the expected
    // differences as field, old and new value, and the names expected to be reported as changed.
    // The changed names follow the sequence of settings, beginning with the option called, so the
    // stacker row reports Slit before OutputBin although its differences name OutputBin first. An
    // optional sixth value names the options being set at the time, and a seventh gives the
    // installed units.
    const RuleCase cases[] = {
        {"stapling and perfect binding go",
         {{"Staple", "2StaplesWide"}, {"PerfectBindMode", "Blank"}},
         {"Slit", "All"},
         {{"Staple", "2StaplesWide", "None"}, {"Slit", "Off", "All"}, {"PerfectBindMode", "Blank", "None"}},
         {"Slit", "Staple", "PerfectBindMode"}},
        {"slitting all sheets keeps a multi letter fold",
         {{"Fold", "MultiLetterFold"}, {"Collate", "Sort"}},
         {"Slit", "All"},
         {{"Slit", "Off", "All"}},
         {"Slit"}},
        {"slitting the first sheet only does not",
         {{"Fold", "MultiLetterFold"}},
         {"Slit", "FirstOnly"},
         {{"Fold", "MultiLetterFold", "None"}, {"Slit", "Off", "FirstOnly"}},
         {"Slit", "Fold"}},
        {"a multi center fold stays with both",
         {{"Fold", "MultiCenterFold"}},
         {"Slit", "FirstOnly"},
         {{"Slit", "Off", "FirstOnly"}},
         {"Slit"}},
        {"a stacker bin goes, the saddle tray stays",
         {{"OutputBin", "Stacker2Sub"}},
         {"Slit", "All"},
         {{"OutputBin", "Stacker2Sub", "Auto"}, {"Slit", "Off", "All"}},
         {"Slit", "OutputBin"}},
        {"the post inserter's trays go with the post inserter installed",
         {{"PIFrontCoverTray", "PITray1"}, {"PIBackCoverTray", "PITray2"}},
         {"Slit", "All"},
         {{"Slit", "Off", "All"}, {"PIFrontCoverTray", "PITray1", "None"}, {"PIBackCoverTray", "PITray2", "None"}},
         {"Slit", "PIFrontCoverTray", "PIBackCoverTray"},
         std::nullopt,
         UnitsWith({{InstalledUnit::PostInserter, 1}})},
        {"and stay without installed options",
         {{"PIFrontCoverTray", "PITray1"}},
         {"Slit", "All"},
         {{"Slit", "Off", "All"}},
         {"Slit"}},
    };
    ExpectCases(cases);
}

// The margin has a meaning only while Slit is All, so a change to Off or FirstOnly resets it,
// whether it was positive or negative.
TEST(SetSlit, TheMarginAdjustsTheCutsOfAllSheetsOnly) {
    // A margin that already holds 0 is normally not set again, and only Slit is reported. With
    // SlitMargin in progress it is set regardless: it appears among the changed names but not
    // among the differences, since 0 replaces 0. Being in progress does not shield the margin
    // here, unlike Slit in the margin's own test.
    const RuleCase cases[] = {
        {"no slitting sets the margin back to 0",
         {{"Slit", "All"}, {"SlitMargin", "5000"}},
         {"Slit", "Off"},
         {{"Slit", "All", "Off"}, {"SlitMargin", "5000", "0"}},
         {"Slit", "SlitMargin"}},
        {"so does slitting the first sheet only",
         {{"SlitMargin", "-5000"}},
         {"Slit", "FirstOnly"},
         {{"Slit", "Off", "FirstOnly"}, {"SlitMargin", "-5000", "0"}},
         {"Slit", "SlitMargin"}},
        {"a margin of 0 is left alone", {{"Slit", "All"}}, {"Slit", "Off"}, {{"Slit", "All", "Off"}}, {"Slit"}},
        {"a margin being set is set to 0 again, although it holds 0",
         {{"Slit", "All"}},
         {"Slit", "Off"},
         {{"Slit", "All", "Off"}},
         {"Slit", "SlitMargin"},
         Names{"SlitMargin"}},
        {"slitting all sheets keeps the margin",
         {{"SlitMargin", "5000"}},
         {"Slit", "All"},
         {{"Slit", "Off", "All"}},
         {"Slit"}},
    };
    ExpectCases(cases);
}

// This is the counterpart of the reset above: a margin other than 0 pulls Slit to All, from Off
// and from FirstOnly alike. The two rules do not undo each other, because All is the one value
// that leaves the margin in place; going to FirstOnly instead would reset the 5000 just set.
TEST(SetSlitMargin, AMarginOtherThanZeroAsksForSlittingOfAllSheets) {
    // A margin of 0 asks for nothing, so FirstOnly stays in that row. In the last row Slit is in
    // progress and keeps its Off, which leaves a margin of 5000 beside no slitting: the option
    // being set wins over the dependency.
    const RuleCase cases[] = {
        {"from no slitting; the margin stays",
         {},
         {"SlitMargin", "5000"},
         {{"Slit", "Off", "All"}, {"SlitMargin", "0", "5000"}},
         {"SlitMargin", "Slit"}},
        {"from the first sheet only",
         {{"Slit", "FirstOnly"}},
         {"SlitMargin", "5000"},
         {{"Slit", "FirstOnly", "All"}, {"SlitMargin", "0", "5000"}},
         {"SlitMargin", "Slit"}},
        {"a negative margin as well",
         {{"Slit", "FirstOnly"}},
         {"SlitMargin", "-5000"},
         {{"Slit", "FirstOnly", "All"}, {"SlitMargin", "0", "-5000"}},
         {"SlitMargin", "Slit"}},
        {"a margin of 0 leaves slitting alone",
         {{"Slit", "FirstOnly"}, {"SlitMargin", "5000"}},
         {"SlitMargin", "0"},
         {{"SlitMargin", "5000", "0"}},
         {"SlitMargin"}},
        {"slitting being set stays",
         {},
         {"SlitMargin", "5000"},
         {{"SlitMargin", "0", "5000"}},
         {"SlitMargin"},
         Names{"Slit"}},
    };
    ExpectCases(cases);
}

// An unsuitable sheet keeps its page size and only the target paper changes. For unsuitable media
// the option in progress decides which side yields: with InputSlot in progress the tray cannot
// change, so slitting is taken back, and otherwise the tray becomes Auto and slitting stays.
TEST(SetSlit, TheSheetAndTheInputMediaMustSuitSlitting) {
    // Slit is reported twice in the second row because it goes from Off to All and back to Off,
    // which also keeps it out of the differences. Going back to Off brings the margin reset with
    // it, so the 5000 ends at 0.
    const RuleCase cases[] = {
        {"a Statement sheet gets a target paper that slitting allows",
         {{"PageSize", "Statement"}},
         {"Slit", "All"},
         {{"TargetPaperSize", "Auto", "Letter"}, {"Slit", "Off", "All"}},
         {"Slit", "TargetPaperSize"}},
        {"envelopes in the input tray being set: slitting gives way, and the margin with it",
         {{"InputSlot", "Tray3"}, {"MediaWeightTray3", "Thin2"}, {"SlitMargin", "5000"}},
         {"Slit", "All"},
         {{"SlitMargin", "5000", "0"}},
         {"Slit", "Slit", "SlitMargin"},
         Names{"InputSlot"}},
        {"otherwise the job moves to the Auto tray",
         {{"InputSlot", "Tray3"}, {"MediaWeightTray3", "Thin2"}},
         {"Slit", "FirstOnly"},
         {{"InputSlot", "Tray3", "Auto"}, {"Slit", "Off", "FirstOnly"}},
         {"Slit", "InputSlot"}},
    };
    ExpectCases(cases);
}

// SRA3 suits four-position stitching with slitting, not without.
TEST(SetSlit, FourPositionStitchingIsTestedWithTheTableOfTheSlitting) {
    // The first row starts with All, so it is the call to Off that makes SRA3 unsuitable, and
    // stitching yields because it is not in progress. When it is, as in the last row, the sheet
    // has to adapt instead: A4 stays the page size and A3 becomes the target paper.
    const RuleCase cases[] = {
        {"without slitting the sheet is refused and stitching gives way",
         {{"PageSize", "SRA3"}, {"Stitch", "4Positions"}, {"Slit", "All"}},
         {"Slit", "Off"},
         {{"Stitch", "4Positions", "None"}, {"Slit", "All", "Off"}},
         {"Slit", "Stitch"}},
        {"with slitting it is accepted",
         {{"PageSize", "SRA3"}, {"Stitch", "4Positions"}},
         {"Slit", "All"},
         {{"Slit", "Off", "All"}},
         {"Slit"}},
        {"stitching being set stays, and a target paper is found",
         {{"PageSize", "A4"}, {"Stitch", "4Positions"}, {"Slit", "All"}},
         {"Slit", "Off"},
         {{"TargetPaperSize", "Auto", "A3"}, {"Slit", "All", "Off"}},
         {"Slit", "TargetPaperSize"},
         Names{"Stitch"}},
    };
    ExpectCases(cases);
}

// In the record's numbers the largest gap is 100000, and a gap of exactly that size is accepted.
// The cut being set keeps its value and the other moves just far enough: with the top at 200000 a
// bottom of 90000 rises to 200000 - 100000 = 100000, and with the top at 100000 a bottom of 250000
// falls to 100000 + 100000 = 200000.
TEST(SlitPositions, TheOtherCutMovesToWithin10MmOnTheSideWhereItWas) {
    // The range limits the moved cut alone. A top of 400000 asks for a bottom of 300000, which is
    // cut back to 260000, while the 400000 itself remains. The empty Names in the row with
    // slitting off says that no option is in progress, which is not the same as leaving the value
    // out.
    const RuleCase cases[] = {
        {"the bottom cut moves up",
         {{"SlitPositionBottom", "90000"}},
         {"SlitPositionTop", "200000"},
         {{"SlitPositionTop", "80000", "200000"}, {"SlitPositionBottom", "90000", "100000"}},
         {"SlitPositionTop", "SlitPositionBottom"}},
        {"the bottom cut moves down",
         {{"SlitPositionBottom", "250000"}},
         {"SlitPositionTop", "100000"},
         {{"SlitPositionTop", "80000", "100000"}, {"SlitPositionBottom", "250000", "200000"}},
         {"SlitPositionTop", "SlitPositionBottom"}},
        {"5 mm apart nothing moves",
         {{"SlitPositionBottom", "195000"}},
         {"SlitPositionTop", "200000"},
         {{"SlitPositionTop", "80000", "200000"}},
         {"SlitPositionTop"}},
        {"exactly 10 mm apart nothing moves",
         {{"SlitPositionBottom", "100000"}},
         {"SlitPositionTop", "200000"},
         {{"SlitPositionTop", "80000", "200000"}},
         {"SlitPositionTop"}},
        {"the top cut follows the bottom one",
         {{"SlitPositionTop", "80000"}},
         {"SlitPositionBottom", "250000"},
         {{"SlitPositionTop", "80000", "150000"}, {"SlitPositionBottom", "80000", "250000"}},
         {"SlitPositionBottom", "SlitPositionTop"}},
        {"a cut below the range is kept; the other moves within it",
         {{"SlitPositionBottom", "200000"}},
         {"SlitPositionTop", "50000"},
         {{"SlitPositionTop", "80000", "50000"}, {"SlitPositionBottom", "200000", "150000"}},
         {"SlitPositionTop", "SlitPositionBottom"}},
        {"the moved cut is clamped to the range",
         {{"SlitPositionBottom", "200000"}},
         {"SlitPositionTop", "400000"},
         {{"SlitPositionTop", "80000", "400000"}, {"SlitPositionBottom", "200000", "260000"}},
         {"SlitPositionTop", "SlitPositionBottom"}},
        {"also with slitting off and a cut being set by a rule",
         {{"Slit", "Off"}, {"SlitPositionBottom", "90000"}},
         {"SlitPositionTop", "200000"},
         {{"SlitPositionTop", "80000", "200000"}, {"SlitPositionBottom", "90000", "100000"}},
         {"SlitPositionTop", "SlitPositionBottom"},
         Names{}},
        {"the other cut being set stays",
         {{"SlitPositionBottom", "90000"}},
         {"SlitPositionTop", "200000"},
         {{"SlitPositionTop", "80000", "200000"}},
         {"SlitPositionTop"},
         Names{"SlitPositionBottom"}},
    };
    ExpectCases(cases);
}

// No gap is tolerated here: the other cut takes the same value, up to 260000. The cut being set is
// not limited itself, so a top of 300000 leaves the pair unequal, with the bottom at 260000.
TEST(PerfectBindSlitPositions, TheTwoCutsStayEqualWithinTheRange) {
    // The last row sets the value that the field already holds. Nothing differs, yet the option
    // called is still reported as changed.
    const RuleCase cases[] = {
        {"the bottom cut follows",
         {{"PerfectBindSlitPositionBottom", "100000"}},
         {"PerfectBindSlitPositionTop", "150000"},
         {{"PerfectBindSlitPositionTop", "80000", "150000"}, {"PerfectBindSlitPositionBottom", "100000", "150000"}},
         {"PerfectBindSlitPositionTop", "PerfectBindSlitPositionBottom"}},
        {"beyond the range the other cut stops at its end",
         {},
         {"PerfectBindSlitPositionTop", "300000"},
         {{"PerfectBindSlitPositionTop", "80000", "300000"}, {"PerfectBindSlitPositionBottom", "80000", "260000"}},
         {"PerfectBindSlitPositionTop", "PerfectBindSlitPositionBottom"}},
        {"the top cut follows",
         {},
         {"PerfectBindSlitPositionBottom", "120000"},
         {{"PerfectBindSlitPositionTop", "80000", "120000"}, {"PerfectBindSlitPositionBottom", "80000", "120000"}},
         {"PerfectBindSlitPositionBottom", "PerfectBindSlitPositionTop"}},
        {"equal cuts stay", {}, {"PerfectBindSlitPositionTop", "80000"}, {}, {"PerfectBindSlitPositionTop"}},
    };
    ExpectCases(cases);
}

// Switching the slitter on brings in what it depends on: a PerfectBindMode of None becomes Blank
// before the Z-fold is dropped, as the order of the changed names shows. Switching it off applies
// none of this, so PBTray and the Blank cover stay.
TEST(SetPerfectBindSlit, TheBindersSlitterNeedsABoundBookWithACoverFromAPaperTray) {
    // PerfectBindTray is reported twice in the first row because it is set twice, while the
    // differences show only its first and last values. The first step depends on an installed
    // PostInserter; without one, PITray2 is not replaced at all.
    const RuleCase cases[] = {
        {"an inserter tray becomes the binder's tray and then Tray1, which can feed covers",
         {{"PerfectBindMode", "Blank"}, {"PerfectBindTray", "PITray2"}},
         {"PerfectBindSlit", "True"},
         {{"PerfectBindTray", "PITray2", "Tray1"}, {"PerfectBindSlit", "False", "True"}},
         {"PerfectBindSlit", "PerfectBindTray", "PerfectBindTray"},
         std::nullopt,
         UnitsWith({{InstalledUnit::PostInserter, 1}})},
        {"without the post inserter an inserter tray stays",
         {{"PerfectBindMode", "Blank"}, {"PerfectBindTray", "PITray2"}},
         {"PerfectBindSlit", "True"},
         {{"PerfectBindSlit", "False", "True"}},
         {"PerfectBindSlit"}},
        {"no perfect binding becomes a blank cover; a Z-fold goes",
         {{"Fold", "ZFold1"}},
         {"PerfectBindSlit", "True"},
         {{"Fold", "ZFold1", "None"}, {"PerfectBindMode", "None", "Blank"}, {"PerfectBindSlit", "False", "True"}},
         {"PerfectBindSlit", "PerfectBindMode", "Fold"}},
        {"switching it off changes nothing else",
         {{"PerfectBindMode", "Blank"}, {"PerfectBindSlit", "True"}, {"PerfectBindTray", "PBTray"}},
         {"PerfectBindSlit", "False"},
         {{"PerfectBindSlit", "True", "False"}},
         {"PerfectBindSlit"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
