// The demo job. For now it shows the layout of the settings record that every
// deliverable shares: its size, its fields by kind and its value lists.
// With --fields it lists every field with its offset, size and kind.
#include <cstdio>
#include <cstring>

#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace {

using settings::FieldInfo;
using settings::FieldKind;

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

void PrintSummary() {
    int enumerations = 0, numbers = 0, arrays = 0, valueLists = 0, values = 0;
    for (const FieldInfo& f : settings::kCoreDataFields) {
        enumerations += f.kind == FieldKind::S;
        numbers += f.kind == FieldKind::R;
        arrays += f.kind == FieldKind::A;
        if (f.values != nullptr) {
            ++valueLists;
            values += static_cast<int>(f.values->valueCount);
        }
    }
    std::printf("Settings record: %zu bytes (%zu-byte header, %zu fields)\n", settings::kCoreDataSize,
                settings::kCoreDataHeaderSize, settings::kCoreDataFieldCount);
    std::printf("  enumerations (S): %d\n  numbers (R):      %d\n  arrays (A):       %d\n", enumerations,
                numbers, arrays);
    std::printf("Value lists: %d (%d of enumerations, %d of text fields), %d values in all\n", valueLists,
                enumerations, valueLists - enumerations, values);
}

void PrintFields() {
    std::printf("%-4s %-30s %6s %6s %-4s %-7s %s\n", "#", "field", "offset", "bytes", "kind", "storage",
                "scale/values");
    for (const FieldInfo& f : settings::kCoreDataFields) {
        std::printf("%-4u %-30.*s %6u %6u %-4c %-7s ", f.index, static_cast<int>(f.name.size()), f.name.data(),
                    f.offset, f.size, static_cast<char>(f.kind), StorageName(f.storage));
        if (f.kind == FieldKind::R) std::printf("scale %u\n", f.scale);
        else if (f.values != nullptr) std::printf("%u values, default %u\n", f.values->valueCount, f.values->defaultIndex);
        else std::printf("-\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool listFields = argc > 1 && std::strcmp(argv[1], "--fields") == 0;
    if (listFields) PrintFields();
    else PrintSummary();
    return 0;
}
