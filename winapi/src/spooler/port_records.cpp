#include "spooler/port_records.h"

#include "store/value_codec.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

struct TextField {
    const char16_t* name;
    std::u16string StandardTcpIpPort::*member;
};

constexpr TextField kTextFields[] = {
    {u"HostAddress", &StandardTcpIpPort::hostAddress},
    {u"IPAddress", &StandardTcpIpPort::ipAddress},
    {u"Queue", &StandardTcpIpPort::queue},
    {u"SNMPCommunity", &StandardTcpIpPort::snmpCommunity},
};

struct NumberField {
    const char16_t* name;
    DWORD StandardTcpIpPort::*member;
};

constexpr NumberField kNumberFields[] = {
    {u"Protocol", &StandardTcpIpPort::protocol},
    {u"PortNumber", &StandardTcpIpPort::portNumber},
    {u"SNMPEnabled", &StandardTcpIpPort::snmpEnabled},
};

constexpr char16_t kMonitorName[] = u"Monitor";
constexpr char16_t kPnpxIdName[] = u"PnPXID";

}  // namespace

void StorePortRecord(store::KeyTree& tree, const PortRecord& port) {
    store::StoreKey& key = tree.CreateKey(port.name);
    key.values.clear();
    key.SetValue(kMonitorName, REG_DWORD, store::DwordValueBytes(static_cast<DWORD>(port.monitor)));
    if (port.monitor == PortMonitor::Wsd) {
        key.SetValue(kPnpxIdName, REG_SZ, store::TextValueBytes(port.pnpxId));
        return;
    }
    for (const TextField& field : kTextFields) {
        key.SetValue(field.name, REG_SZ, store::TextValueBytes(port.tcpIp.*field.member));
    }
    for (const NumberField& field : kNumberFields) {
        key.SetValue(field.name, REG_DWORD, store::DwordValueBytes(port.tcpIp.*field.member));
    }
}

std::optional<PortRecord> LoadPortRecord(const store::StoreKey& key) {
    const store::StoreValue* monitor = key.FindValue(kMonitorName);
    const std::optional<DWORD> kind = monitor != nullptr ? store::DwordFromValueBytes(monitor->data) : std::nullopt;
    if (kind != static_cast<DWORD>(PortMonitor::StandardTcpIp) && kind != static_cast<DWORD>(PortMonitor::Wsd)) {
        return std::nullopt;
    }
    PortRecord port;
    port.name = std::u16string(store::LeafName(key.path));
    port.monitor = static_cast<PortMonitor>(*kind);
    if (port.monitor == PortMonitor::Wsd) {
        if (const store::StoreValue* id = key.FindValue(kPnpxIdName)) port.pnpxId = store::TextFromValueBytes(id->data);
        return port;
    }
    for (const TextField& field : kTextFields) {
        if (const store::StoreValue* value = key.FindValue(field.name)) {
            port.tcpIp.*field.member = store::TextFromValueBytes(value->data);
        }
    }
    for (const NumberField& field : kNumberFields) {
        const store::StoreValue* value = key.FindValue(field.name);
        if (const auto number = value != nullptr ? store::DwordFromValueBytes(value->data) : std::nullopt) {
            port.tcpIp.*field.member = *number;
        }
    }
    return port;
}

}  // namespace winapi
