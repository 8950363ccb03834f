/*
 * Checks the engine calls that write several fields, or one large field, as a single user change:
 * the booklet fold, the screening sets, the frequency pair and the page-specific tray list. Each
 * test makes the call and then compares the live record with the history, the sheet's change count
 * or what observers heard. A step of the history is filed under one field and keeps the settings
 * from before the change, so a later call either adds a step or joins or replaces the newest one,
 * depending on that field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/layer/fold_group_change.h"
#include "rules/layer/screening_group_changes.h"
#include "tests/ui/app/engine/engine_fixture.h"

namespace engine_test {
namespace {

using kestrum::ChangeScope;
using rules::MakeOptionValue;

class GroupUserChanges : public EngineTest {
protected:
    // Set directly on the installed units, not through a user change, so each test still starts
    // with an empty history and no sheet changes.
    GroupUserChanges() { engine.Installed().Set(settings::InstalledUnit::SaddleStitcher, 1); }

    // An observer of the field, told of every change of it.
    std::shared_ptr<RecordingObserver> Observe(const void* field) {
        auto observer = std::make_shared<RecordingObserver>();
        engine.AddFieldObserver(field, observer);
        return observer;
    }
};

// The Layout change has to come first: the fold call adds its own changes to that step instead of
// opening a new one.
TEST_F(GroupUserChanges, TheBookletFoldCountsWithTheLayoutChangeThatAskedForIt) {
    auto foldHeard = Observe(Address<field::Fold>());
    auto trimHeard = Observe(Address<field::Trim>());
    engine.UserSet<field::Layout>(values::Layout::kBooklet);
    // Taken after the Layout change, so the single extra sheet call checked below belongs to the
    // fold alone, although that call leaves four fields set.
    const int sheetChangesBefore = host.sheetChanges;
    engine.UserSetBookletFold();

    EXPECT_EQ(settings::Get<field::Fold>(engine.Live()), values::Fold::kMultiCenterFold);
    EXPECT_EQ(settings::Get<field::FoldDirection>(engine.Live()), values::FoldDirection::kOutside);
    EXPECT_EQ(settings::Get<field::Stitch>(engine.Live()), values::Stitch::k2Positions);
    EXPECT_EQ(settings::Get<field::Trim>(engine.Live()), values::Trim::kTrue);
    const auto& snapshots = engine.History().Snapshots();
    ASSERT_EQ(snapshots.size(), 1u) << "one step of the history with the Layout change";
    EXPECT_EQ(snapshots[0].field, Address<field::Layout>());
    EXPECT_GT(snapshots[0].changeCount, 1u);
    EXPECT_EQ(host.sheetChanges, sheetChangesBefore + 1);
    EXPECT_FALSE(foldHeard->heard.empty());
    EXPECT_FALSE(trimHeard->heard.empty());
    // Every change opened during the call has been closed again; a depth left above 0 would mean
    // an unfinished one.
    EXPECT_EQ(engine.ChangeDepth(), 0);
}

TEST_F(GroupUserChanges, AScreeningSetIsOneUserChangeOfItsFirstField) {
    auto otherHeard = Observe(Address<field::OtherScreening>());
    // The parts go in order to screening, frequency, angle, dot and tone curve. The same set is
    // later sent to the Other fields, so the two calls differ only in their target.
    const rules::ScreeningGroupValue dotSet{MakeOptionValue<std::uint8_t>(values::Screening::kDot),
                                            MakeOptionValue<std::uint8_t>(19), MakeOptionValue<std::uint8_t>(1),
                                            MakeOptionValue<std::uint8_t>(11), MakeOptionValue("Curve A")};
    // A copy, since the live record is about to change; the first snapshot must equal it.
    const settings::CoreData before = engine.Live();

    engine.UserSetScreeningGroup(dotSet);
    EXPECT_EQ(settings::Get<field::Screening>(engine.Live()), values::Screening::kDot);
    EXPECT_EQ(settings::Get<field::ScreenFreq>(engine.Live()), 19);
    EXPECT_EQ(settings::Get<field::ScreenAngle>(engine.Live()), 1);
    EXPECT_EQ(settings::Get<field::ScreenDot>(engine.Live()), 11);
    EXPECT_EQ(settings::GetText<field::ToneCurve>(engine.Live()), "Curve A");
    EXPECT_EQ(settings::Get<field::OtherScreening>(engine.Live()), settings::Get<field::OtherScreening>(before));
    EXPECT_TRUE(otherHeard->heard.empty());

    engine.UserSetOtherScreeningGroup(dotSet);
    EXPECT_EQ(settings::Get<field::OtherScreening>(engine.Live()), values::Screening::kDot);
    EXPECT_EQ(settings::GetText<field::OtherToneCurve>(engine.Live()), "Curve A");
    EXPECT_FALSE(otherHeard->heard.empty());

    const auto& snapshots = engine.History().Snapshots();
    // Five fields are written per call, yet there is one step for each call. The two steps stay
    // separate because they are filed under different fields.
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].field, Address<field::Screening>());
    EXPECT_EQ(snapshots[0].settings, before);
    EXPECT_EQ(snapshots[1].field, Address<field::OtherScreening>());
    EXPECT_EQ(host.sheetChanges, 2);
}

TEST_F(GroupUserChanges, TheFrequencyPairLeavesAnUnsetPartAloneAndSetsBoth) {
    const std::uint8_t builtIn = settings::Get<field::ScreenFreq>(engine.Live());
    rules::ScreenFreqPairValue onlyOther{MakeOptionValue<std::uint8_t>(18), MakeOptionValue<std::uint8_t>(19)};
    // The part still carries 18, but the unset mark makes the engine ignore it, so the field keeps
    // its built-in value while the other one becomes 19.
    onlyOther.screenFreq.unset = true;
    engine.UserSetScreenFreqPair(onlyOther);
    EXPECT_EQ(settings::Get<field::ScreenFreq>(engine.Live()), builtIn);
    EXPECT_EQ(settings::Get<field::OtherScreenFreq>(engine.Live()), 19);

    engine.UserSetScreenFreqPair({MakeOptionValue<std::uint8_t>(18), MakeOptionValue<std::uint8_t>(20)});
    EXPECT_EQ(settings::Get<field::ScreenFreq>(engine.Live()), 18);
    EXPECT_EQ(settings::Get<field::OtherScreenFreq>(engine.Live()), 20);
    // Even the first call, which left ScreenFreq alone, is filed under ScreenFreq. The second call
    // therefore replaces that step, and one remains.
    ASSERT_EQ(engine.History().Snapshots().size(), 1u) << "a change of the same field replaces the newest step";
    EXPECT_EQ(engine.History().Snapshots()[0].field, Address<field::ScreenFreq>());
}

TEST_F(GroupUserChanges, ThePageSpecificListIsStoredWholeAsOneUserChange) {
    std::vector<char> list(field::PageSpecificTrays::kSize, '\0');
    // Non-zero bytes at both ends with zeros between them: a copy that stopped at the first zero,
    // as for text, or fell short of the full size would lose the final 0x7F.
    list[0] = 0x01;
    list[1] = 0x02;
    list.back() = 0x7F;
    auto heard = Observe(Address<field::PageSpecificTrays>());
    engine.UserSetPageSpecificTrays(list.data());
    const auto stored = settings::FieldBytes<field::PageSpecificTrays>(engine.Live());
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), reinterpret_cast<const std::uint8_t*>(list.data())));
    ASSERT_EQ(engine.History().Snapshots().size(), 1u);
    EXPECT_EQ(engine.History().Snapshots()[0].field, Address<field::PageSpecificTrays>());
    EXPECT_EQ(host.sheetChanges, 1);
    EXPECT_FALSE(heard->heard.empty());
}

}  // namespace
}  // namespace engine_test
