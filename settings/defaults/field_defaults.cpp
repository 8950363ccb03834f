/*
 * Returns the shared tab font constant as a newly constructed std::string.
 */
#include "settings/defaults/field_defaults.h"

namespace settings {

std::string DefaultTabFontName() { return kDefaultTabFontName; }

}  // namespace settings
