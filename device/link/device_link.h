// The user-interface library's handle on the device behind the printer
// queue: its address and port kind as the application derived them, the
// contact gate, and the HTTP and SOAP operations on the device.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/link/form_record.h"
#include "device/link/snmp_answers.h"
#include "device/link/snmp_request_item.h"
#include "device/link/soap_login.h"
#include "device/net/address_resolver.h"
#include "device/snmp/snmp_target.h"
#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/lists/screen_defaults.h"
#include "settings/record/text_rows.h"

class wxImage;

namespace device {

struct PaperNameEntry;
struct PaperEntry;
struct ToneCurveName;

// The device's identity object, asked to learn whether the device answers.
inline constexpr char kIdentityOid[] = "1.3.6.1.4.1.18334.1.1.1.5.6.1.0";

// The ports of the device's web server and SNMP agent.
struct DevicePorts {
    std::uint16_t http = 80;
    std::uint16_t https = 443;
    std::uint16_t snmp = 161;
};

// One synchronous SNMP GET of an integer object; false when the device did
// not answer it with an integer. Set, it stands in for the device's SNMP
// agent.
using SnmpIntegerQuery = std::function<bool(const std::string& oid, std::int32_t& value)>;

class DeviceLink {
public:
    // Device address without port: host name, IPv4 or IPv6 literal without
    // brackets; empty when there is no network device.
    std::u16string host;
    std::u16string remoteQueue;
    std::uint32_t portKind = 0;

    // PEM certificates trusted for the device's TLS besides the system's
    // (the per-user setting "TlsTrustFile"); empty for none.
    std::string tlsTrustFile;
    DevicePorts ports;
    const AddressResolver* resolver = nullptr;  // the system's when null
    SnmpIntegerQuery snmpInteger;

    // Contact gate: false without a host, and while the host's last failed
    // contact lies no more than 15 s back.
    bool MayContact() const;
    // Whether the device answers its identity object; a failure is recorded,
    // so the gate stays closed for the next 15 s.
    bool CheckReachable();
    // One SNMP GET of an integer, behind the gate; an unanswered request
    // closes the gate.
    bool GetInteger(const std::string& oid, std::int32_t& value);

    // SNMP, with the user's access settings as they stand at each call.
    // Batched GET-NEXT of the items' objects, answers appended to `results`.
    bool QueryObjects(const std::vector<SnmpRequestItem>& items, SnmpResultList& results);
    // Five quick GETs of the object, once per process, answers ignored.
    void SendWakeUpProbe(const std::string& oid);
    // The target of one operation of `batchCount` request PDUs (quick: the
    // wake-up probe); nothing when the SNMP version is neither 0 nor 1.
    std::optional<snmp::SnmpTarget> OpenSession(std::uint64_t batchCount, bool quick) const;

    // The device's tables.
    std::uint32_t QueryPunchDetails();
    bool QueryPaperNames(std::vector<PaperNameEntry>& list);
    bool QueryCustomPaperSizes(std::vector<PaperEntry>& list);
    bool QueryScreenDefaults(settings::ScreenDefaults& defaults);
    bool QueryToneCurves(std::vector<ToneCurveName>& list);

    // Once a description has sent the SOAP interface to TLS, requests that
    // carry credentials refuse plain HTTP on this link (and on every link
    // once the device answered over verified TLS: verified_tls_devices.h).
    bool TlsChosen() const noexcept { return tlsChosen_; }
    void NoteTlsChosen() noexcept { tlsChosen_ = true; }

    std::string HostUtf8() const;

    // The authentication operations over SOAP.
    bool QueryAuthCapability(settings::DeviceAuthCapability& capability, std::uint8_t& relayScreenReload);
    bool QueryRelayServerScreen(std::uint8_t languageIndex, settings::DeviceAuthCapability& capability);
    bool VerifyLogin(const SoapLoginArguments& login, settings::text::TextRow& messageRow);

    // The stored-forms archive.
    bool QueryArchiveJobs(std::vector<FormRecord>* list);
    bool GetArchivePageBitmap(std::uint32_t jobId, std::uint32_t pageNumber, bool small, wxImage* image);
    void DeleteArchiveJob(std::uint32_t jobId, const std::u16string& encipheredPassword);
    bool FetchArchiveListText(std::u16string& text);
    bool FetchImage(wxImage* image, const std::string& path);
    bool FetchAndDiscard(const std::string& path, bool carriesCredentials);

private:
    bool SnmpGetInteger(const std::string& oid, std::int32_t& value);

    bool tlsChosen_ = false;
};

}  // namespace device
