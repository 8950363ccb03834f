/*
 * Expands the field list into one Format call per field, appending each result to a buffer
 * reserved once up front.
 */
#include "settings/text_form/text_form_writer.h"

namespace settings {

std::string CoreDataToText(const CoreData& record) {
    std::string text;
    text.reserve(kTextFormMaxSize);
#define CORE_DATA_FIELD(index, name, offset, bytes, kind, storage, scale, list) \
    text += Format<field::name>(field::name::kName, record);
#include "settings/record/core_data_fields.def"
    return text;
}

}  // namespace settings
