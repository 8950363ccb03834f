// Whether the media of a tray may be used with a feature, by the feature's
// deny list under the installed units.
#pragma once

#include "rules/paper/media_deny_lists.h"
#include "settings/paper/tray_media.h"
#include "settings/record/installable_options.h"

namespace rules {

// A row refuses the one value it names, whatever the other components of
// the media are. A component that is not given matches no row, and a tray
// whose four components are all not given (an absent tray) is allowed for
// every feature. A code without a list allows every media.
bool MediaAllowedForFeature(const settings::TrayMedia& media, MediaFeature code,
                            const settings::InstallableOptions* installed) noexcept;

}  // namespace rules
