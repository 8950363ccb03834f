// Whether a record assigns stored forms to pages: the leading big-endian
// count of its PageSpecificForms block is not 0.
#pragma once

#include "settings/record/byte_order.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace rules {

inline bool HasPageForms(const settings::CoreData& record) noexcept {
    return settings::LoadBigEndian16(settings::FieldBytes<settings::field::PageSpecificForms>(record).data()) != 0;
}

}  // namespace rules
