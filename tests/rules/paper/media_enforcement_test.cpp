// The media pass: each active option against the media of the selected
// tray, the move to the Auto tray, and the off action under its guard.
#include "rules/paper/media_enforcement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/rules/paper/paper_pass_harness.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::Diff;
using testing::FieldValue;
using testing::Names;

struct MediaCase {
    const char* title;
    std::vector<FieldValue> start;
    Diff diff;
    Names changed;
    Names inProgress = {};
};

// Single-sided, face-up output: neither duplex nor face-down output, which
// every envelope tray refuses, takes part unless a row sets it.
std::vector<FieldValue> Job(std::initializer_list<FieldValue> fields) {
    std::vector<FieldValue> start = {{"Duplex", "False"}, {"FaceUp", "True"}};
    start.insert(start.end(), fields);
    return start;
}

void ExpectMediaCases(const std::vector<MediaCase>& cases) {
    for (const MediaCase& c : cases) {
        CoreData record = testing::RecordWith(c.start);
        const testing::Outcome outcome = testing::RunPass(record, rules::EnforceMediaRules, c.inProgress);
        EXPECT_EQ(outcome.diff, c.diff) << c.title;
        EXPECT_EQ(outcome.changed, c.changed) << c.title;
        EXPECT_EQ(outcome.inProgressAfter, c.inProgress) << c.title;
    }
}

TEST(EnforceMediaRules, MovesToTheAutoTrayOrSwitchesTheOptionOff) {
    const std::vector<FieldValue> duplexOnTray2 = {{"Duplex", "True"},
                                                   {"FaceUp", "True"},
                                                   {"InputSlot", "Tray2"},
                                                   {"MediaTypeTray2", "Envelope"},
                                                   {"MediaTypeAuto", "Plain"}};
    std::vector<FieldValue> envelopesEverywhere = duplexOnTray2;
    envelopesEverywhere.push_back({"MediaTypeAuto", "Envelope"});
    const std::vector<MediaCase> cases = {
        {"Tray2's media being set: the job moves to Auto",
         duplexOnTray2,
         {{"InputSlot", "Tray2", "Auto"}},
         {"InputSlot"},
         {"MediaTypeTray2"}},
        {"the Auto tray refuses too: duplex goes",
         envelopesEverywhere,
         {{"Duplex", "True", "False"}},
         {"Duplex"},
         {"MediaTypeTray2"}},
        {"InputSlot being set: duplex goes", duplexOnTray2, {{"Duplex", "True", "False"}}, {"Duplex"}, {"InputSlot"}},
        {"duplex in progress and InputSlot too: nothing", duplexOnTray2, {}, {}, {"InputSlot", "Duplex"}},
        {"an absent tray refuses nothing",
         {{"Duplex", "True"},
          {"InputSlot", "Tray5"},
          {"MediaTypeTray5", "#10"},
          {"MediaWeightTray5", "#11"},
          {"MediaColorTray5", "#7"},
          {"MediaPrepunchedTray5", "#2"}},
         {},
         {}},
        {"face-down output on envelopes from Auto",
         {{"Duplex", "False"}, {"FaceUp", "False"}, {"InputSlot", "Auto"}, {"MediaTypeAuto", "Envelope"}},
         {{"FaceUp", "False", "True"}},
         {"FaceUp"}},
    };
    ExpectMediaCases(cases);
}

TEST(EnforceMediaRules, TheHeaderPageAndCoversAreJudgedByTheInputSlotsTray) {
    const std::vector<MediaCase> cases = {
        {"header page withdrawn",
         Job({{"HeaderPage", "Tray3"},
              {"InputSlot", "Tray1"},
              {"MediaTypeTray1", "Envelope"},
              {"MediaTypeTray3", "Plain"},
              {"MediaTypeAuto", "Envelope"}}),
         {{"HeaderPage", "Tray3", "Off"}},
         {"HeaderPage"}},
        {"header page kept by moving to Auto",
         Job({{"HeaderPage", "Tray3"},
              {"InputSlot", "Tray1"},
              {"MediaTypeTray1", "Envelope"},
              {"MediaTypeAuto", "Plain"}}),
         {{"InputSlot", "Tray1", "Auto"}},
         {"InputSlot"}},
        {"header page on an envelope tray, plain input tray",
         Job({{"HeaderPage", "Tray3"},
              {"InputSlot", "Tray1"},
              {"MediaTypeTray1", "Plain"},
              {"MediaTypeTray3", "Envelope"}}),
         {},
         {}},
    };
    ExpectMediaCases(cases);
}

// Thin 2 is refused for creased multi-letter folding and for creasing;
// the crease gives way in both, guarded by Crease.
TEST(EnforceMediaRules, EachOffActionIsGuardedByTheFieldItSets) {
    const std::vector<FieldValue> creasedFold =
        Job({{"Fold", "MultiLetterFold"}, {"Crease", "2Pieces"}, {"MediaWeightAuto", "Thin2"}});
    // A multi-sheet centre fold without crease refuses thick 7 only with a
    // saddle unit: without units the fold stays, its crease row is off.
    const std::vector<FieldValue> heavyFold = Job({{"Fold", "ZFold1"}, {"MediaWeightAuto", "Thick7"}});
    const std::vector<MediaCase> cases = {
        // Without the crease, the inward multi letter fold of the crease's
        // own rules asks for N-to-1 output.
        {"the crease gives way",
         creasedFold,
         {{"NTo1", "False", "True"}, {"Crease", "2Pieces", "Off"}},
         {"Crease", "NTo1"}},
        {"the fold in progress does not protect the crease",
         creasedFold,
         {{"NTo1", "False", "True"}, {"Crease", "2Pieces", "Off"}},
         {"Crease", "NTo1"},
         {"Fold"}},
        {"the crease in progress stays", creasedFold, {}, {}, {"Crease"}},
        {"a Z fold on thick 7 goes", heavyFold, {{"Fold", "ZFold1", "None"}}, {"Fold"}},
        {"a Z fold in progress stays", heavyFold, {}, {}, {"Fold"}},
    };
    ExpectMediaCases(cases);
}

}  // namespace
}  // namespace settings
