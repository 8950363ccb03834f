// A probe round: four throw-away jobs started and aborted at once on the
// printer of a tab job, then waited for until the spooler has finished
// them.
#pragma once

#include "settings/platform/printer_handle.h"
#include "winapi/devmode.h"
#include "winapi/spooler.h"

namespace tab {

inline constexpr int kProbeJobCount = 4;

// Nothing without a DEVMODE; without a valid change notification the jobs
// are started and aborted without a wait.
void RunProbeJobs(const settings::PrinterHandle& printer, const DEVMODEW* devmode, HANDLE change);

}  // namespace tab
