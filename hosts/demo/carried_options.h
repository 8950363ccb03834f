// Which lines of a job carry the options that differ from the defaults:
// for each field of the settings record that differs from the default
// record as the printer's installed units leave it, the carrier that the
// field table gives it (a PJL line, a PPD feature, a dictionary entry of
// the set-up or a tab sheet, or none for a field shown only in the
// preferences) and what the job holds there.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "hosts/ps-driver/job/job_envelope.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace demo {

struct CarriedOption {
    std::string field;    // "Field=value", the text form
    std::string carrier;  // "PJL SCREENTYPE", "shown only in the preferences", ...
    bool shownOnly = false;
    // The settings without which the job does not carry the field; empty
    // when the record holds them.
    std::string unheld;
    // The job's line for the carrier; nothing when the job holds none.
    std::optional<std::string> line;

    bool Carried() const { return shownOnly || !unheld.empty() || line.has_value(); }
};

std::vector<CarriedOption> CarriedOptions(const settings::CoreData& record,
                                          const settings::InstallableOptions& installed,
                                          const psdriver::JobEnvelope& job);

// Prints each option with the line that carries it; false when a carrier
// an option needs is missing from the job.
bool ReportCarriedOptions(const std::vector<CarriedOption>& options, std::FILE* out);

}  // namespace demo
