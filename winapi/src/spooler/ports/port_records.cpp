/*
 * Turns port and monitor records into keys of the port and monitor stores and back again. Writes
 * go through StorePortRecord and StoreMonitorRecord on a tree that an update has loaded, while
 * reads hand each key to LoadPortRecord or LoadMonitorRecord. A port's key may be named otherwise
 * than the port, so ports are looked up by comparing the names their keys stand for, not by key
 * path. The monitor name in a record decides which further values are stored and loaded, so it has
 * to be known before them.
 */
#include "spooler/ports/port_records.h"

#include <string>

#include "spooler/store_records.h"
#include "store/name_compare.h"
#include "store/store_file.h"
#include "store/value_codec.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

constexpr char16_t kMonitorValue[] = u"Monitor";
constexpr char16_t kDescriptionValue[] = u"Description";
constexpr char16_t kPortTypeValue[] = u"PortType";
constexpr char16_t kPnpxIdValue[] = u"PnPXID";
constexpr char16_t kDriverValue[] = u"Driver";
constexpr char16_t kNameValue[] = u"Name";

// Pairs a value's name with the member that holds it. Storing and loading walk the same table, so
// a new row is enough to have a text both written and read back.
struct TextField {
    const char16_t* name;
    std::u16string StandardTcpIpPort::*member;
};

constexpr TextField kTcpIpTextFields[] = {
    {u"HostAddress", &StandardTcpIpPort::hostAddress},
    {u"IPAddress", &StandardTcpIpPort::ipAddress},
    {u"Queue", &StandardTcpIpPort::queue},
    {u"SNMPCommunity", &StandardTcpIpPort::snmpCommunity},
};

struct NumberField {
    const char16_t* name;
    DWORD StandardTcpIpPort::*member;
};

constexpr NumberField kTcpIpNumberFields[] = {
    {u"Protocol", &StandardTcpIpPort::protocol},
    {u"PortNumber", &StandardTcpIpPort::portNumber},
    {u"SNMPEnabled", &StandardTcpIpPort::snmpEnabled},
};

// A missing value reads as empty text, so a caller cannot tell it from a stored empty one.
std::u16string TextValue(const store::StoreKey& key, std::u16string_view name) {
    const store::StoreValue* value = key.FindValue(name);
    return value != nullptr ? store::TextFromValueBytes(value->data) : std::u16string();
}

// Leaves the number as it was when the value is missing or does not decode as a DWORD, so the
// caller's default survives.
void LoadNumber(const store::StoreKey& key, std::u16string_view name, DWORD& number) {
    if (const store::StoreValue* value = key.FindValue(name)) {
        number = store::DwordFromValueBytes(value->data).value_or(number);
    }
}

void StoreTcpIpConfiguration(store::StoreKey& key, const StandardTcpIpPort& tcpIp) {
    for (const TextField& field : kTcpIpTextFields) {
        key.SetValue(field.name, REG_SZ, store::TextValueBytes(tcpIp.*field.member));
    }
    for (const NumberField& field : kTcpIpNumberFields) {
        key.SetValue(field.name, REG_DWORD, store::DwordValueBytes(tcpIp.*field.member));
    }
}

void LoadTcpIpConfiguration(const store::StoreKey& key, StandardTcpIpPort& tcpIp) {
    for (const TextField& field : kTcpIpTextFields) {
        // Unlike TextValue, a missing value keeps the member's default instead of clearing it.
        if (const store::StoreValue* value = key.FindValue(field.name)) {
            tcpIp.*field.member = store::TextFromValueBytes(value->data);
        }
    }
    for (const NumberField& field : kTcpIpNumberFields) LoadNumber(key, field.name, tcpIp.*field.member);
}

// A port's key is named by the port, or, for a name with "\" (the store's
// separator), by the name with "%" written "%25" and "\" "%5C", followed by
// "#" and a number while that is taken by another port; a key named
// otherwise than its port keeps the port's name in its "Name" value.
std::u16string EscapedPortName(std::u16string_view name) {
    if (name.find(u'\\') == std::u16string_view::npos) return std::u16string(name);
    std::u16string key;
    for (const char16_t c : name) {
        if (c == u'%') key += u"%25";
        else if (c == u'\\') key += u"%5C";
        else key += c;
    }
    return key;
}

std::u16string PortNameOfKey(const store::StoreKey& key) {
    const store::StoreValue* name = key.FindValue(kNameValue);
    return name != nullptr ? store::TextFromValueBytes(name->data) : std::u16string(store::LeafName(key.path));
}

// Goes through the keys one by one, since an escaped or numbered key cannot be found from the
// port's name alone. The pointer belongs to the tree.
const store::StoreKey* FindPortKey(const store::KeyTree& tree, std::u16string_view name) {
    for (const store::StoreKey* key : tree.Subkeys(u"")) {
        if (store::SameName(PortNameOfKey(*key), name)) return key;
    }
    return nullptr;
}

// Expects that FindPortKey found no port of this name, so a key already there belongs to another
// port. With "a%5Cb" taken, the port "a\b" gets "a%5Cb#2", then "#3" and so on until a key is
// free.
std::u16string NewPortKeyName(const store::KeyTree& tree, std::u16string_view name) {
    const std::u16string escaped = EscapedPortName(name);
    std::u16string key = escaped;
    for (int number = 2; tree.FindKey(key) != nullptr; ++number) {
        const std::string digits = std::to_string(number);
        key = escaped + u"#" + std::u16string(digits.begin(), digits.end());
    }
    return key;
}

