// The plug-in's answer at the driver's PostScript injection points: the
// PJL envelope and job ticket, the DSC comments, and the PostScript of the
// set-up, every page and the trailer, with the job's tab sheets.
#pragma once

#include "plugin-render/tab_sheets/tab_sheet_placement.h"
#include "winapi/printer_driver_ps.h"

namespace ostrak {

inline constexpr char kUniversalExit[] = "\x1B%-12345X";

// Sets the result to 0 at the points the plug-in serves and to
// ERROR_NOT_SUPPORTED at every other one, where nothing is written. The
// device state's page count and restore-pending flag are reset at the
// stream's begin and end, and the page count raised at each page set-up,
// whenever the device has state; text is written only with a helper and a
// device, and at the trailer, page set-up and page trailer only with state.
void HandleInjection(PDEVOBJ device, DWORD point, IPrintOemDriverPS* helper, DWORD* result);
// The same with the tab sheets taken from `tabSheets`.
void HandleInjection(PDEVOBJ device, DWORD point, IPrintOemDriverPS* helper, DWORD* result,
                     const TabSheetSource& tabSheets);

}  // namespace ostrak
