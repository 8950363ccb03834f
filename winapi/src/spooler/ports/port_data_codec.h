// The Standard TCP/IP monitor's PORT_DATA_1 as the bytes XcvDataW carries:
// written from and read into a port record through the field offsets, the
// texts bounded by their fields and always terminated.
#pragma once

#include <array>
#include <cstddef>

#include "spooler/ports/port_records.h"
#include "winapi/spooler.h"

namespace winapi {

inline constexpr std::size_t kPortDataSize = 964;
static_assert(sizeof(PORT_DATA_1) == kPortDataSize);

using PortDataBytes = std::array<BYTE, kPortDataSize>;

// The record of the port, every byte that names nothing zero.
PortDataBytes EncodePortData(const PortRecord& port);

// The port that an "AddPort" record describes, as a port of the Standard
// TCP/IP monitor. ERROR_INVALID_PARAMETER when fewer than 964 bytes are
// given, or the record's version or size is not that of this record.
DWORD DecodePortData(const BYTE* bytes, std::size_t size, PortRecord& port);

}  // namespace winapi
