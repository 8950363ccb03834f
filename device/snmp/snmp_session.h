// One open session of the SNMP library towards one target: synchronous GET
// and GET-NEXT, and asynchronous GET-NEXT requests completed from the
// session's own event loop. Every call needs the library's lock, which the
// caller holds for the session's whole life.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "device/snmp/snmp_library.h"
#include "device/snmp/snmp_target.h"
#include "device/snmp/snmp_varbind.h"

namespace device::snmp {

enum class SnmpOutcome {
    Answered,  // an answer PDU came back (its error status aside)
    TimedOut,  // every attempt went unanswered
    Failed,    // nothing could be sent, or the answer was refused by security
};

struct SnmpAnswer {
    SnmpOutcome outcome = SnmpOutcome::Failed;
    std::vector<SnmpVarbind> varbinds;
};

class SnmpSession {
public:
    // Called once for each accepted asynchronous request, from PollEvents
    // or RunEvents; never for a request still pending when the session
    // closes.
    using Completion = std::function<void(const SnmpAnswer&)>;

    // Opens a UDP socket on the local any-address of the target's IP
    // version; for version 3 this also discovers the agent's engine, a
    // blocking exchange with the target's time-out and retries. Null when
    // the target cannot be used (bad address, a password that the security
    // level needs and the library refuses) or when that discovery got no
    // answer.
    static std::unique_ptr<SnmpSession> Open(const SnmpLibraryLock& lock, const SnmpTarget& target);
    // Closes the socket; for version 3 the library also forgets the keys it
    // derived for the user, so the next session starts from the passwords.
    ~SnmpSession();
    SnmpSession(const SnmpSession&) = delete;
    SnmpSession& operator=(const SnmpSession&) = delete;

    // Blocking requests with the target's time-out and retries.
    SnmpAnswer Get(const std::vector<std::string>& oids);
    SnmpAnswer GetNext(const std::vector<std::string>& oids);

    // Sends a GET-NEXT and returns whether the library accepted it.
    bool SubmitGetNext(const std::vector<std::string>& oids, Completion completion);
    // Handles the answers and time-outs that are due, without waiting.
    void PollEvents();
    // Waits for the next answer or time-out, at most `mostMs`, and handles it.
    void RunEvents(std::uint32_t mostMs);

    // What the session keeps of one asynchronous request.
    struct Request;

private:
    SnmpSession(void* handle, std::string forgetUser);
    SnmpAnswer Exchange(int command, const std::vector<std::string>& oids);
    void HandleEvents(int waitMs);

    void* handle_;
    std::string forgetUser_;  // the version-3 user, empty for communities
    std::list<Request> requests_;
    bool closing_ = false;
};

}  // namespace device::snmp
