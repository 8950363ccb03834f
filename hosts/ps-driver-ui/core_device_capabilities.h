// The simulated driver's device capabilities: the papers (DC_PAPERS,
// DC_PAPERSIZE, DC_PAPERNAMES) and input bins (DC_BINS, DC_BINNAMES) of the
// printer's PPD, which the printer's user-interface plug-in may then
// rewrite, as the driver's IPrintOemUI::DeviceCapabilities call lets it.
//
// The papers are the PPD's page sizes with their names, their sizes from
// *PaperDimension in 0.1 mm and the Windows paper code of the standard
// paper of that keyword (256 for none); the bins are "Automatically
// Select" (DMBIN_FORMSOURCE) and then the PPD's input slots, numbered from
// 256.
#pragma once

#include "hosts/ps-driver-ui/ppd_description.h"
#include "winapi/devmode.h"

namespace psdriverui {

inline constexpr DWORD kCapabilityNotSupported = 0xFFFFFFFF;

// The driver's own answer from the PPD: the count, with the elements in
// `output` when it is given; kCapabilityNotSupported for any other
// capability.
DWORD CoreDeviceCapabilities(const PpdDescription& ppd, WORD capability, void* output);

// The driver's answer for the printer, rewritten by its plug-in when the
// plug-in can be loaded.
DWORD PrinterDeviceCapabilities(HANDLE printer, LPWSTR deviceName, WORD capability, void* output, DEVMODEW* devmode);

}  // namespace psdriverui
