// The driver's DEVMODE as its configuration module answers the spooler's
// DocumentPropertiesW without a property sheet: its size, the driver's
// defaults with the user-interface plug-in's default part, or a DEVMODE of
// this driver merged into them.
#pragma once

#include "winapi/spooler.h"

namespace psdriverui {

// Mode 0 (or no output) sets the header's cbOut to the DEVMODE's size;
// with DM_OUT_BUFFER the DEVMODE is written into the output (at most cbOut
// bytes), with the public defaults the printer's PPD gives. With
// DM_IN_BUFFER an input of this driver (of this or an older version: a
// public part up to this version's size, the core part, and a plug-in's
// part of any size) gives its public fields and core part and the plug-in
// settles its part from the input's; a paper code of 0 with a length and width (tenths of a
// millimetre) becomes the driver's custom page size. A positive answer,
// or -1 when the printer's driver files or the plug-in cannot be had.
LONG DocumentPropertiesWithoutSheet(DOCUMENTPROPERTYHEADER& header);

// The printer's default DEVMODE, stored unless it has one; false when the
// driver cannot make one or the spooler refuses it.
bool EnsurePrinterDevmode(HANDLE printer);

}  // namespace psdriverui
