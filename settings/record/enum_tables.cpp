// The value lists as constant data, expanded from enum_values.def. Tray media
// tables share the entries of the automatic tray choice.
#include "settings/record/enum_tables.h"

#include <iterator>

#include "settings/record/text_rows.h"

namespace settings {
namespace {

// Makes k<Field>Entries for each table of enum_values.def.
#define ENUM_TABLE(field, ppdKeyword, label, defaultIndex) constexpr EnumEntry k##field##Entries[] = {
#define ENUM_VALUE(field, name, textId, ppdOption) {textId, #name, ppdOption},
#define ENUM_TABLE_END(field) \
    }                         \
    ;
#include "settings/record/enum_values.def"

}  // namespace

// Makes k<Field>Values for each table of enum_values.def.
#define ENUM_TABLE(field, ppdKeyword, label, defaultIndex) \
    const EnumTable k##field##Values{ppdKeyword, label, std::size(k##field##Entries), defaultIndex, k##field##Entries};
#define ENUM_SHARED_TABLE(field, shared, ppdKeyword, label, defaultIndex)                            \
    const EnumTable k##field##Values{ppdKeyword, label, std::size(k##shared##Entries), defaultIndex, \
                                     k##shared##Entries};
#define ENUM_EMPTY_TABLE(field, ppdKeyword, label, defaultIndex) \
    const EnumTable k##field##Values{ppdKeyword, label, 0, defaultIndex, nullptr};
#include "settings/record/enum_values.def"

}  // namespace settings
