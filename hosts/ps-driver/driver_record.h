// What the render side reads of the printer's driver record: the
// rendering plug-in among the driver's dependent files.
#pragma once

#include <string>

#include "winapi/types.h"

namespace psdriver {

// The dependent file whose name ends in "_ps.dll"; empty when the driver
// has none.
std::u16string RenderPluginOf(HANDLE printer);

// The same for the printer of that name, as a native path: the module a
// program printing to the printer loads. Empty when the printer cannot be
// opened or its driver has no rendering plug-in.
std::u16string RenderPluginOfPrinter(const std::u16string& printerName);

}  // namespace psdriver
