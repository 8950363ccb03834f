// The simulated PostScript driver's own implementations of the driver
// functions: each writes its PostScript into the job of its device.
#pragma once

#include <set>
#include <vector>

#include "winapi/gdi_driver.h"

namespace psdriver {

// The driver's function table, without the indices in `withheld`.
std::vector<DRVFN> DriverFunctionTable(const std::set<ULONG>& withheld);

}  // namespace psdriver
