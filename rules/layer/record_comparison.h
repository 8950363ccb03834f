// Whether two settings records describe the same job settings for the
// installed units, even when their bytes differ: the favourites list asks
// it of the current record and a favourite's.
#pragma once

#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// True for the same record or equal bytes, without a copy. Otherwise both
// are compared as copies that are validated (a record of another schema
// becomes the default record) and reset to what the units can give: equal
// copies are equivalent; else every field must agree by its rule in
// change_families.def. The header is compared only as part of the whole
// record, so records that differ only in it are equivalent.
bool EquivalentCoreData(const settings::CoreData& a, const settings::CoreData& b,
                        const settings::InstallableOptions& installed);

// The paper check: two standard sizes by their PageSize; a standard size
// and a custom one by looking the custom size up as a standard paper (its
// name breaking ties); two custom sizes by their names when both have one,
// else by width and height to 1/1000 mm.
bool SamePaperSize(const settings::CoreData& a, const settings::CoreData& b);

}  // namespace rules
