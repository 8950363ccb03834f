// Where the device behind a printer queue is: its host, queue and port
// kind, worked out from the printer's port name, the printer data naming
// the raster image processor that serves the queue, the Standard TCP/IP
// port monitor's configuration of the port and, for a WSD port, the
// address Function Discovery reports for its PnP-X device. Toolkit-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/platform/printer_handle.h"

namespace kestrum {

// The units every text buffer of PortAddressResolver must hold; a text is
// cut to one unit less and terminated.
inline constexpr std::size_t kPortTextUnits = 4095;

// With a usable printer (a handle and its information) the port name is
// the printer's and is copied into `portName` when given; without one,
// `portName` is the input and must be a non-empty text, and neither the
// printer data nor a port monitor is asked. Host, queue and kind go into
// every buffer given (empty texts and kind 0 when nothing was found); true
// when an address or a local port kind was found. False, writing nothing
// more, when there is no port name.
bool PortAddressResolver(settings::PrinterHandle* printer, char16_t* portName, char16_t* host, char16_t* queue,
                         std::uint8_t* kind);

// The IP address that Function Discovery's PnP provider reports for the
// device with exactly this PnP-X identifier (the first of several); empty
// for an empty identifier or when no device carries it. The calling thread
// must be in a COM apartment.
std::u16string FindPnpxIpAddress(std::u16string_view pnpxId);

}  // namespace kestrum
