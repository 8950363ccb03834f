// The crease side against the output order: the truth table over every
// combination, and the remedies of the rule step in their order.
#include <gtest/gtest.h>

#include <vector>

#include "rules/options/crease_side_rules.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/paper/paper_pass_harness.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::Diff;
using testing::FieldValue;
using testing::Names;

// The predicate is checked against a table over the full product of the four fields' values, so a
// combination that is wrongly accepted fails just as one that is wrongly refused.
TEST(CreaseSideMatchesOutputOrder, HoldsForExactlyFiveCombinations) {
    namespace side = values::CreaseSide;
    // The crease is held as a bool because only its presence counts, not the number of creases.
    // One row with a crease therefore stands for four values of the field.
    struct Matching {
        bool creased;
        std::uint8_t side;
        std::uint8_t faceUp;
        std::uint8_t nTo1;
    };
    const Matching matching[] = {
        {false, side::kBack, 0, 0}, {false, side::kBack, 1, 0}, {false, side::kBack, 1, 1},
        {true, side::kFront, 1, 0}, {true, side::kBack, 0, 1},
    };
    // The total guards the test itself. If the loops skipped a crease value or the table gained a
    // row, each single comparison could still pass, but the sum would no longer be 3 + 8 = 11.
    int matches = 0;
    for (std::uint8_t crease = 0; crease < values::Crease::kCount; ++crease) {
        for (std::uint8_t creaseSide = 0; creaseSide < side::kCount; ++creaseSide) {
            for (std::uint8_t faceUp = 0; faceUp < values::FaceUp::kCount; ++faceUp) {
                for (std::uint8_t nTo1 = 0; nTo1 < values::NTo1::kCount; ++nTo1) {
                    // The fields are written one at a time and not through testing::Change,
                    // because the mismatching combinations have to stay in the record as they are
                    // for the predicate to judge them.
                    CoreData record = testing::RecordWith({});
                    Set<field::Crease>(record, crease);
                    Set<field::CreaseSide>(record, creaseSide);
                    Set<field::FaceUp>(record, faceUp);
                    Set<field::NTo1>(record, nTo1);
                    bool expected = false;
                    for (const Matching& m : matching)
                        expected |=
                            m.creased == (crease != 0) && m.side == creaseSide && m.faceUp == faceUp && m.nTo1 == nTo1;
                    matches += expected;
                    EXPECT_EQ(rules::CreaseSideMatchesOutputOrder(record), expected)
                        << "crease " << int{crease} << " side " << int{creaseSide} << " face up " << int{faceUp}
                        << " N-to-1 " << int{nTo1};
                }
            }
        }
    }
    EXPECT_EQ(matches, 3 + 4 * 2);  // three without crease, two with each of the four crease values
}

// The starting record, the expected result and the fields in progress for one run of the rule
// step. No setter is called first, so the changes list holds only what the step itself sets off.
struct CreaseSideCase {
    const char* title;
    std::vector<FieldValue> start;
    Diff diff;
    Names changed;
    Names inProgress = {};
};

// The fold is set to None explicitly because any fold exempts the record, and the step would then
// leave every mismatch alone.
std::vector<FieldValue> Order(const char* crease, const char* side, const char* faceUp, const char* nTo1) {
    return {{"Fold", "None"}, {"Crease", crease}, {"CreaseSide", side}, {"FaceUp", faceUp}, {"NTo1", nTo1}};
}

// The step is run directly, with just the named fields in progress. A field named there counts as
// taken, so the remedies that would set it are passed over.
void ExpectCreaseSideCases(const std::vector<CreaseSideCase>& cases) {
    for (const CreaseSideCase& c : cases) {
        CoreData record = testing::RecordWith(c.start);
        const testing::Outcome outcome = testing::RunPass(record, rules::EnforceCreaseSideRules, c.inProgress);
        EXPECT_EQ(outcome.diff, c.diff) << c.title;
        EXPECT_EQ(outcome.changed, c.changed) << c.title;
    }
}

// Exempt is not the same as matching. A front side without a crease is absent from the table of
// matches above, yet the step leaves it alone.
TEST(EnforceCreaseSideRules, LeavesAMatchingOrExemptCombinationAlone) {
    std::vector<FieldValue> folded = Order("2Pieces", "Front", "False", "False");
    // This entry comes after the Fold None from Order and has to override it. Without the fold,
    // two creases on the front, face down, would make the step set FaceUp.
    folded.push_back({"Fold", "CenterFold"});
    const std::vector<CreaseSideCase> cases = {
        {"no crease on the front, face down", Order("Off", "Front", "False", "False"), {}, {}},
        {"no crease on the front, face up, N-to-1", Order("Off", "Front", "True", "True"), {}, {}},
        {"a match", Order("1Piece", "Back", "False", "True"), {}, {}},
        {"a fold", folded, {}, {}},
    };
    ExpectCreaseSideCases(cases);
}

