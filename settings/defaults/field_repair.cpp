/*
 * Restores an unterminated text field in place.
 */
#include "settings/defaults/field_repair.h"

#include "settings/util/text.h"

namespace settings {

bool RepairTextField(std::span<std::uint8_t> field, const char* defaultText) {
    // The empty test comes first because back() on an empty span is undefined.
    if (field.empty() || field.back() == 0) return true;
    CopyBoundedString(reinterpret_cast<char*>(field.data()), defaultText, field.size());
    return false;
}

}  // namespace settings
