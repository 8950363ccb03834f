// The badges of the key chain: a key, a user, a printer or a ledger with
// the sign of what happens to it (added, found, not found, looked for).
#pragma once

#include "resources/tools/raster.h"

namespace ui_resources {

enum BadgeVariant : int {
    kAccountBadge,        // the department's ledger of pages
    kAddKeyBadge,         // a key and a plus
    kAutoPrintBadge,      // the printer and the start sign
    kFoundBadge,          // a key and a tick
    kOkBadge,             // a tick
    kNotFoundBadge,       // a key and a cross
    kQueryBadge,          // a key and a magnifying glass
    kUserBadge,           // a user and a key
    kBadgeSelected = 16,  // added to a badge's value: the selected face
};

void DrawBadgePicture(int variant, Raster& raster);

}  // namespace ui_resources
