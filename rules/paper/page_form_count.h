// Whether a record assigns stored forms to pages: the leading big-endian
// count of its PageSpecificForms block is not 0.
#pragma once

#include "settings/record/byte_order.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace settings {

inline bool HasPageForms(const CoreData& record) noexcept {
    return LoadBigEndian16(FieldBytes<field::PageSpecificForms>(record).data()) != 0;
}

}  // namespace settings
