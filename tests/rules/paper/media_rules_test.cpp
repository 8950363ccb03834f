// The media deny lists: which media each feature refuses under which
// installed units, and the choice of the perfect-binding cover tray.
#include "rules/paper/media_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/options/perfect_bind_tray_choice.h"
#include "settings/record/enum_values.h"
#include "tests/rules/random_rule_calls.h"
#include "tests/rules/rules_harness.h"

using rules::kMediaNotGiven;
using rules::kNoPerfectBindTray;
using rules::MediaDenyList;

namespace settings {
namespace {

using namespace rules::media_feature;
using testing::UnitsWith;
namespace type = values::MediaTypeAuto;
namespace weight = values::MediaWeightAuto;

// Checks which media a feature refuses under the installed units, and which tray perfect binding
// takes its cover from. A table of worked cases asks for single verdicts, then a sweep over
// feature codes and units checks the shape of the deny lists behind those verdicts. The tray
// choice gets the same double treatment: hand-picked records first, then random ones compared with
// a first usable tray that the test finds through the choice itself. Media fills in white and not
// prepunched, so a case spells out colour or punching just where it matters.
TrayMedia Media(std::int32_t mediaType, std::int32_t mediaWeight, std::int32_t color = values::MediaColorAuto::kWhite,
                std::int32_t prepunched = values::MediaPrepunchedAuto::kFalse) {
    return {mediaType, mediaWeight, color, prepunched};
}

const TrayMedia kPlainNormal = Media(type::kPlain, weight::kNormal);
const TrayMedia kEnvelopeNormal = Media(type::kEnvelope, weight::kNormal);
// This sheet differs from kPlainNormal in weight as well as in punching, so swapping one for the
// other in a case changes two components at once.
const TrayMedia kPlainPrepunched =
    Media(type::kPlain, weight::kThick, values::MediaColorAuto::kWhite, values::MediaPrepunchedAuto::kTrue);

// Each case passes one tray's media, a feature code and the installed units. Many cases come in
// pairs that keep media and feature and change the units, so a differing verdict shows that the
// units picked another list.
TEST(MediaAllowedForFeature, EachRowRefusesTheOneValueItNamesUnderTheUnitsThatChooseTheList) {
    const InstallableOptions multiFolderAndPunch =
        UnitsWith({{InstalledUnit::MultiFolder, 1}, {InstalledUnit::PunchUnit, 4}});
    // The punch unit without the folder. Thin 2 is refused for two holes here and allowed once the
    // multi-folder is there as well, so the folder's list takes precedence over the punch unit's.
    const InstallableOptions punchUnit = UnitsWith({{InstalledUnit::PunchUnit, 4}});
    // The number given with a unit counts, not just its presence: for a multi centre fold, thick 6
    // is refused with saddle stitcher 1 and allowed with saddle stitcher 2.
    const InstallableOptions saddleStitcher1 = UnitsWith({{InstalledUnit::SaddleStitcher, 1}});
    const InstallableOptions saddleStitcher2 = UnitsWith({{InstalledUnit::SaddleStitcher, 2}});
    // Both units together show which one decides. Thick 6 is refused for a multi centre fold with
    // stitcher 1 alone but allowed here, so the saddle unit is consulted first.
    const InstallableOptions saddleUnitAndStitcher1 =
        UnitsWith({{InstalledUnit::SaddleUnit, 1}, {InstalledUnit::SaddleStitcher, 1}});
    const InstallableOptions stapler = UnitsWith({{InstalledUnit::Stapler, 1}});
    // The same kind of precedence for offset output: thick 6 passes with the stapler alone and is
    // refused with both, so the stacker decides before the stapler.
    const InstallableOptions stackerAndStapler = UnitsWith({{InstalledUnit::Stacker, 6}, {InstalledUnit::Stapler, 1}});
    // Numbers 3 and 4 are neighbours on either side of the change of stacker series: thick 7 is
    // refused in the main bin with 3 and allowed with 4.
    const InstallableOptions firstStacker = UnitsWith({{InstalledUnit::Stacker, 3}});
    const InstallableOptions secondStacker = UnitsWith({{InstalledUnit::Stacker, 4}});
    const InstallableOptions none = UnitsWith({});
    struct Case {
        const char* title;
        TrayMedia media;
        rules::MediaFeature code;
        // A pointer, because no installed options at all is an input of its own, distinct from the
        // set named none, which is given but has no units. The sets are locals of the test and
        // outlive the table.
        const InstallableOptions* installed;
        bool allowed;
    };
    // Read the verdict together with its neighbours. Green at normal weight is refused for
    // creasing while green at thick weight passes, so the weight causes the refusal and not the
    // colour. An envelope of thick weight passes creased stitching while plain paper of normal
    // weight fails, so that list has no row for envelopes. Codes 33 and -1 lie just outside the
    // known features and refuse nothing.
    const Case cases[] = {
        {"an absent tray, duplex", kMediaNotGiven, kDuplexOn, nullptr, true},
        {"an absent tray, ring binding", kMediaNotGiven, kRingBindingOn, nullptr, true},
        {"an envelope cannot be trimmed", kEnvelopeNormal, kTrimOn, nullptr, false},
        {"an envelope may be stitched and creased (no type row)", Media(type::kEnvelope, weight::kThick),
         kStitch2PositionsCreased, nullptr, true},
        {"but normal weight may not", kPlainNormal, kStitch2PositionsCreased, nullptr, false},
        {"thick 7 cannot be stapled", Media(type::kPlain, weight::kThick7), kStapleAny, nullptr, false},
        {"thick 7 can be trimmed", Media(type::kPlain, weight::kThick7), kTrimOn, nullptr, true},
        {"only the given component matches: envelope type", Media(type::kEnvelope, kMediaNotGiven.mediaWeight),
         kDuplexOn, nullptr, false},
        {"a weight not given matches no weight row", Media(kMediaNotGiven.mediaType, kMediaNotGiven.mediaWeight),
         kDuplexOn, nullptr, true},
        {"no list refuses a colour", Media(type::kPlain, weight::kNormal, values::MediaColorAuto::kGreen), kCreaseOn,
         nullptr, false},
        {"no list refuses a colour, green and thick",
         Media(type::kPlain, weight::kThick, values::MediaColorAuto::kGreen), kCreaseOn, nullptr, true},
        {"two holes with the multi-folder: thin 2 allowed", Media(type::kPlain, weight::kThin2), kPunch2Holes,
         &multiFolderAndPunch, true},
        {"two holes with the multi-folder: thick 5 refused", Media(type::kPlain, weight::kThick5), kPunch2Holes,
         &multiFolderAndPunch, false},
        {"two holes with the punch kit alone: thin 2 refused", Media(type::kPlain, weight::kThin2), kPunch2Holes,
         &punchUnit, false},
        {"two holes with the punch kit: prepunched refused", kPlainPrepunched, kPunch3Holes, &punchUnit, false},
        {"two holes with neither unit", kPlainPrepunched, kPunch4Holes, &none, true},
        {"two holes without installed options", kEnvelopeNormal, kPunch2Holes, nullptr, true},
        {"stream punch keeps its list without units", kPlainPrepunched, kPunchGBCStreampunch, nullptr, false},
        {"multi centre fold, saddle stitcher 1: thick 6 refused", Media(type::kPlain, weight::kThick6),
         kFoldMultiCenter, &saddleStitcher1, false},
        {"multi centre fold, saddle stitcher 2: thick 6 allowed", Media(type::kPlain, weight::kThick6),
         kFoldMultiCenter, &saddleStitcher2, true},
        {"multi centre fold, the saddle unit wins: thick 6 allowed", Media(type::kPlain, weight::kThick6),
         kFoldMultiCenter, &saddleUnitAndStitcher1, true},
        {"multi letter fold, saddle unit: thick 2 allowed", Media(type::kPlain, weight::kThick2), kFoldMultiLetter,
         &saddleUnitAndStitcher1, true},
        {"multi letter fold, saddle stitcher: thick 2 refused", Media(type::kPlain, weight::kThick2), kFoldMultiLetter,
         &saddleStitcher2, false},
        {"stitching, saddle unit: thick 5 refused", Media(type::kPlain, weight::kThick5), kStitchOn,
         &saddleUnitAndStitcher1, false},
        {"stitching, saddle stitcher 1: thick 5 allowed", Media(type::kPlain, weight::kThick5), kStitchOn,
         &saddleStitcher1, true},
        {"offset, stacker before stapler: thick 6 refused", Media(type::kPlain, weight::kThick6), kOffsetOn,
         &stackerAndStapler, false},
        {"offset, stapler alone: thick 6 allowed", Media(type::kPlain, weight::kThick6), kOffsetOn, &stapler, true},
        {"offset, stapler alone: envelope refused", kEnvelopeNormal, kOffsetOn, &stapler, false},
        {"stacker main bin, first series: thick 7 refused", Media(type::kPlain, weight::kThick7), kOutputStackerMain,
         &firstStacker, false},
        {"stacker main bin, second series: thick 7 allowed", Media(type::kPlain, weight::kThick7), kOutputStackerMain,
         &secondStacker, true},
        {"perfect binding body: thick 2 refused", Media(type::kPlain, weight::kThick2), kPerfectBindBody, nullptr,
         false},
        {"perfect binding cover: thick 2 allowed", Media(type::kPlain, weight::kThick2), kPerfectBindCover, nullptr,
         true},
        {"Z fold: thick 2 allowed", Media(type::kPlain, weight::kThick2), kFoldZ, nullptr, true},
        {"gate fold: thick 2 refused", Media(type::kPlain, weight::kThick2), kFoldGate, nullptr, false},
        {"code 33", kEnvelopeNormal, 33, nullptr, true},
        {"code -1", kEnvelopeNormal, -1, nullptr, true},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure; the title is what
    // identifies the failing row.
    for (const Case& c : cases)
        EXPECT_EQ(rules::MediaAllowedForFeature(c.media, c.code, c.installed), c.allowed) << c.title;
}

// Every list that the lookup hands out, under every unit that chooses one.
TEST(MediaDenyList, EveryRowNamesOneRefusedValueAndEveryListEndsWithinNineRows) {
    // Each set holds a single unit. The stacker and the saddle stitcher appear twice because their
    // number selects between lists.
    const std::vector<InstallableOptions> units = {
        UnitsWith({{InstalledUnit::MultiFolder, 1}}),    UnitsWith({{InstalledUnit::PunchUnit, 1}}),
        UnitsWith({{InstalledUnit::Stacker, 1}}),        UnitsWith({{InstalledUnit::Stacker, 5}}),
        UnitsWith({{InstalledUnit::Stapler, 1}}),        UnitsWith({{InstalledUnit::SaddleUnit, 1}}),
        UnitsWith({{InstalledUnit::SaddleStitcher, 1}}), UnitsWith({{InstalledUnit::SaddleStitcher, 2}}),
    };
    // The null entry stands for no installed options, which gives nine choices with the eight
    // sets. With 33 feature codes the loops visit 297 lists, some of them the same list reached by
    // different ways.
    std::vector<const InstallableOptions*> choices = {nullptr};
    // The pointers refer to elements of units, which is const and so cannot reallocate and leave
    // them dangling.
    for (const InstallableOptions& u : units) choices.push_back(&u);
    for (const InstallableOptions* installed : choices) {
        for (rules::MediaFeature code = 0; code <= 32; ++code) {
            const rules::MediaDenyRow* row = MediaDenyList(code, installed);
            // This has to be an ASSERT, since the loop below dereferences the pointer.
            ASSERT_NE(row, nullptr) << code;
            int rows = 0;
            // A list has no stored length: it ends at the row equal to kMediaNotGiven in all
            // components. The loop relies on that end row, and rows does not count it.
            for (; *row != kMediaNotGiven; ++row, ++rows) {
                // Each comparison adds 0 or 1, so a row that names just a weight gives 0 + 1 + 0 +
                // 0 = 1. A row naming two components would give 2 and fail here; one naming none
                // would already have ended the loop.
                const int named = (row->mediaType != kMediaNotGiven.mediaType) +
                                  (row->mediaWeight != kMediaNotGiven.mediaWeight) +
                                  (row->mediaColor != kMediaNotGiven.mediaColor) +
                                  (row->mediaPrepunched != kMediaNotGiven.mediaPrepunched);
                EXPECT_EQ(named, 1) << "code " << code << " row " << rows;
                // With exactly one component named and never the colour, what a row refuses is a
                // type, a weight or the prepunched state.
                EXPECT_EQ(row->mediaColor, kMediaNotGiven.mediaColor) << "code " << code;
            }
            // The end row comes on top, so the longest list may take ten entries.
            EXPECT_LE(rows, 9) << code;
        }
    }
    // Codes outside 0 to 32 give a null list instead of an empty one, so a caller must test the
    // pointer before walking it. MediaAllowedForFeature answers true for the same two codes.
    EXPECT_EQ(MediaDenyList(33, nullptr), nullptr);
    EXPECT_EQ(MediaDenyList(-1, nullptr), nullptr);
}

// A preferred tray is kept when it is usable, which depends both on its media and on the installed
// units. Otherwise the first usable tray is taken, and when there is none the binding mode decides
// between PBTray and kNoPerfectBindTray.
TEST(PickPerfectBindTray, ThePreferredUsableTrayElseTheFirstUsableElsePBTrayForBlankBinding) {
    // A binder without paper sources reaches Tray2 but not Tray3. The next set turns this round:
    // with sources but no binder, just Tray1 can be picked.
    const InstallableOptions binderOnly = UnitsWith({{InstalledUnit::Binder, 1}});
    const InstallableOptions noBinder = UnitsWith({{InstalledUnit::PaperSources, 7}});
    // This set separates two trays near the end of the range: the roll feeder is kept when
    // preferred, while Tray11 falls back to Tray1.
    const InstallableOptions rollFeeder = UnitsWith({{InstalledUnit::Binder, 1}, {InstalledUnit::PaperSources, 6}});
    namespace pb = values::PerfectBindTray;
    struct Case {
        const char* title;
        std::vector<testing::FieldValue> start;
        std::int32_t preferred;
        std::int32_t expected;
        // Rows that leave this null are not limited by units, which is why they can expect Tray4
        // or the roll feeder.
        const InstallableOptions* installed = nullptr;
    };
    // Envelopes in all twelve trays, so that no tray is usable until a case changes one of them.
    const std::vector<testing::FieldValue> allEnvelopes = [] {
        std::vector<testing::FieldValue> trays;
        for (const char* tray : {"Tray1", "Tray2", "Tray3", "Tray4", "Tray5", "Tray6", "Tray7", "Tray8", "Tray9",
                                 "Tray10", "Tray11", "RollFeeder"})
            trays.push_back({std::string("MediaType") + tray, "Envelope"});
        return trays;
    }();
    // The list is taken by value, so the shared allEnvelopes stays as it is. The roll feeder case
    // adds a second value for a field already in the list and relies on the later entry winning.
    auto with = [&](std::vector<testing::FieldValue> fields, testing::FieldValue extra) {
        fields.push_back(extra);
        return fields;
    };
    // Several cases put thin 2 in Tray1 to make it unusable. The expected fallback is then Tray2,
    // which proves that the trays were searched and not simply answered with the first one.
    const std::vector<Case> cases = {
        {"the preferred Tray4", {}, pb::kTray4, pb::kTray4},
        {"Tray4 holds envelopes: Tray1", {{"MediaTypeTray4", "Envelope"}}, pb::kTray4, pb::kTray1},
        {"Tray4 prepunched: Tray1", {{"MediaPrepunchedTray4", "True"}}, pb::kTray4, pb::kTray1},
        {"Tray4's colour not given: Tray1", {{"MediaColorTray4", "#7"}}, pb::kTray4, pb::kTray1},
        {"Tray1 thin 2: the first usable is Tray2", {{"MediaWeightTray1", "Thin2"}}, kNoPerfectBindTray, pb::kTray2},
        {"a preferred inserter tray never matches", {{"MediaWeightTray1", "Thin2"}}, pb::kPITray1, pb::kTray2},
        {"a preferred index below the trays", {{"MediaWeightTray1", "Thin2"}}, -1, pb::kTray2},
        {"a preferred index beyond every tray", {{"MediaWeightTray1", "Thin2"}}, kNoPerfectBindTray + 1, pb::kTray2},
        {"the roll feeder alone", with(allEnvelopes, {"MediaTypeRollFeeder", "Plain"}), pb::kTray3, pb::kRollFeeder},
        {"none usable, blank binding", with(allEnvelopes, {"PerfectBindMode", "Blank"}), pb::kTray1, pb::kPBTray},
        {"none usable, 2in1", with(allEnvelopes, {"PerfectBindMode", "2In1"}), pb::kTray1, kNoPerfectBindTray},
        {"without the binder only Tray1", {{"MediaTypeTray1", "Envelope"}}, pb::kTray5, kNoPerfectBindTray, &noBinder},
        {"the binder without sources: Tray2 but not Tray3", {}, pb::kTray3, pb::kTray1, &binderOnly},
        {"the binder without sources: Tray2", {}, pb::kTray2, pb::kTray2, &binderOnly},
        {"the roll feeder with a feeder", {}, pb::kRollFeeder, pb::kRollFeeder, &rollFeeder},
        {"the eleventh tray needs the three-linked units", {}, pb::kTray11, pb::kTray1, &rollFeeder},
    };
    for (const Case& c : cases) {
        CoreData record = testing::RecordWith(c.start);
        EXPECT_EQ(rules::PickPerfectBindTray(record, c.installed, c.preferred), c.expected) << c.title;
    }
}

// Over random records and units, every preferred tray, those outside the
// trays among them: a usable tray is kept, any other preference gets the
// first usable tray, and without one the choice follows the binding mode.
TEST(PerfectBindTrayChoice, KeepsAUsablePreferredTrayElseGivesTheFirstUsable) {
    // Counts the records without a usable tray, so the test can show at the end that the random
    // data reached both outcomes.
    int withoutUsableTray = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        // One generator per seed keeps the rounds independent, so the seed in a failure message is
        // enough to find the round again.
        testing::Random random(seed);
        const CoreData record = testing::RandomRecord(random);
        const std::optional<InstallableOptions> units = testing::RandomUnits(random);
        // An empty optional becomes a null pointer, the case of no installed options. Otherwise
        // the pointer refers to units, which is declared before choice and lives as long.
        const rules::PerfectBindTrayChoice choice(record, units.has_value() ? &*units : nullptr);
        std::optional<std::int32_t> firstUsable;
        // A tray is usable when asking for it returns it. If Tray3 is the first usable one, asking
        // for Tray1 or Tray2 gives Tray3 and does not match, and asking for Tray3 does. The loop
        // relies on the tray values running without a break from kTray1 to kRollFeeder.
        for (std::int32_t tray = values::PerfectBindTray::kTray1; tray <= values::PerfectBindTray::kRollFeeder; ++tray)
            if (!firstUsable.has_value() && choice.Pick(tray) == tray) firstUsable = tray;
        const bool blank = Get<field::PerfectBindMode>(record) == values::PerfectBindMode::kBlank;
        // The one answer expected for each preference that is not kept.
        const std::int32_t otherwise =
            firstUsable.value_or(blank ? values::PerfectBindTray::kPBTray : kNoPerfectBindTray);
        // Starts below the first tray and ends beyond kNoPerfectBindTray, so values that name no
        // tray are tried as preferences too.
        for (std::int32_t preferred = -1; preferred <= kNoPerfectBindTray + 1; ++preferred) {
            const std::int32_t picked = choice.Pick(preferred);
            // Equality alone does not prove that a tray was kept. With blank binding and no usable
            // tray, preferring kPBTray returns kPBTray, but as the fallback; the range check sends
            // such a match to the comparison with otherwise.
            const bool kept = picked == preferred && preferred >= values::PerfectBindTray::kTray1 &&
                              preferred <= values::PerfectBindTray::kRollFeeder;
            ASSERT_TRUE(kept || picked == otherwise)
                << "seed " << seed << " preferred " << preferred << " picked " << picked;
        }
        // The bool adds 1 for a record without a usable tray and 0 for the rest.
        withoutUsableTray += !firstUsable.has_value();
    }
    // Both ways out of the choice were taken.
    EXPECT_GT(withoutUsableTray, 0);
    EXPECT_LT(withoutUsableTray, 2000);
}

}  // namespace
}  // namespace settings
