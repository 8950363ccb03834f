/*
 * Exercises SnmpSession without the link layer above it: blocking Get and GetNext, submitted
 * requests with callbacks, and targets that cannot be opened. Each test takes the SnmpLibraryLock
 * before it opens a session, because Open needs it as an argument; declared earlier, it also
 * outlives the session. The access is given in the target itself, so no stored settings are
 * involved.
 */
#include "device/snmp/snmp_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/snmp/snmp_library.h"
#include "tests/device/snmp/snmp_device.h"

namespace {

using device::snmp::SnmpAnswer;
using device::snmp::SnmpCommunityAccess;
using device::snmp::SnmpCommunityVersion;
using device::snmp::SnmpLibraryLock;
using device::snmp::SnmpOutcome;
using device::snmp::SnmpSession;
using device::snmp::SnmpSyntax;
using device::snmp::SnmpTarget;

constexpr char kIdentity[] = "1.3.6.1.4.1.18334.1.1.1.5.6.1.0";
constexpr char kLastObject[] = "1.3.6.1.4.1.18334.1.1.1.5.6.9.0";

// The time-out of 50 hundredths is half a second, which keeps an unanswered request short.
SnmpTarget CommunityTarget(std::uint16_t port, SnmpCommunityVersion version) {
    SnmpTarget target;
    target.address = "127.0.0.1:" + std::to_string(port);
    target.access = SnmpCommunityAccess{"public", version};
    target.timeoutHundredths = 50;
    return target;
}

// Each fixture line holds an object name, a type and a value. With just these two objects the
// successor of each name is known exactly.
device_sim::SnmpAgentOptions TwoObjectDevice() {
    return device_test::AgentOptions(std::string(kIdentity) + " integer 7\n" + kLastObject + " string last\n");
}

TEST(SnmpSession, ReportsValuesAndMissingObjectsAsEachVersionDoes) {
    device_test::SnmpDevice device(TwoObjectDevice());
    ASSERT_TRUE(device.Started());
    const SnmpLibraryLock lock;
    for (const SnmpCommunityVersion version : {SnmpCommunityVersion::V1, SnmpCommunityVersion::V2c}) {
        const auto session = SnmpSession::Open(lock, CommunityTarget(device.Agent().Port(), version));
        ASSERT_NE(session, nullptr);
        const bool v1 = version == SnmpCommunityVersion::V1;

        // The second name ends in 8.0, between the two fixture objects, so it does not exist.
        SnmpAnswer answer = session->Get({kIdentity, "1.3.6.1.4.1.18334.1.1.1.5.6.8.0"});
        ASSERT_EQ(answer.outcome, SnmpOutcome::Answered);
        ASSERT_EQ(answer.varbinds.size(), 2u);
        if (v1) {
            // Version 1 fails the whole request and sends the names back.
            EXPECT_EQ(answer.varbinds[0].syntax, SnmpSyntax::Null);
        } else {
            // Version 2c answers for each object on its own: the first keeps its value 7 and only
            // the second is marked as missing.
            EXPECT_EQ(answer.varbinds[0].syntax, SnmpSyntax::Integer);
            EXPECT_EQ(answer.varbinds[0].integer, 7);
            EXPECT_EQ(answer.varbinds[1].syntax, SnmpSyntax::NoSuchInstance);
        }

        // The first name is a prefix of kIdentity, so its successor is kIdentity itself. The
        // second is kIdentity, and the next object after it is kLastObject.
        answer = session->GetNext({"1.3.6.1.4.1.18334.1.1.1.5.6.1", kIdentity});
        ASSERT_EQ(answer.outcome, SnmpOutcome::Answered);
        ASSERT_EQ(answer.varbinds.size(), 2u);
        EXPECT_EQ(answer.varbinds[0].oid, kIdentity);
        EXPECT_EQ(answer.varbinds[1].oid, kLastObject);
        EXPECT_EQ(std::string(answer.varbinds[1].octets.begin(), answer.varbinds[1].octets.end()), "last");
    }
}

TEST(SnmpSession, CompletesEachAcceptedRequestOnce) {
    device_test::SnmpDevice device;
    ASSERT_TRUE(device.Started());
    const SnmpLibraryLock lock;
    const auto session = SnmpSession::Open(lock, CommunityTarget(device.Agent().Port(), SnmpCommunityVersion::V1));
    ASSERT_NE(session, nullptr);
    std::vector<std::string> completed;
    for (const char* oid : {"1.3.6.1.4.1.18334.1.1.1.5.6.1", "1.3.6.1.4.1.18334.1.1.1.5.6.4.1.3.1"}) {
        // A time-out is recorded as text instead of an object name, so it shows up in the final
        // comparison. The callback runs from RunEvents on this thread and needs no locking.
        ASSERT_TRUE(session->SubmitGetNext({oid}, [&completed](const SnmpAnswer& answer) {
            completed.push_back(answer.outcome == SnmpOutcome::Answered ? answer.varbinds.at(0).oid : "timed out");
        }));
    }
    for (int round = 0; round < 20 && completed.size() < 2; ++round) session->RunEvents(100);
    // One more round after both requests are done gives a repeated callback the chance to appear
    // as a third entry.
    session->RunEvents(100);
    EXPECT_EQ(completed, (std::vector<std::string>{kIdentity, "1.3.6.1.4.1.18334.1.1.1.5.6.4.1.3.2"}));
}

TEST(SnmpSession, OpensNoSessionForAnUnusableTarget) {
    // No SnmpDevice is built here, so the test brings its own machine root.
    testing_support::TemporaryMachineRoot root;
    const SnmpLibraryLock lock;
    SnmpTarget target = CommunityTarget(161, SnmpCommunityVersion::V1);
    target.address = "no host at all:161";
    EXPECT_EQ(SnmpSession::Open(lock, target), nullptr);

    // The address is made usable again, so the five-character password is the only reason left for
    // Open to return null.
    target.address = "127.0.0.1:161";
    target.access =
        device::snmp::SnmpUserAccess{"someone", "short", "", device::snmp::SnmpSecurityLevel::AuthNoPriv, ""};
    EXPECT_EQ(SnmpSession::Open(lock, target), nullptr) << "a password below eight characters gives no key";
}

}  // namespace
