/*
 * Runs requests over one library session handle, either blocking or through callbacks. Open fills
 * a temporary session structure from the target, lets the library open it, and keeps the handle
 * and, for version 3, the user name to forget. Blocking requests pass through Exchange.
 * SubmitGetNext leaves a context in `requests_`, which OnRequestEvent gets back when HandleEvents
 * reads the socket or runs the time-outs. The destructor raises `closing_` before it closes the
 * handle, which silences the callbacks still pending.
 */
#include "device/snmp/snmp_session.h"

#include <poll.h>

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/large_fd_set.h>
// clang-format on
#include <openssl/crypto.h>

#include <algorithm>
#include <cstdlib>

#include "device/snmp/snmp_pdu.h"
#include "device/snmp/snmp_usm_users.h"

namespace device::snmp {

// The callback's context for one request. `closing` points at the session's own flag, which stays
// in place because a session can be neither copied nor moved.
struct SnmpSession::Request {
    Completion completion;
    const bool* closing;
    bool finished = false;
};

namespace {

constexpr long kMicrosecondsPerHundredth = 10000;

// Fills the session's user-based security part; false when a password the
// level needs gives no key.
bool SetUserAccess(netsnmp_session& session, const SnmpUserAccess& user) {
    session.version = SNMP_VERSION_3;
    // The structure only borrows these strings, so the target must outlive the snmp_sess_open call
    // that makes the library's own copy.
    session.securityName = const_cast<char*>(user.userName.c_str());
    session.securityNameLen = user.userName.size();
    session.securityModel = USM_SEC_MODEL_NUMBER;
    session.contextName = const_cast<char*>(user.contextName.c_str());
    session.contextNameLen = user.contextName.size();
    switch (user.securityLevel) {
    case SnmpSecurityLevel::NoAuthNoPriv: session.securityLevel = SNMP_SEC_LEVEL_NOAUTH; return true;
    case SnmpSecurityLevel::AuthNoPriv: session.securityLevel = SNMP_SEC_LEVEL_AUTHNOPRIV; break;
    case SnmpSecurityLevel::AuthPriv: session.securityLevel = SNMP_SEC_LEVEL_AUTHPRIV; break;
    }
    session.securityAuthProto = usmHMACMD5AuthProtocol;
    session.securityAuthProtoLen = OID_LENGTH(usmHMACMD5AuthProtocol);
    // generate_Ku takes the buffer's capacity in this length and writes the key's real length
    // back, so it must be set before the call.
    session.securityAuthKeyLen = USM_AUTH_KU_LEN;
    if (generate_Ku(session.securityAuthProto, static_cast<u_int>(session.securityAuthProtoLen),
                    reinterpret_cast<const u_char*>(user.authPassword.data()), user.authPassword.size(),
                    session.securityAuthKey, &session.securityAuthKeyLen) != SNMPERR_SUCCESS) {
        return false;
    }
    if (user.securityLevel != SnmpSecurityLevel::AuthPriv) return true;
    session.securityPrivProto = usmDESPrivProtocol;
    session.securityPrivProtoLen = OID_LENGTH(usmDESPrivProtocol);
    session.securityPrivKeyLen = USM_PRIV_KU_LEN;
    // The privacy key is derived with the authentication protocol's hash too; DES only uses the
    // result.
    return generate_Ku(session.securityAuthProto, static_cast<u_int>(session.securityAuthProtoLen),
                       reinterpret_cast<const u_char*>(user.privPassword.data()), user.privPassword.size(),
                       session.securityPrivKey, &session.securityPrivKeyLen) == SNMPERR_SUCCESS;
}

void SetCommunityAccess(netsnmp_session& session, const SnmpCommunityAccess& access) {
    session.version = access.version == SnmpCommunityVersion::V2c ? SNMP_VERSION_2c : SNMP_VERSION_1;
    session.community = reinterpret_cast<u_char*>(const_cast<char*>(access.community.c_str()));
    session.community_len = access.community.size();
}

// A time-out can arrive as its own status or as a general error whose detail is in the session's
// error code, so both are checked. The message is allocated for the caller and has to be freed
// here.
bool IsTimeout(int status, void* handle) {
    if (status == STAT_TIMEOUT) return true;
    if (status != STAT_ERROR) return false;
    int libraryError = 0;
    int systemError = 0;
    char* message = nullptr;
    snmp_sess_error(handle, &libraryError, &systemError, &message);
    std::free(message);
    return libraryError == SNMPERR_TIMEOUT;
}

SnmpAnswer AnswerOf(int operation, const netsnmp_pdu* pdu) {
    SnmpAnswer answer;
    switch (operation) {
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        answer.outcome = SnmpOutcome::Answered;
        answer.varbinds = CopyVarbinds(pdu);
        break;
    case NETSNMP_CALLBACK_OP_TIMED_OUT: answer.outcome = SnmpOutcome::TimedOut; break;
    // Other operations, a failed send among them, count as Failed and carry no bindings.
    default: answer.outcome = SnmpOutcome::Failed; break;
    }
    return answer;
}

// A re-send is no completion; nothing after the first completion counts,
// nor anything the library reports while the session closes. No exception
// goes back into the library: an answer that cannot be copied is lost.
int OnRequestEvent(int operation, netsnmp_session*, int, netsnmp_pdu* pdu, void* magic) {
    auto* request = static_cast<SnmpSession::Request*>(magic);
    if (operation == NETSNMP_CALLBACK_OP_RESEND || operation == NETSNMP_CALLBACK_OP_CONNECT) return 1;
    if (request == nullptr || request->finished || *request->closing) return 1;
    // Set before the completion runs, so a second event for this request is ignored even if it
    // comes from inside the completion or after it has thrown.
    request->finished = true;
    try {
        request->completion(AnswerOf(operation, pdu));
    } catch (...) {
    }
    return 1;
}

}  // namespace

std::unique_ptr<SnmpSession> SnmpSession::Open(const SnmpLibraryLock&, const SnmpTarget& target) {
    netsnmp_session session;
    snmp_sess_init(&session);
    std::string peer = (TargetIsIpv6(target) ? "udp6:" : "udp:") + target.address;
    // The library opens its socket on the any-address of the peer's IP
    // version itself.
    session.peername = peer.data();
    // The library counts in microseconds: the default of 100 hundredths becomes 100 * 10000 =
    // 1000000, one second per attempt.
    session.timeout = static_cast<long>(target.timeoutHundredths) * kMicrosecondsPerHundredth;
    session.retries = static_cast<int>(target.retries);
    std::string forgetUser;
    bool usable = true;
    if (const auto* user = std::get_if<SnmpUserAccess>(&target.access)) {
        usable = SetUserAccess(session, *user);
        // Remembered even when the keys could not be derived, so the failure path below clears the
        // user as well.
        forgetUser = user->userName;
    } else {
        SetCommunityAccess(session, std::get<SnmpCommunityAccess>(target.access));
    }
    void* handle = usable ? snmp_sess_open(&session) : nullptr;
    // The derived keys lie in this stack structure; they are wiped once the open attempt is over,
    // whether it succeeded or not.
    OPENSSL_cleanse(session.securityAuthKey, sizeof session.securityAuthKey);
    OPENSSL_cleanse(session.securityPrivKey, sizeof session.securityPrivKey);
    if (handle == nullptr) {
        // A failed open may already have entered the user in the library's list, and no destructor
        // will run to remove it.
        if (!forgetUser.empty()) ForgetUsmUser(forgetUser);
        return nullptr;
    }
    return std::unique_ptr<SnmpSession>(new SnmpSession(handle, std::move(forgetUser)));
}

SnmpSession::SnmpSession(void* handle, std::string forgetUser) : handle_(handle), forgetUser_(std::move(forgetUser)) {}

SnmpSession::~SnmpSession() {
    // Must come before the close: the library may report pending requests while closing, and
    // OnRequestEvent then returns without calling their completions. The contexts in `requests_`
    // are still alive at that point, since members are destroyed after this body.
    closing_ = true;
    snmp_sess_close(handle_);
    if (!forgetUser_.empty()) ForgetUsmUser(forgetUser_);
}

SnmpAnswer SnmpSession::Exchange(int command, const std::vector<std::string>& oids) {
    netsnmp_pdu* request = BuildRequestPdu(command, oids);
    // A default answer has the outcome Failed and no bindings.
    if (request == nullptr) return {};
    netsnmp_pdu* response = nullptr;
    // The library takes over the request PDU whatever the status; only the response is left for
    // this method to free.
    const int status = snmp_sess_synch_response(handle_, request, &response);
    SnmpAnswer answer;
    if (status == STAT_SUCCESS) {
        answer.outcome = SnmpOutcome::Answered;
        answer.varbinds = CopyVarbinds(response);
    } else {
        answer.outcome = IsTimeout(status, handle_) ? SnmpOutcome::TimedOut : SnmpOutcome::Failed;
    }
    if (response != nullptr) snmp_free_pdu(response);
    return answer;
}

SnmpAnswer SnmpSession::Get(const std::vector<std::string>& oids) { return Exchange(SNMP_MSG_GET, oids); }

SnmpAnswer SnmpSession::GetNext(const std::vector<std::string>& oids) { return Exchange(SNMP_MSG_GETNEXT, oids); }

bool SnmpSession::SubmitGetNext(const std::vector<std::string>& oids, Completion completion) {
    netsnmp_pdu* request = BuildRequestPdu(SNMP_MSG_GETNEXT, oids);
    if (request == nullptr) return false;
    // The library holds this context's address until the request ends. A list keeps its elements
    // in place while others are added, which a vector would not.
    Request& context = requests_.emplace_back(Request{std::move(completion), &closing_});
    if (snmp_sess_async_send(handle_, request, OnRequestEvent, &context) == 0) {
        // A refused PDU still belongs to the caller, and the context just added has no event to
        // wait for, so both are dropped here.
        snmp_free_pdu(request);
        requests_.pop_back();
        return false;
    }
    return true;
}

void SnmpSession::HandleEvents(int waitMs) {
    netsnmp_large_fd_set readable;
    netsnmp_large_fd_set_init(&readable, FD_SETSIZE);
    int fdCount = 0;
    int block = 1;
    timeval due{};
    snmp_sess_select_info2_flags(handle_, &fdCount, &readable, &due, &block, NETSNMP_SELECT_NOALARMS);
    // `block` is cleared when the library has a time-out pending, and `due` then holds the time
    // left; otherwise the caller's wait stands alone.
    if (block == 0) {
        // Rounded up so that poll does not wake just before the time-out is due: 1 s and 500 µs
        // give 1000 + 1499 / 1000 = 1001 ms.
        const long dueMs = due.tv_sec * 1000 + (due.tv_usec + 999) / 1000;
        waitMs = static_cast<int>(std::min<long>(waitMs, dueMs));
    }
    netsnmp_transport* transport = snmp_sess_transport(handle_);
    pollfd socket{transport != nullptr ? transport->sock : -1, POLLIN, 0};
    const int ready = socket.fd >= 0 ? ::poll(&socket, 1, std::max(waitMs, 0)) : 0;
    if (ready > 0) {
        netsnmp_large_fd_set arrived;
        netsnmp_large_fd_set_init(&arrived, FD_SETSIZE);
        NETSNMP_LARGE_FD_SET(socket.fd, &arrived);
        snmp_sess_read2(handle_, &arrived);
        netsnmp_large_fd_set_cleanup(&arrived);
    }
    // Runs after the read, so an answer that has already arrived is taken before its request can
    // be re-sent or timed out.
    snmp_sess_timeout(handle_);
    netsnmp_large_fd_set_cleanup(&readable);
}

void SnmpSession::PollEvents() { HandleEvents(0); }

void SnmpSession::RunEvents(std::uint32_t mostMs) {
    // The cap keeps the value within int and bounds one call: a request for 90000 ms waits at most
    // 60000.
    HandleEvents(static_cast<int>(std::min<std::uint32_t>(mostMs, 60000)));
}

}  // namespace device::snmp
