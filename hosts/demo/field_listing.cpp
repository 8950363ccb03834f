/*
 * Prints the table of the record's fields to standard output, a heading and then one row per field
 * in table order. The last column depends on the field: a scale, a summary of its value list or a
 * dash.
 */
#include "hosts/demo/field_listing.h"

#include <cstdio>

#include "settings/record/core_data_fields.h"

namespace demo {

namespace {

const char* StorageName(settings::FieldStorage storage) {
    switch (storage) {
    case settings::FieldStorage::U8: return "u8";
    case settings::FieldStorage::U16: return "u16 BE";
    case settings::FieldStorage::U32: return "u32 BE";
    case settings::FieldStorage::I32: return "i32 BE";
    case settings::FieldStorage::Text: return "text";
    case settings::FieldStorage::Bytes: return "bytes";
    }
    return "?";
}

}  // namespace

void PrintFields() {
    using settings::FieldKind;
    // The column widths here must match those of the row format below.
    std::printf("%-4s %-30s %6s %6s %-4s %-7s %s\n", "#", "field", "offset", "bytes", "kind", "storage",
                "scale/values");
    for (const settings::FieldInfo& f : settings::kCoreDataFields) {
        // A string_view need not end in a null, so the name is printed with its length as the
        // precision, which printf takes as an int.
        std::printf("%-4u %-30.*s %6u %6u %-4c %-7s ", f.index, static_cast<int>(f.name.size()), f.name.data(),
                    f.offset, f.size, static_cast<char>(f.kind), StorageName(f.storage));
        if (f.kind == FieldKind::R) std::printf("scale %u\n", f.scale);
        else if (f.values != nullptr)
            std::printf("%u values, default %u\n", f.values->valueCount, f.values->defaultIndex);
        else std::printf("-\n");
    }
}

}  // namespace demo
