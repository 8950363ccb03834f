// The document's title and the printing user's name as UTF-8, for the job
// ticket and the DSC comments.
#pragma once

#include <optional>
#include <string>

#include "plugin-render/device/oem_pdev.h"
#include "plugin-render/pjl/job_environment.h"

namespace ostrak {

// Nothing without device state, for an empty name or one that is not
// well-formed UTF-16; a last unit that is the first half of a pair (the
// name was cut there) is left out.
std::optional<std::string> DocumentTitleUtf8(const OemPdev* state);

// Nothing when the user's name cannot be had.
std::optional<std::string> UserNameUtf8(const JobEnvironment& environment);

}  // namespace ostrak
