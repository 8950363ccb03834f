// The rendering side of the private DEVMODE part: the driver's DevMode
// calls, and the settings carried into the core driver's own private part
// (its option bytes and its layout flag) each time a part is accepted.
#pragma once

#include <cstdint>

#include "plugin-render/device/oem_pdev.h"
#include "settings/record/core_data.h"
#include "winapi/printer_driver_ps.h"

namespace ostrak {

// OEMDM_SIZE answers 25580 in cbBufSize. OEMDM_DEFAULT writes a fresh part
// into an output buffer of at least 25580 bytes. OEMDM_CONVERT and
// OEMDM_MERGE take a current input part whole (validated after the public
// DEVMODE's values are applied for a merge, before for a conversion) or
// migrate any other input into an output part of full size, then carry the
// public DEVMODE into the record and set the core driver's layout flag.
// FALSE for mode 0, modes above 4, a missing block, or a conversion that
// cannot be done (a missing part, an output buffer under 25580 bytes, an
// output part not initialised to full size under a non-current input).
BOOL HandleOemDevMode(DWORD mode, OEMDMPARAM* param, const OemPdev* state);

// Carries the public DEVMODE's paper, orientation, tray and resolution into
// the record; when that changed anything in the record, the core driver's
// option bytes follow. The values go in through their setters, whose rules
// may change other options even where the values are the record's own.
// Nothing happens without a public DEVMODE.
void ApplyDevmodeAndSync(HANDLE printer, DEVMODEW* publicDevmode, settings::CoreData& record);

// Writes the core driver's option bytes for the record's PPD choices, at
// the offsets and with the values learned for this schema ("PScriptOffsets"
// and "PScriptValues"); only bytes inside the core's "PRIV" part are
// written. Nothing without a printer whose information can be read, a
// public DEVMODE, or two non-empty learned tables.
void SyncCoreDriverOptions(HANDLE printer, DEVMODEW* publicDevmode, const settings::CoreData* record);

// The core driver's layout flag (byte 124 of its part): only read once a
// page of the device has begun, else computed from the record and written.
// 0 whenever the core's part does not hold the byte.
std::uint8_t ApplyCorePrivateLayoutFlag(DEVMODEW* publicDevmode, const settings::CoreData* record,
                                        const OemPdev* state);

}  // namespace ostrak
