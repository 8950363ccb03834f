/*
 * Checks how a device's answer about authentication is applied to the settings engine. The values
 * go into the live record and into the existing history snapshot alike, with no undo step of their
 * own, while observers and the host are told. An empty answer and a missing engine are covered as
 * well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "settings/lists/authentication/device_auth_capability.h"
#include "tests/ui/app/engine/engine_fixture.h"

namespace engine_test {
namespace {

class AuthCapabilityChange : public EngineTest {
protected:
    // A device that authenticates through its external server and refuses
    // public users.
    static settings::DeviceAuthCapability ExternalServerDevice() {
        settings::DeviceAuthCapability capability;
        // Type 3 reads back as kExternalServer, public mode 2 as kFalse and track type 2 as kTrue.
        capability.SetAuthType(3);
        capability.SetPublicMode(2);
        capability.SetTrackType(2);
        capability.SetRelayScreenId("SCREEN-1");
        return capability;
    }
};

TEST_F(AuthCapabilityChange, TheDevicesAnswerReachesTheLiveRecordAndEverySnapshotUnrecorded) {
    auto heard = std::make_shared<RecordingObserver>();
    engine.AddFieldObserver(Address<field::UserAuthentication>(), heard);
    // Creates the one snapshot that the device's answer has to reach.
    engine.UserSet<field::Orientation>(values::Orientation::kLand);
    const std::uint64_t countBefore = engine.History().Snapshots()[0].changeCount;
    const int sheetChangesBefore = host.sheetChanges;

    kestrum::ApplyAuthCapability(ExternalServerDevice(), &engine);

    const settings::CoreData& snapshot = engine.History().Snapshots()[0].settings;
    for (const settings::CoreData* record : {&std::as_const(engine).Live(), &snapshot}) {
        EXPECT_EQ(settings::Get<field::UserAuthentication>(*record), values::UserAuthentication::kExternalServer);
        EXPECT_EQ(settings::Get<field::UserAuthenticationPublic>(*record), values::UserAuthenticationPublic::kFalse);
        EXPECT_EQ(settings::Get<field::AccountTrack>(*record), values::AccountTrack::kTrue);
        EXPECT_EQ(settings::GetText<field::RelayServerScreenId>(*record), "SCREEN-1");
    }
    ASSERT_EQ(engine.History().Snapshots().size(), 1u) << "no step of its own";
    EXPECT_GT(engine.History().Snapshots()[0].changeCount, countBefore);
    // Several fields change, but the host hears of a single sheet change for the whole answer.
    EXPECT_EQ(host.sheetChanges, sheetChangesBefore + 1);
    EXPECT_FALSE(heard->heard.empty());
    // A depth of 0 shows that the change opened for the answer was closed again.
    EXPECT_EQ(engine.ChangeDepth(), 0);
}

TEST_F(AuthCapabilityChange, AnEmptyCapabilityTurnsTheServerModesOffAndNoEngineChangesNothing) {
    kestrum::ApplyAuthCapability(ExternalServerDevice(), &engine);
    // A null engine is accepted and ignored; the check below finds the earlier answer untouched.
    kestrum::ApplyAuthCapability(ExternalServerDevice(), nullptr);
    EXPECT_EQ(settings::Get<field::UserAuthentication>(engine.Live()), values::UserAuthentication::kExternalServer);

    kestrum::ApplyAuthCapability(settings::DeviceAuthCapability(), &engine);
    EXPECT_EQ(settings::Get<field::UserAuthentication>(engine.Live()), values::UserAuthentication::kOff);
    EXPECT_EQ(settings::Get<field::UserAuthenticationPublic>(engine.Live()), values::UserAuthenticationPublic::kFalse)
        << "public access needs authentication";
    // Account tracking does not follow the other modes: an empty capability leaves it on, while
    // the screen id is cleared.
    EXPECT_EQ(settings::Get<field::AccountTrack>(engine.Live()), values::AccountTrack::kTrue) << "kept";
    EXPECT_EQ(settings::GetText<field::RelayServerScreenId>(engine.Live()), "");
}

}  // namespace
}  // namespace engine_test
