// The SNMP operations of the device link: every operation reads the
// user's access settings, opens its own session and closes it before it
// returns, inside a contact guard that records whether the device answered.
#include <algorithm>
#include <memory>

#include "device/link/device_clock.h"
#include "device/link/device_contact_guard.h"
#include "device/link/device_link.h"
#include "device/link/snmp_access_settings.h"
#include "device/link/snmp_batches.h"
#include "device/link/snmp_session_timing.h"
#include "device/link/wake_up_probe_time.h"
#include "device/snmp/snmp_library.h"
#include "device/snmp/snmp_session.h"
#include "settings/util/stopwatch.h"

namespace device {
namespace {

using snmp::SnmpAnswer;
using snmp::SnmpLibraryLock;
using snmp::SnmpOutcome;
using snmp::SnmpSession;

constexpr int kWakeUpGets = 5;
constexpr std::uint64_t kWaitPerBatchMs = 2000;
constexpr std::uint64_t kShortestWaitMs = 500;
constexpr std::uint64_t kLongestWaitMs = 60000;
constexpr std::uint64_t kEventSliceMs = 500;

// Whole seconds, the fraction dropped: 1999 ms gives 1. The probe's claim and the session timing
// both take this unit.
std::int64_t NowSeconds() { return DeviceWallClockMs() / 1000; }

// "host:port", or "[host]:port" for an IPv6 literal.
std::string TargetAddressText(const std::string& host, std::uint16_t port) {
    const std::string portText = ":" + std::to_string(port);
    // The host carries no port, so a colon in it marks an IPv6 literal. With port 161, "fe80::1"
    // becomes "[fe80::1]:161"; unbracketed, the port would read as part of the address.
    return host.find(':') == std::string::npos ? host + portText : "[" + host + "]" + portText;
}

snmp::SnmpSecurityLevel SecurityLevelOf(std::uint8_t level) {
    switch (level) {
    case kSnmpLevelAuth: return snmp::SnmpSecurityLevel::AuthNoPriv;
    case kSnmpLevelAuthPriv: return snmp::SnmpSecurityLevel::AuthPriv;
    // Level 0 and unknown stored values such as 7 end here, without authentication.
    default: return snmp::SnmpSecurityLevel::NoAuthNoPriv;
    }
}

std::vector<std::string> StartOids(const SnmpBatch& batch) {
    std::vector<std::string> oids;
    oids.reserve(batch.size());
    for (const SnmpBatchPair& pair : batch) oids.push_back(pair.startOid);
    return oids;
}

bool QueryOneBatch(SnmpSession& session, const SnmpBatch& batch, SnmpResultList& results) {
    const SnmpAnswer answer = session.GetNext(StartOids(batch));
    // True as soon as the answer holds a binding, even when none of them is wanted; an empty
    // answer gives false.
    return CollectAnswers(answer.varbinds, batch, results);
}

// All batches in flight at once; the wait for them is bounded by 2 s per
// pending batch (0.5 to 60 s). Reports success even when nothing came back:
// the callers look at the results.
bool QueryBatchesAtOnce(SnmpSession& session, const std::vector<SnmpBatch>& batches, SnmpResultList& results) {
    // Requests accepted but not yet finished: raised after an accepted submission, lowered by its
    // callback, also on a timeout. The wait below ends when it reaches 0.
    std::uint64_t pending = 0;
    bool result = false;
    for (const SnmpBatch& batch : batches) {
        const bool accepted =
            session.SubmitGetNext(StartOids(batch), [&pending, &results, &batch](const SnmpAnswer& answer) {
                --pending;
                if (answer.outcome != SnmpOutcome::TimedOut) CollectAnswers(answer.varbinds, batch, results);
            });
        if (accepted) {
            ++pending;
            result = true;
        }
        session.PollEvents();
    }
    // Three pending batches give 6000 ms and forty are cut from 80000 to 60000. Batches already
    // answered during submission no longer count.
    const std::uint64_t budget = std::clamp(pending * kWaitPerBatchMs, kShortestWaitMs, kLongestWaitMs);
    settings::Stopwatch stopwatch;
    stopwatch.Start();
    for (std::uint64_t elapsed = 0; pending != 0 && elapsed < budget; elapsed = stopwatch.ElapsedMilliseconds()) {
        // Waits in slices of at most 500 ms so that the pending count and the budget are looked at
        // again in between. With 6000 ms allowed and 5800 gone, the last slice is 200 ms; the loop
        // condition keeps this subtraction from wrapping.
        session.RunEvents(static_cast<std::uint32_t>(std::min(kEventSliceMs, budget - elapsed)));
    }
    return result || pending == 0;
}

}  // namespace

std::optional<snmp::SnmpTarget> DeviceLink::OpenSession(std::uint64_t batchCount, bool quick) const {
    const SnmpAccessSettings access = ReadSnmpAccessSettings();
    snmp::SnmpTarget target;
    target.address = TargetAddressText(HostUtf8(), ports.snmp);
    if (access.snmpVersion == kSnmpVersionCommunity) {
        target.access = snmp::SnmpCommunityAccess{access.snmpCommunity, snmp::SnmpCommunityVersion::V1};
    } else if (access.snmpVersion == kSnmpVersionUser) {
        target.access = snmp::SnmpUserAccess{access.snmpUserName, access.snmpAuthPw, access.snmpPrivPw,
                                             SecurityLevelOf(access.snmpSecurityLevel), access.snmpContextName};
    } else {
        // An unknown version yields no target, and the callers give up before they open a session.
        return std::nullopt;
    }
    // The timeout and retries depend on the number of batches, on whether this is the probe, and
    // on the wake-up time compared with now.
    const SnmpSessionTiming timing = ChooseSessionTiming(batchCount, quick, WakeUpTime(), NowSeconds());
    target.timeoutHundredths = timing.timeoutHundredths;
    target.retries = timing.retries;
    return target;
}

// Does not look at the gate itself; GetInteger has done so before calling. The value is written
// only on success.
bool DeviceLink::SnmpGetInteger(const std::string& oid, std::int32_t& value) {
    DeviceContactGuard guard(*this);
    const std::optional<snmp::SnmpTarget> target = OpenSession(1, false);
    if (!target) return false;
    // Declared before the session, so the session is destroyed first and closes while the library
    // lock is still held. The guard, declared earlier still, ends last. The other operations keep
    // the same order.
    const SnmpLibraryLock lock;
    const std::unique_ptr<SnmpSession> session = SnmpSession::Open(lock, *target);
    if (session == nullptr) return false;
    const SnmpAnswer answer = session->Get({oid});
    // Any outcome but a timeout counts as contact, so a device that answers with an error or
    // another type leaves the gate open although this call returns false.
    guard.ok = answer.outcome != SnmpOutcome::TimedOut;
    // The emptiness test must come before the calls to front().
    if (!guard.ok || answer.varbinds.empty() || answer.varbinds.front().syntax != snmp::SnmpSyntax::Integer) {
        return false;
    }
    value = answer.varbinds.front().integer;
    return true;
}

bool DeviceLink::QueryObjects(const std::vector<SnmpRequestItem>& items, SnmpResultList& results) {
    if (!MayContact()) return false;
    const std::vector<SnmpBatch> batches = BuildBatches(items);
    // With nothing to ask, an empty request succeeds, while one whose items were all skipped
    // fails. This comes before the guard, so neither case counts as a contact.
    if (batches.empty()) return items.empty();
    DeviceContactGuard guard(*this);
    const std::optional<snmp::SnmpTarget> target = OpenSession(batches.size(), false);
    if (!target) return false;
    const SnmpLibraryLock lock;
    const std::unique_ptr<SnmpSession> session = SnmpSession::Open(lock, *target);
    if (session == nullptr) return false;
    // A lone batch fails when its answer is empty. Several batches report success regardless, so
    // there the caller must look for its objects in the results.
    guard.ok = batches.size() == 1 ? QueryOneBatch(*session, batches.front(), results)
                                   : QueryBatchesAtOnce(*session, batches, results);
    return guard.ok;
}

void DeviceLink::SendWakeUpProbe(const std::string& oid) {
    // The host is tested first, so a link without one does not use up the process's single claim.
    if (host.empty() || !ClaimWakeUpTime(NowSeconds())) return;
    DeviceContactGuard guard(*this);
    // Set before anything is sent, so an unanswered probe or an early return is not reported as a
    // failed contact.
    guard.ok = true;
    const std::optional<snmp::SnmpTarget> target = OpenSession(1, true);
    if (!target) return;
    const SnmpLibraryLock lock;
    const std::unique_ptr<SnmpSession> session = SnmpSession::Open(lock, *target);
    if (session == nullptr) return;
    for (int attempt = 0; attempt < kWakeUpGets; ++attempt) session->Get({oid});
}

}  // namespace device
