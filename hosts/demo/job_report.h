// What the demo tells about the job it printed: where it is, the PJL
// envelope and ticket, the PostScript the plug-in injected at each point,
// and whether Ghostscript ran it.
#pragma once

#include <cstdio>
#include <string>

#include "hosts/ps-driver/job/spool_job.h"

namespace demo {

// Prints the report; false when the job does not parse as PJL around
// PostScript or Ghostscript is missing or fails on it.
bool ReportJob(const psdriver::SpoolJob& job, const std::string& spoolPath, int pages, std::FILE* out);

// The job with tab sheets in its spool file: how many sheets were spliced,
// and whether Ghostscript runs it with `extraSheets` sheets more than the
// document's pages.
bool ReportTabJob(const std::string& jobText, const std::string& spoolPath, int pages, int extraSheets, std::FILE* out);

}  // namespace demo
