// The media of every tray as a PostScript dictionary, for the feature
// dictionary's "TrayConfiguration" entry.
#pragma once

#include <string>

#include "settings/record/core_data.h"

namespace ostrak {

// CR LF, "<<", CR LF, one line per tray from Tray1 to Tray11 and the roll
// feeder with the option keywords of its four media values (the default
// value's for a value past its list), ">>". The Auto tray has no line.
std::string BuildTrayConfiguration(const settings::CoreData& record);

}  // namespace ostrak
