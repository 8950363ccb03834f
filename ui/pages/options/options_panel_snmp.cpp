// The SNMP tab of the Options page: how the library reaches the device.
#include <cstring>
#include <string>

#include "settings/record/text_rows.h"
#include "ui/controls/model/validator_kinds.h"
#include "ui/pages/options/options_member_bindings.h"
#include "ui/pages/options/options_panel.h"
#include "ui/pages/options/options_tables.h"

namespace kestrum {

namespace text = settings::text;

namespace {

// Connects the controls of the SNMP tab to the device's SNMP access settings. SnmpText and
// SnmpByte wrap one member as an address, a reader and a writer: reads look straight into the
// struct that device.Snmp() refers to, while writes go through a setter of DeviceAccessApp.
// CreateSnmpControls looks up each control by its made-up name and class and binds it if found,
// then BindPasswordStateRules ties the two SNMPv3 password fields to the security level. The
// wrappers keep raw pointers and a reference, so the device and its SNMP struct must outlive the
// bound controls.
template <std::size_t N>
MemberText SnmpText(DeviceAccessApp& device, const char (SnmpAccess::*member)[N],
                    void (DeviceAccessApp::*set)(const char*)) {
    const char* bytes = device.Snmp().*member;
    return {bytes, N, [bytes] { return std::string(bytes, strnlen(bytes, N)); },
            [&device, set](const char* text) { (device.*set)(text); }};
}

// The byte's address is handed out along with the accessors and serves as the field's identity:
// BindPasswordStateRules names the security level by the same address.
MemberByte SnmpByte(DeviceAccessApp& device, const std::uint8_t SnmpAccess::*member,
                    void (DeviceAccessApp::*set)(std::uint8_t)) {
    const std::uint8_t* byte = &(device.Snmp().*member);
    return {byte, [byte] { return *byte; }, [&device, set](std::uint8_t value) { (device.*set)(value); }};
}

struct SnmpTextControl {
    const char* optionName;
    std::int64_t labelRow;
    TextLimits limits;
};

// The second label row belongs to the repeated entry of the password.
struct SnmpPasswordControl {
    const char* optionName;
    std::int64_t labelRow;
    std::int64_t reentryRow;
    TextLimits limits;
};

}  // namespace

void OptionsPanel::CreateSnmpControls(PageApp& app) {
    DeviceAccessApp& device = app.device;
    // A control missing from the panel is skipped, so a layout without it still opens and the
    // remaining controls are bound.
    const auto bindText = [&](const SnmpTextControl& control, const MemberText& member) {
        if (auto* entry = FindByNameAndClass<PdCcTextCtrl>(this, MakeControlName(control.optionName, "TXT"))) {
            BindMemberText(*entry, app, FindLabel(control.optionName), control.labelRow, control.limits, member);
        }
    };
    const auto bindPassword = [&](const SnmpPasswordControl& control, const MemberText& member) {
        if (auto* entry = FindByNameAndClass<PdCcPasswordCtrl>(this, MakeControlName(control.optionName, "PW"))) {
            BindMemberPassword(*entry, app, FindLabel(control.optionName), control.labelRow, control.reentryRow,
                               control.limits, member);
        }
    };
    // The limits start at 0 here, so an empty context name is within range; the user name below
    // starts at 1.
    bindText({"SNMPV3CONTEXTNAME", text::L10N_LBL_SNMPV3CONTEXTNAME, {0, 63, kSnmpTextKind}},
             SnmpText(device, &SnmpAccess::contextName, &DeviceAccessApp::SetSnmpContextName));
    bindText({"SNMPV3READUSERNAME", text::L10N_LBL_SNMPV3READUSERNAME, {1, 32, kSnmpTextKind}},
             SnmpText(device, &SnmpAccess::userName, &DeviceAccessApp::SetSnmpReadUserName));
    bindPassword({"SNMPV12READCOMMUNITYNAME",
                  text::L10N_LBL_SNMPV12READCOMMUNITYNAME,
                  text::L10N_LBL_SNMPV12READCOMMUNITYNAMEAGAIN,
                  {1, 15, kSnmpTextKind}},
                 SnmpText(device, &SnmpAccess::community, &DeviceAccessApp::SetSnmpCommunity));
    // Both SNMPv3 passwords share the range 8 to 32, unlike the community name with 1 to 15.
    bindPassword({"SNMPV3READUSERAUTHPW",
                  text::L10N_LBL_SNMPV3READUSERAUTHPW,
                  text::L10N_LBL_SNMPV3READUSERAUTHPWAGAIN,
                  {8, 32, kSnmpTextKind}},
                 SnmpText(device, &SnmpAccess::authPassword, &DeviceAccessApp::SetSnmpAuthPw));
    bindPassword({"SNMPV3READUSERPRIVPW",
                  text::L10N_LBL_SNMPV3READUSERPRIVPW,
                  text::L10N_LBL_SNMPV3READUSERPRIVPWAGAIN,
                  {8, 32, kSnmpTextKind}},
                 SnmpText(device, &SnmpAccess::privPassword, &DeviceAccessApp::SetSnmpPrivPw));
    // The value table supplies both the entries and, through labelTextId, the label's text row.
    if (auto* choice = FindByNameAndClass<PdCcChoice>(this, MakeControlName("SNMPV3SECURITYLEVEL", "CH"))) {
        BindMemberChoice(*choice, app, kSnmpSecurityLevelValues, FindLabel("SNMPV3SECURITYLEVEL"),
                         kSnmpSecurityLevelValues.labelTextId,
                         SnmpByte(device, &SnmpAccess::securityLevel, &DeviceAccessApp::SetSnmpSecurityLevel));
    }
    if (auto* panel = FindByNameAndClass<PdCcRadioPanel>(this, MakeControlName("SNMPVERSION", "PNL"))) {
        BindMemberRadioPanel(*panel, app, kSnmpVersionValues, FindLabel("SNMPVERSION"), kSnmpVersionValues.labelTextId,
                             SnmpByte(device, &SnmpAccess::version, &DeviceAccessApp::SetSnmpVersion));
    }
    BindPasswordStateRules(app);
}

void OptionsPanel::BindPasswordStateRules(PageApp& app) {
    // This must be the address that SnmpByte gives for the choice; the address of a copy of the
    // level would name a different field.
    const void* level = &app.device.Snmp().securityLevel;
    BindFieldStateRule(level, FindWindow(MakeControlName("SNMPV3READUSERAUTHPW", "PW")),
                       std::make_shared<SnmpAuthPwStateRule>());
    BindFieldStateRule(level, FindWindow(MakeControlName("SNMPV3READUSERPRIVPW", "PW")),
                       std::make_shared<SnmpPrivPwStateRule>());
}

// FindWindow yields null when the panel has no such field; the rule is then simply released.
// Otherwise the window follows a list of just this one field.
void OptionsPanel::BindFieldStateRule(const void* field, wxWindow* window, SharedPtr<StateRule> rule) {
    if (window != nullptr) BindStateRule(FieldList{field}, window, std::move(rule));
}

}  // namespace kestrum