// The mismatching combinations in the order they are tested, each with its
// remedies in order as the fields they need are taken away. The crease side's setter runs this step again
// after its store, so in a two-call remedy that sets the side first the
// nested step already makes the second call, which the remedy then makes
// once more; switching the crease off returns the side to the back.
TEST(EnforceCreaseSideRules, TakesTheFirstRemedyWhoseFieldsAreFree) {
    // These are all the starts that the step acts on. With a crease there are eight combinations
    // of side, face and N-to-1, of which two match, leaving six; without a crease only back, face
    // down and N-to-1 remains. The number of creases varies between the starts, as it has no
    // influence on the remedy.
    const std::vector<FieldValue> offBackDownN = Order("Off", "Back", "False", "True");
    const std::vector<FieldValue> onFrontDownN = Order("1Piece", "Front", "False", "True");
    const std::vector<FieldValue> onFrontDown = Order("2Pieces", "Front", "False", "False");
    const std::vector<FieldValue> onFrontUpN = Order("3Pieces", "Front", "True", "True");
    const std::vector<FieldValue> onBackDown = Order("4Pieces", "Back", "False", "False");
    const std::vector<FieldValue> onBackUpN = Order("2Pieces", "Back", "True", "True");
    const std::vector<FieldValue> onBackUp = Order("1Piece", "Back", "True", "False");
    // The repeated second call is not limited to remedies that begin with the side. Face up first,
    // from front, down and N-to-1, already makes the nested step switch N-to-1 off, which gives
    // FaceUp, NTo1, NTo1. Giving up the crease is not a general last resort: in these cases it
    // happens only when FaceUp and NTo1 are both in progress. With FaceUp and CreaseSide in
    // progress a crease on the front, face down, is left mismatching, although the crease itself
    // is free.
    const std::vector<CreaseSideCase> cases = {
        {"off, back, down, N-to-1: N-to-1 off", offBackDownN, {{"NTo1", "True", "False"}}, {"NTo1"}},
        {"off, back, down, N-to-1: N-to-1 in progress, face up",
         offBackDownN,
         {{"FaceUp", "False", "True"}},
         {"FaceUp"},
         {"NTo1"}},
        {"off, back, down, N-to-1: both in progress", offBackDownN, {}, {}, {"NTo1", "FaceUp"}},
        {"on, front, down: face up", onFrontDown, {{"FaceUp", "False", "True"}}, {"FaceUp"}},
        {"on, front, down: face up in progress, back side and N-to-1",
         onFrontDown,
         {{"NTo1", "False", "True"}, {"CreaseSide", "Front", "Back"}},
         {"CreaseSide", "NTo1", "NTo1"},
         {"FaceUp"}},
        {"on, front, down: crease side in progress too: nothing", onFrontDown, {}, {}, {"FaceUp", "CreaseSide"}},
        {"on, front, down: N-to-1 in progress too: no crease",
         onFrontDown,
         {{"Crease", "2Pieces", "Off"}, {"CreaseSide", "Front", "Back"}},
         {"Crease", "CreaseSide"},
         {"FaceUp", "NTo1"}},
        {"on, front, down, N-to-1: face up, N-to-1 off",
         onFrontDownN,
         {{"FaceUp", "False", "True"}, {"NTo1", "True", "False"}},
         {"FaceUp", "NTo1", "NTo1"}},
        {"on, front, down, N-to-1: face up in progress, back side",
         onFrontDownN,
         {{"CreaseSide", "Front", "Back"}},
         {"CreaseSide"},
         {"FaceUp"}},
        {"on, front, down, N-to-1: the crease is never given up", onFrontDownN, {}, {}, {"FaceUp", "CreaseSide"}},
        {"on, front, up, N-to-1: N-to-1 off", onFrontUpN, {{"NTo1", "True", "False"}}, {"NTo1"}},
        {"on, front, up, N-to-1: N-to-1 in progress, back side face down",
         onFrontUpN,
         {{"FaceUp", "True", "False"}, {"CreaseSide", "Front", "Back"}},
         {"CreaseSide", "FaceUp", "FaceUp"},
         {"NTo1"}},
        {"on, front, up, N-to-1: face up in progress too: no crease",
         onFrontUpN,
         {{"Crease", "3Pieces", "Off"}, {"CreaseSide", "Front", "Back"}},
         {"Crease", "CreaseSide"},
         {"NTo1", "FaceUp"}},
        {"on, back, down: N-to-1", onBackDown, {{"NTo1", "False", "True"}}, {"NTo1"}},
        {"on, back, down: N-to-1 in progress, face up on the front",
         onBackDown,
         {{"FaceUp", "False", "True"}, {"CreaseSide", "Back", "Front"}},
         {"FaceUp", "CreaseSide", "CreaseSide"},
         {"NTo1"}},
        {"on, back, down: face up in progress too: no crease",
         onBackDown,
         {{"Crease", "4Pieces", "Off"}},
         {"Crease"},
         {"NTo1", "FaceUp"}},
        {"on, back, down: the crease in progress too: nothing", onBackDown, {}, {}, {"NTo1", "FaceUp", "Crease"}},
        {"on, back, up: front side", onBackUp, {{"CreaseSide", "Back", "Front"}}, {"CreaseSide"}},
        {"on, back, up: crease side in progress, face down N-to-1",
         onBackUp,
         {{"FaceUp", "True", "False"}, {"NTo1", "False", "True"}},
         {"FaceUp", "NTo1", "NTo1"},
         {"CreaseSide"}},
        {"on, back, up: the crease is never given up", onBackUp, {}, {}, {"CreaseSide", "NTo1"}},
        {"on, back, up, N-to-1: face down", onBackUpN, {{"FaceUp", "True", "False"}}, {"FaceUp"}},
        {"on, back, up, N-to-1: face up in progress, front side without N-to-1",
         onBackUpN,
         {{"NTo1", "True", "False"}, {"CreaseSide", "Back", "Front"}},
         {"CreaseSide", "NTo1", "NTo1"},
         {"FaceUp"}},
        {"on, back, up, N-to-1: N-to-1 in progress too: no crease",
         onBackUpN,
         {{"Crease", "2Pieces", "Off"}},
         {"Crease"},
         {"FaceUp", "NTo1"}},
    };
    // Where the crease is given up, the record ends in one of the matches without a crease. Three
    // creases on the front, face up with N-to-1, become Off, Back, face up with N-to-1, so no
    // further remedy follows.
    ExpectCreaseSideCases(cases);
}

}  // namespace
}  // namespace settings
