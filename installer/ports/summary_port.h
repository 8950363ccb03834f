// The port the completion page shows for the choices made: the port that
// the printer creation will use.
#pragma once

#include <cstdint>
#include <string>

#include "installer/wizard/wizard_state.h"

namespace installer {

// `PortName` when one was chosen. For a network host: on Windows NT 4 and
// older, or when `Address` is itself a UNC path, the share "print" of the
// host ("\\host\print"; a UNC `Address` as it stands); otherwise the
// standard TCP/IP port of the host ("host:9100").
std::u16string SummaryPortText(const PrinterGroup& printer, const ConnectionGroup& connection, std::int32_t osClass);

}  // namespace installer
