// What the render side reads of the printer's driver record: the
// rendering plug-in among the driver's dependent files.
#pragma once

#include <string>

#include "winapi/types.h"

namespace psdriver {

// The dependent file whose name ends in "_ps.dll"; empty when the driver
// has none.
std::u16string RenderPluginOf(HANDLE printer);

}  // namespace psdriver
