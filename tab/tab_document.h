// Printing one tab sheet as a job of its own: the tab text on the tab
// paper, through the printer's own driver into an output file, the job
// moved to the main job's place in the queue and watched until the
// spooler has finished it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "settings/record/core_data.h"
#include "winapi/types.h"

namespace tab {

// The DEVMODE the driver must at least give: the public fields and a
// whole settings record.
inline constexpr std::size_t kMinimumTabDevmodeSize = 220 + settings::kCoreDataSize;

// See driver_shared::CreateTabDocumentFunction. The plug-ins' private part lies
// privateOffset bytes after the public DEVMODE; the tab job gets the
// default settings record in it and its tab-job flag. Calls of one process
// run one at a time.
BYTE CreateTabDocument(HANDLE printer, const char16_t* printerName, const char16_t* outputFile,
                       const char16_t* documentName, DWORD mainJobId, std::int16_t orientation, int scale,
                       std::size_t tabSize, const void* tab, std::size_t settingsSize,
                       const settings::CoreData* settings, std::size_t privateOffset);

}  // namespace tab
