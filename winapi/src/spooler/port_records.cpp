/*
 * Converts port and monitor records to and from keys of the machine's port and monitor stores. A
 * port's key always carries its monitor, description and type; the monitor's name then decides, in
 * loading as in storing, whether TCP/IP settings or a PnP-X id go with them. Reading functions
 * load a store and convert its keys, while changes are made on the tree that UpdateStore hands to
 * a callback, whose result becomes the outcome of the update.
 */
#include "spooler/port_records.h"

#include "spooler/store_records.h"
#include "store/name_compare.h"
#include "store/store_file.h"
#include "store/value_codec.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

// These names are the stored format: changing one leaves the values of existing stores unread.
constexpr char16_t kMonitorValue[] = u"Monitor";
constexpr char16_t kDescriptionValue[] = u"Description";
constexpr char16_t kPortTypeValue[] = u"PortType";
constexpr char16_t kPnpxIdValue[] = u"PnPXID";
constexpr char16_t kDriverValue[] = u"Driver";

// Ties a value's name to the member that holds it. Storing and loading walk the same table, so a
// new row takes effect in both directions.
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

// The same pairing for the members stored as REG_DWORD.
struct NumberField {
    const char16_t* name;
    DWORD StandardTcpIpPort::*member;
};

constexpr NumberField kTcpIpNumberFields[] = {
    {u"Protocol", &StandardTcpIpPort::protocol},
    {u"PortNumber", &StandardTcpIpPort::portNumber},
    {u"SNMPEnabled", &StandardTcpIpPort::snmpEnabled},
};

// A missing value reads as empty text.
std::u16string TextValue(const store::StoreKey& key, std::u16string_view name) {
    const store::StoreValue* value = key.FindValue(name);
    return value != nullptr ? store::TextFromValueBytes(value->data) : std::u16string();
}

// A missing value, or bytes that are no DWORD, leave number as it was, so the caller's default
// stands.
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
        // Unlike with TextValue, a missing value keeps the member's default instead of emptying
        // it.
        if (const store::StoreValue* value = key.FindValue(field.name)) {
            tcpIp.*field.member = store::TextFromValueBytes(value->data);
        }
    }
    for (const NumberField& field : kTcpIpNumberFields) LoadNumber(key, field.name, tcpIp.*field.member);
}

// Accepts incomplete keys: whatever is absent stays empty or at its default.
PortRecord LoadPortRecord(const store::StoreKey& key) {
    PortRecord port;
    port.name = std::u16string(store::LeafName(key.path));
    port.monitorName = TextValue(key, kMonitorValue);
    port.description = TextValue(key, kDescriptionValue);
    LoadNumber(key, kPortTypeValue, port.portType);
    // Both checks look at monitorName, so it must have been loaded by now.
    if (IsStandardTcpIpPort(port)) LoadTcpIpConfiguration(key, port.tcpIp);
    if (IsWsdPort(port)) port.pnpxId = TextValue(key, kPnpxIdValue);
    return port;
}

MonitorRecord LoadMonitorRecord(const store::StoreKey& key) {
    return MonitorRecord{std::u16string(store::LeafName(key.path)), TextValue(key, kDriverValue)};
}

}  // namespace

// The common part of a port of any monitor, with the monitor's name doubling as the description.
// Configuration such as tcpIp or pnpxId is for the caller to add.
PortRecord MonitorPortRecord(std::u16string_view name, std::u16string_view monitorName, DWORD portType) {
    PortRecord port;
    port.name = name;
    port.monitorName = monitorName;
    port.description = monitorName;
    port.portType = portType;
    return port;
}

// Names are compared by the store's own rule, not by plain equality.
bool IsStandardTcpIpPort(const PortRecord& port) { return store::SameName(port.monitorName, kStandardTcpIpMonitor); }
bool IsWsdPort(const PortRecord& port) { return store::SameName(port.monitorName, kWsdMonitor); }

// Replaces whatever the port's key held before.
void StorePortRecord(store::KeyTree& tree, const PortRecord& port) {
    store::StoreKey& key = tree.CreateKey(port.name);
    // The key may exist already. Without this, a TCP/IP port stored anew as a WSD port would keep
    // its old HostAddress and the other TCP/IP values.
    key.values.clear();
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

// The check and the addition work on the same tree within one update. StorePortRecord alone would
// overwrite an existing port.
DWORD AddNewPortRecord(const MachineLayout& layout, const PortRecord& port) {
    return store::UpdateStore(layout.PortsStore(), [&](store::KeyTree& tree) {
        if (tree.FindKey(port.name) != nullptr) return ERROR_ALREADY_EXISTS;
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

// port is assigned only on success. A name that cannot be a record's is answered like a missing
// port, without reading the store.
DWORD ReadPortRecord(const MachineLayout& layout, std::u16string_view portName, PortRecord& port) {
    if (!IsRecordName(portName)) return ERROR_UNKNOWN_PORT;
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(layout.PortsStore(), tree)) return error;
    const store::StoreKey* key = tree.FindKey(portName);
    if (key == nullptr) return ERROR_UNKNOWN_PORT;
    port = LoadPortRecord(*key);
    return ERROR_SUCCESS;
}

// Succeeds also when the monitor has no ports.
DWORD DeletePortRecordsOfMonitor(const MachineLayout& layout, std::u16string_view monitorName) {
    return store::UpdateStore(layout.PortsStore(), [&](store::KeyTree& tree) {
        // The paths are copied first and deleted afterwards, because deleting a key during the
        // walk could invalidate the key pointers still to be visited.
        std::vector<std::u16string> names;
        for (const store::StoreKey* key : tree.Subkeys(u"")) {
            if (store::SameName(LoadPortRecord(*key).monitorName, monitorName)) names.push_back(key->path);
        }
        for (const std::u16string& name : names) tree.DeleteKey(name);
        return ERROR_SUCCESS;
    });
}

}  // namespace winapi