PortRecord LoadPortRecord(const store::StoreKey& key) {
    PortRecord port;
    port.name = PortNameOfKey(key);
    port.monitorName = TextValue(key, kMonitorValue);
    port.description = TextValue(key, kDescriptionValue);
    LoadNumber(key, kPortTypeValue, port.portType);
    // Both tests read port.monitorName, so it must be loaded before them. For other monitors the
    // extra members keep their defaults.
    if (IsStandardTcpIpPort(port)) LoadTcpIpConfiguration(key, port.tcpIp);
    if (IsWsdPort(port)) port.pnpxId = TextValue(key, kPnpxIdValue);
    return port;
}

MonitorRecord LoadMonitorRecord(const store::StoreKey& key) {
    return MonitorRecord{std::u16string(store::LeafName(key.path)), TextValue(key, kDriverValue)};
}

}  // namespace

// The TCP/IP configuration and the PnP-X identifier are left at their defaults.
PortRecord MonitorPortRecord(std::u16string_view name, std::u16string_view monitorName, DWORD portType) {
    PortRecord port;
    port.name = name;
    port.monitorName = monitorName;
    port.description = monitorName;
    port.portType = portType;
    return port;
}

bool IsStandardTcpIpPort(const PortRecord& port) { return store::SameName(port.monitorName, kStandardTcpIpMonitor); }
bool IsWsdPort(const PortRecord& port) { return store::SameName(port.monitorName, kWsdMonitor); }

void StorePortRecord(store::KeyTree& tree, const PortRecord& port) {
    const store::StoreKey* existing = FindPortKey(tree, port.name);
    // An existing port keeps its key, whatever that key is named. The path is copied into a string
    // of its own before CreateKey touches the tree.
    const std::u16string keyName = existing != nullptr ? existing->path : NewPortKeyName(tree, port.name);
    store::StoreKey& key = tree.CreateKey(keyName);
    // Drops what an earlier record left, such as a "PnPXID" or "Name" value that the new record
    // would not overwrite.
    key.values.clear();
    // This comparison is exact, unlike SameName, so a port stored again in another spelling still
    // reads back as it was last given.
    if (store::LeafName(key.path) != port.name) key.SetValue(kNameValue, REG_SZ, store::TextValueBytes(port.name));
    key.SetValue(kMonitorValue, REG_SZ, store::TextValueBytes(port.monitorName));
    key.SetValue(kDescriptionValue, REG_SZ, store::TextValueBytes(port.description));
    key.SetValue(kPortTypeValue, REG_DWORD, store::DwordValueBytes(port.portType));
    if (IsStandardTcpIpPort(port)) StoreTcpIpConfiguration(key, port.tcpIp);
    if (IsWsdPort(port)) key.SetValue(kPnpxIdValue, REG_SZ, store::TextValueBytes(port.pnpxId));
}

void StoreMonitorRecord(store::KeyTree& tree, const MonitorRecord& monitor) {
    store::StoreKey& key = tree.CreateKey(monitor.name);
    key.values.clear();
    key.SetValue(kDriverValue, REG_SZ, store::TextValueBytes(monitor.dllName));
}

bool IsStorablePortName(std::u16string_view name) {
    // The escaped length counts, with three characters for each "\": "\\srv\q" has 7 characters
    // but needs 13.
    return !name.empty() && EscapedPortName(name).size() <= store::kLongestKeyName;
}

DWORD AddNewPortRecord(const MachineLayout& layout, const PortRecord& port) {
    if (!IsStorablePortName(port.name)) return ERROR_INVALID_NAME;
    return store::UpdateStore(layout.PortsStore(), [&](store::KeyTree& tree) {
        // The lookup and the store work on the same tree within one update, so the answer about
        // the name still holds when the port is written.
        if (FindPortKey(tree, port.name) != nullptr) return ERROR_ALREADY_EXISTS;
        StorePortRecord(tree, port);
        return ERROR_SUCCESS;
    });
}

DWORD ReadPortRecords(const MachineLayout& layout, std::vector<PortRecord>& ports) {
    return ReadStoreRecords(layout.PortsStore(), LoadPortRecord, ports);
}

DWORD ReadMonitorRecords(const MachineLayout& layout, std::vector<MonitorRecord>& monitors) {
    return ReadStoreRecords(layout.MonitorsStore(), LoadMonitorRecord, monitors);
}

DWORD ReadPortRecord(const MachineLayout& layout, std::u16string_view portName, PortRecord& port) {
    // No port can have been added under such a name, so the store need not be read. On every
    // failure here the caller's port is left untouched.
    if (!IsStorablePortName(portName)) return ERROR_UNKNOWN_PORT;
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(layout.PortsStore(), tree)) return error;
    const store::StoreKey* key = FindPortKey(tree, portName);
    if (key == nullptr) return ERROR_UNKNOWN_PORT;
    port = LoadPortRecord(*key);
    return ERROR_SUCCESS;
}

DWORD DeletePortRecordsOfMonitor(const MachineLayout& layout, std::u16string_view monitorName) {
    return store::UpdateStore(layout.PortsStore(), [&](store::KeyTree& tree) {
        // The paths are copied first and the keys deleted afterwards, so no key pointer is used
        // once the tree has begun to change. Paths are needed because a key may not bear its
        // port's name.
        std::vector<std::u16string> names;
        for (const store::StoreKey* key : tree.Subkeys(u"")) {
            if (store::SameName(LoadPortRecord(*key).monitorName, monitorName)) names.push_back(key->path);
        }
        for (const std::u16string& name : names) tree.DeleteKey(name);
        return ERROR_SUCCESS;
    });
}

}  // namespace winapi
