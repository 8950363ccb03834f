// The text form of the settings record: one line "Name=value\n" per field,
// in field-table order, without the header. Enumerations are written by
// value name (or the index form), numbers as stored integers in decimal,
// arrays as upper-case hex of all their bytes, access codes as empty values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_table.h"
#include "settings/util/hex.h"
#include "settings/util/number_text.h"

namespace settings {

inline constexpr char kTextFormNameSeparator = '=';
inline constexpr char kTextFormLineSeparator = '\n';

// No text form is longer, whatever the record holds.
inline constexpr std::size_t kTextFormMaxSize = 56394;

// The secret texts never reach the text form.
template <class F>
inline constexpr bool kIsAccessCodeField =
    std::is_same_v<F, field::WaitModePassword> || std::is_same_v<F, field::UserAuthenticationPassword> ||
    std::is_same_v<F, field::AccountTrackPassword>;

// The value text of field F, by its kind.
template <class F>
std::string FormatValue(const CoreData& record) {
    if constexpr (kIsAccessCodeField<F>) {
        return {};
    } else if constexpr (F::kKind == FieldKind::S) {
        return kCoreDataFields[F::kIndex].values->ValueNameFromIndex(Get<F>(record));
    } else if constexpr (F::kStorage == FieldStorage::U16) {
        return UInt16ToString(Get<F>(record));
    } else if constexpr (F::kStorage == FieldStorage::U32) {
        return UInt32ToString(Get<F>(record));
    } else if constexpr (F::kStorage == FieldStorage::I32) {
        return Int32ToString(Get<F>(record));
    } else {
        return BytesToHex(FieldBytes<F>(record).data(), F::kSize);
    }
}

// The line of field F under `name`; empty when its value text would hold a
// line separator.
template <class F>
std::string Format(std::string_view name, const CoreData& record) {
    const std::string value = FormatValue<F>(record);
    if (!TextFormValueIsValid(value)) return {};
    std::string line;
    line.reserve(name.size() + value.size() + 2);
    line.append(name);
    line.push_back(kTextFormNameSeparator);
    line.append(value);
    line.push_back(kTextFormLineSeparator);
    return line;
}

std::string CoreDataToText(const CoreData& record);

}  // namespace settings
