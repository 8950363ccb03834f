// Which lines of a job carry the options that differ from the defaults:
// for each field of the settings record that differs from the default
// record as the printer's installed units leave it, the PPD feature code
// and the PJL lines that the field alone changes (found by changing only
// that field of those defaults), as the job holds them for the record it
// was printed with.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "hosts/ps-driver/job_envelope.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace demo {

struct CarriedOption {
    std::string field;  // "Field=value", the text form
    // What the job must hold for it: "%%BeginFeature: *Keyword Option"
    // and "@PJL SET KEY=value" lines.
    std::vector<std::string> expected;
    // Those of them the job holds.
    std::vector<std::string> found;

    bool Carried() const { return found.size() == expected.size(); }
};

std::vector<CarriedOption> CarriedOptions(const settings::CoreData& record,
                                          const settings::InstallableOptions& installed,
                                          const psdriver::JobEnvelope& job);

// Prints each option with the lines that carry it; false when a line an
// option needs is missing from the job.
bool ReportCarriedOptions(const std::vector<CarriedOption>& options, std::FILE* out);

}  // namespace demo
