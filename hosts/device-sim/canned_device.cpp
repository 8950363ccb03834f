/*
 * Registers handlers with a device simulator so that it answers as one device with a single
 * account, login sessions and an archive of forms. The handlers and the CannedDevice share one
 * state object by shared pointer, so the routes keep working after the CannedDevice is gone. A
 * login puts a key into the sessions and a logout takes it out; a delete removes a form that the
 * list and image routes then no longer know.
 */
#include "hosts/device-sim/canned_device.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "hosts/device-sim/soap_answers.h"

namespace device_sim {

// The lock guards what requests change: the forms inside `settings`, the open sessions and the key
// counter. The other settings stay as the constructor stored them and are also read without it.
struct CannedDevice::State {
    CannedDeviceSettings settings;
    mutable std::mutex lock;
    std::set<std::string> sessions;
    std::uint32_t nextKey = 1;
};

namespace {

Reply CapabilityAnswer(const CannedDeviceSettings& settings) {
    std::string content = ResultElement("Ack") + Element("AuthType", settings.authType) +
                          Element("TrackType", settings.trackType) +
                          Element("Public", settings.publicUsers ? "true" : "false");
    if (!settings.servers.empty()) {
        std::string list;
        for (std::size_t i = 0; i < settings.servers.size(); ++i) {
            // Indexes count from 1, so two servers are sent as 1 and 2.
            list += "<AuthenticationServerInfo>" + Element("Index", std::to_string(i + 1)) +
                    Element("ServerName", settings.servers[i]) + "</AuthenticationServerInfo>";
        }
        content += Element("AuthenticationServerInfoList", list);
    }
    if (settings.authType == "MiddleServer") content += Element("MiddleServerRenewalFlag", "1");
    return Reply::Http(200, SoapAnswer("GetAuthCapability", content));
}

// The screen is fixed and takes nothing from the settings or the request, which is why its route
// captures no state.
Reply RelayScreenAnswer() {
    std::string control =
        "<Control>" + Element("CustomName", "Department") + Element("Message", "Enter the department") +
        Element("Id", "dept") + Element("UsageType", "2") + Element("EditType", "2") + "<Icon><No>3</No></Icon>" +
        Element("Type", "1") +
        "<StringControl><Value>Sales</Value><DisplayType>1</DisplayType><KeyBoardType>2</KeyBoardType>"
        "<Min>1</Min><Max>32</Max></StringControl></Control>";
    std::string content =
        ResultElement("Ack") + Element("ControlList", control) + "<Screen>" + Element("Id", "screen-1") + "</Screen>";
    return Reply::Http(200, SoapAnswer("GetMiddleServerSetting", content));
}

}  // namespace

std::string SamplePageImage() {
    static constexpr unsigned char kPng[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x08, 0x02, 0x00, 0x00, 0x00, 0x3B,
        0x96, 0x39, 0x91, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x38,
        0x21, 0x27, 0x07, 0x47, 0x0C, 0x38, 0x39, 0x00, 0xF5, 0xC7, 0x0C, 0x31, 0x07, 0xEB, 0xAD,
        0x99, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is given because the image contains zero bytes, at which a string built from the
    // pointer alone would end.
    return std::string(reinterpret_cast<const char*>(kPng), sizeof kPng);
}

CannedDevice::CannedDevice(DeviceSimulator& simulator, CannedDeviceSettings settings)
    : state_(std::make_shared<State>()) {
    // The settings are in place before the first route is registered, since a simulator that
    // already runs may call a handler at once.
    state_->settings = std::move(settings);
    std::shared_ptr<State> state = state_;
    DeviceSimulator* sim = &simulator;

    simulator.Route("/Quorbel/DeviceDescription/", [state, sim](const Request&) {
        // The port is asked for at each request, because the simulator knows its numbers only
        // after it has started. The flag and the port must agree: "true" goes with the TLS port,
        // "false" with the plain one.
        bool tls = state->settings.soapOverTls;
        std::string port = std::to_string(tls ? sim->TlsPort() : sim->PlainPort());
        return Reply::Http(200, DeviceDescription(tls ? "true" : "false", port));
    });
    simulator.RouteSoap("AppReqGetAuthCapability",
                        [state](const Request&) { return CapabilityAnswer(state->settings); });
    simulator.RouteSoap("AppReqGetMiddleServerSetting", [](const Request&) { return RelayScreenAnswer(); });
    simulator.RouteSoap("AppReqLogin", [state](const Request& request) {
        std::lock_guard lock(state->lock);
        std::optional<std::string> user = ElementText(request.body, "UserName");
        std::optional<std::string> password = ElementText(request.body, "Password");
        // The name is checked before the password, so when both are wrong the fault is
        // AuthIllegalAccount.
        if (!user || *user != state->settings.userName) return Reply::Http(500, SoapFault("AuthIllegalAccount"));
        if (!password || *password != state->settings.password) {
            return Reply::Http(500, SoapFault("AuthIllegalPassword"));
        }
        // Each login gets a key of its own, KEY-1, then KEY-2, so the same user can hold several
        // sessions.
        std::string key = "KEY-" + std::to_string(state->nextKey++);
        state->sessions.insert(key);
        return Reply::Http(200, SoapAnswer("Login", ResultElement("Ack") + Element("AuthKey", key)));
    });
    simulator.RouteSoap("AppReqLogout", [state](const Request& request) {
        std::lock_guard lock(state->lock);
        std::optional<std::string> key = ElementText(request.body, "AuthKey");
        // Erasing also tells whether the key was open: the first logout gets Ack, while a repeated
        // one, or one without a key, gets Nack, both with status 200.
        bool known = key && state->sessions.erase(*key) == 1;
        return Reply::Http(200, SoapAnswer("Logout", ResultElement(known ? "Ack" : "Nack")));
    });
    simulator.Route("/cgi-bin/get_archive_jobs.cgi", [state](const Request&) {
        std::lock_guard lock(state->lock);
        std::string list;
        for (const StoredForm& form : state->settings.forms) {
            // One line for each form, five fields parted by tabs. An empty archive gives an empty
            // body, still with status 200.
            list += std::to_string(form.id) + "\t" + form.name + "\t" + std::to_string(form.pages) + "\t" +
                    form.pageSize + "\t" + form.resolution + "\r\n";
        }
        return Reply::Http(200, list, "text/plain; charset=utf-8");
    });
    simulator.Route("/cgi-bin/get_bitmap.cgi", [state](const Request& request) {
        std::lock_guard lock(state->lock);
        const auto& forms = state->settings.forms;
        // Ids are compared as text, so "017" does not find form 17. Every known form gets the same
        // image.
        bool known = std::any_of(forms.begin(), forms.end(),
                                 [&](const StoredForm& f) { return std::to_string(f.id) == request.Query("job"); });
        if (!known) return Reply::Http(404, "", "text/plain");
        return Reply::Http(200, state->settings.pageImage, "image/png");
    });
    simulator.Route("/cgi-bin/delete_archive_job.cgi", [state](const Request& request) {
        std::lock_guard lock(state->lock);
        // The password is compared in its enciphered form before a form is touched. An id that
        // matches none removes nothing and still gets 200.
        if (request.Query("pwd") != state->settings.deletePasswordHex) return Reply::Http(403, "", "text/plain");
        std::erase_if(state->settings.forms,
                      [&](const StoredForm& f) { return std::to_string(f.id) == request.Query("id"); });
        return Reply::Http(200, "", "text/plain");
    });
}

// The copy is made under the lock, so the caller can walk through it while a delete runs.
std::vector<StoredForm> CannedDevice::Forms() const {
    std::lock_guard lock(state_->lock);
    return state_->settings.forms;
}

std::size_t CannedDevice::OpenSessions() const {
    std::lock_guard lock(state_->lock);
    return state_->sessions.size();
}

}  // namespace device_sim
