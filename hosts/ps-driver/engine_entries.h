// The driver's functions as a graphics engine calls them through the core
// driver module: the device's life, from DrvEnablePDEV, which makes a
// session for the engine's printer handle with the rendering plug-in of
// the printer's driver, to DrvDisablePDEV, which ends it; and every
// document, drawing and font function, which goes to the session's entry:
// the plug-in's hook where it has one, else the driver's own.
#pragma once

#include <vector>

#include "winapi/gdi_driver.h"

namespace psdriver {

std::vector<DRVFN> EngineFunctionTable();

}  // namespace psdriver
