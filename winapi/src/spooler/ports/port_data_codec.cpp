/*
 * Converts between a port record and the fixed 964-byte PORT_DATA_1 layout. Both directions use
 * the same offsets and text slots, and copy by memcpy so that the byte buffer needs no particular
 * alignment. Encoding relies on a zeroed buffer for terminators and unused fields; decoding checks
 * size and version before it reads any setting.
 */
#include "spooler/ports/port_data_codec.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace winapi {

namespace {

constexpr DWORD kPortDataVersion = 1;

// One text field: its offset and its length in characters, terminator included.
struct TextSlot {
    std::size_t offset;
    // Counts UTF-16 units, not bytes: the port name's 64 take 128 bytes, which is where the
    // version begins.
    std::size_t characters;
};

constexpr TextSlot kPortNameSlot{offsetof(PORT_DATA_1, sztPortName), 64};
constexpr TextSlot kHostAddressSlot{offsetof(PORT_DATA_1, sztHostAddress), 49};
constexpr TextSlot kSnmpCommunitySlot{offsetof(PORT_DATA_1, sztSNMPCommunity), 33};
constexpr TextSlot kQueueSlot{offsetof(PORT_DATA_1, sztQueue), 33};
constexpr TextSlot kIpAddressSlot{offsetof(PORT_DATA_1, sztIPAddress), 16};

constexpr std::size_t kVersionOffset = offsetof(PORT_DATA_1, dwVersion);
constexpr std::size_t kProtocolOffset = offsetof(PORT_DATA_1, dwProtocol);
constexpr std::size_t kSizeOffset = offsetof(PORT_DATA_1, cbSize);
constexpr std::size_t kDoubleSpoolOffset = offsetof(PORT_DATA_1, dwDoubleSpool);
constexpr std::size_t kPortNumberOffset = offsetof(PORT_DATA_1, dwPortNumber);
constexpr std::size_t kSnmpEnabledOffset = offsetof(PORT_DATA_1, dwSNMPEnabled);
constexpr std::size_t kSnmpDevIndexOffset = offsetof(PORT_DATA_1, dwSNMPDevIndex);

// The layout the monitor publishes.
static_assert(kVersionOffset == 128 && kProtocolOffset == 132 && kSizeOffset == 136);
// Each text must end where the next field starts: 144 + 49 * 2 = 242, and 242 + 33 * 2 = 308.
static_assert(kHostAddressSlot.offset == 144 && kSnmpCommunitySlot.offset == 242 && kDoubleSpoolOffset == 308);
static_assert(kQueueSlot.offset == 312 && kIpAddressSlot.offset == 378);
static_assert(kPortNumberOffset == 952 && kSnmpEnabledOffset == 956 && kSnmpDevIndexOffset == 960);
// The last field closes the record without padding: 960 + 4 = 964.
static_assert(kSnmpDevIndexOffset + sizeof(DWORD) == kPortDataSize);

void PutNumber(PortDataBytes& bytes, std::size_t offset, DWORD value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

DWORD GetNumber(const BYTE* bytes, std::size_t offset) {
    DWORD value = 0;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

// Writes no terminator itself, so the slot must still be zero when it is called.
void PutText(PortDataBytes& bytes, TextSlot slot, std::u16string_view text) {
    const std::size_t length = std::min(text.size(), slot.characters - 1);
    std::memcpy(bytes.data() + slot.offset, text.data(), length * sizeof(char16_t));
}

std::u16string GetText(const BYTE* bytes, TextSlot slot) {
    std::u16string text;
    // Stops one short of the slot's length, so a field without a terminator is never read past its
    // end.
    for (std::size_t i = 0; i + 1 < slot.characters; ++i) {
        char16_t unit = 0;
        std::memcpy(&unit, bytes + slot.offset + i * sizeof(char16_t), sizeof unit);
        if (unit == u'\0') break;
        text.push_back(unit);
    }
    return text;
}

}  // namespace

PortDataBytes EncodePortData(const PortRecord& port) {
    // The braces zero the array. The double spool and SNMP device index fields are not written
    // below and so stay 0.
    PortDataBytes bytes{};
    PutText(bytes, kPortNameSlot, port.name);
    PutNumber(bytes, kVersionOffset, kPortDataVersion);
    PutNumber(bytes, kProtocolOffset, port.tcpIp.protocol);
    PutNumber(bytes, kSizeOffset, static_cast<DWORD>(kPortDataSize));
    PutText(bytes, kHostAddressSlot, port.tcpIp.hostAddress);
    PutText(bytes, kSnmpCommunitySlot, port.tcpIp.snmpCommunity);
    PutText(bytes, kQueueSlot, port.tcpIp.queue);
    PutText(bytes, kIpAddressSlot, port.tcpIp.ipAddress);
    PutNumber(bytes, kPortNumberOffset, port.tcpIp.portNumber);
    PutNumber(bytes, kSnmpEnabledOffset, port.tcpIp.snmpEnabled);
    return bytes;
}

DWORD DecodePortData(const BYTE* bytes, std::size_t size, PortRecord& port) {
    // More bytes than the record has are accepted, and the excess is ignored.
    if (bytes == nullptr || size < kPortDataSize) return ERROR_INVALID_PARAMETER;
    // Checked before port is assigned, so a refused record leaves the caller's port unchanged.
    if (GetNumber(bytes, kVersionOffset) != kPortDataVersion || GetNumber(bytes, kSizeOffset) != kPortDataSize) {
        return ERROR_INVALID_PARAMETER;
    }
    // Replaces the whole record, so nothing of the caller's earlier port remains.
    port = MonitorPortRecord(GetText(bytes, kPortNameSlot), kStandardTcpIpMonitor, kNetworkPortType);
    port.tcpIp.protocol = GetNumber(bytes, kProtocolOffset);
    port.tcpIp.hostAddress = GetText(bytes, kHostAddressSlot);
    port.tcpIp.snmpCommunity = GetText(bytes, kSnmpCommunitySlot);
    port.tcpIp.queue = GetText(bytes, kQueueSlot);
    port.tcpIp.ipAddress = GetText(bytes, kIpAddressSlot);
    port.tcpIp.portNumber = GetNumber(bytes, kPortNumberOffset);
    port.tcpIp.snmpEnabled = GetNumber(bytes, kSnmpEnabledOffset);
    return ERROR_SUCCESS;
}

}  // namespace winapi
