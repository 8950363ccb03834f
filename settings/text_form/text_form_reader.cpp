#include "settings/text_form/text_form_reader.h"

#include <string>

#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"
#include "settings/lists/legacy_tray_numbers.h"
#include "settings/text_form/legacy_value_names.h"
#include "settings/text_form/text_form_lines.h"
#include "settings/text_form/text_form_values.h"
#include "settings/util/heap_array.h"
#include "settings/util/hex.h"

namespace settings {

namespace {

// Names match only with the same length and bytes, letter case included.
const FieldInfo* FindFieldByName(std::string_view name) {
    for (const FieldInfo& field : kCoreDataFields)
        if (field.name == name) return &field;
    return nullptr;
}

// The hex of a legacy page-exception list, its trays renumbered: the value
// decoded into as many bytes as it has digit pairs by length, rewritten in
// place and encoded again.
std::string RemapLegacyTrayText(std::string_view value) {
    HeapArray<std::uint8_t> list = MakeZeroedByteArray(value.size() / 2);
    HexToBytes(value, list.data, list.count);
    RemapLegacyTrayNumbers(list.data, list.count);
    return BytesToHex(list.data, list.count);
}

void ApplyLine(CoreData& record, std::string_view name, std::string_view value, bool legacy) {
    std::string_view current = CurrentValueName(name, value);
    std::string remapped;
    if (legacy && name == field::PageSpecificTrays::kName) {
        remapped = RemapLegacyTrayText(current);
        current = remapped;
    }
    if (const FieldInfo* field = FindFieldByName(name)) StoreValueText(record, *field, current);
}

}  // namespace

bool HasBookletBlankInsertionKey(std::string_view text) {
    bool found = false;
    ForEachTextFormLine(text, [&found](std::string_view name, std::string_view) {
        found = found || name == field::BookletBlankInsertion::kName;
    });
    return found;
}

bool CoreDataFromText(std::string_view text, CoreData& record) {
    record = DefaultCoreData();
    const bool legacy = !HasBookletBlankInsertionKey(text);
    const bool complete = ForEachTextFormLine(text, [&record, legacy](std::string_view name, std::string_view value) {
        ApplyLine(record, name, value, legacy);
    });
    const bool ok = ValidateCoreData(record);
    return !ok || !complete;
}

}  // namespace settings
