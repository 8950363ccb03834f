// The cache keys of the preview pictures: per kind the stored bytes of the
// settings fields its picture depends on, and the field-list function that
// names those fields, both from preview_keys.def.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/field_ref.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace kestrum {

// The fields of one kind's key in key order; Tag tells the kinds apart.
template <class Tag, class... Fields>
struct PreviewKeyLayout {
    static constexpr std::size_t kSize = (std::size_t{0} + ... + Fields::kSize);

    static void Copy(const settings::CoreData& record, std::uint8_t* out) noexcept {
        ((std::memcpy(out, record.Bytes() + Fields::kOffset, Fields::kSize), out += Fields::kSize), ...);
    }
    static void AppendFields(const settings::CoreData& record, rules::ChangedFieldList& list) {
        (list.Append(rules::FieldRef::Of<Fields>(record)), ...);
    }
};

template <class Layout>
struct PreviewKey {
    // The key of the default settings record.
    PreviewKey() noexcept : PreviewKey(settings::DefaultCoreData()) {}
    explicit PreviewKey(const settings::CoreData& record) noexcept { Layout::Copy(record, bytes.data()); }

    friend bool operator==(const PreviewKey&, const PreviewKey&) = default;

    std::array<std::uint8_t, Layout::kSize> bytes{};
};

namespace preview_key_layouts {
using namespace settings::field;
// Makes the layout <Kind> and its tag <Kind>Tag for each key of preview_keys.def.
#define PREVIEW_KEY(kind, bytes, fieldList) \
    struct kind##Tag;                       \
    using kind = PreviewKeyLayout < kind##Tag
#define PREVIEW_KEY_FIELD(kind, field) , field
#define PREVIEW_KEY_END(kind, bytes) \
    > ;                              \
    static_assert(kind::kSize == (bytes));
#include "ui/preview/preview_keys.def"
}  // namespace preview_key_layouts

// Makes <Kind>Key for each key of preview_keys.def.
#define PREVIEW_KEY_END(kind, bytes) using kind##Key = PreviewKey<preview_key_layouts::kind>;
#include "ui/preview/preview_keys.def"

// Appends the addresses of the kind's fields in key order.
#define PREVIEW_KEY(kind, bytes, fieldList) \
    void fieldList(const settings::CoreData& record, rules::ChangedFieldList& list);
#include "ui/preview/preview_keys.def"

// The print-preview key of the default settings record.
void DefaultPrintPreviewKey(PrintPreviewKey& key);

// Equal when the kinds' fields are equal and each of the four shifts has
// the same sign (zero, negative or positive) in both keys: the picture
// shows only the directions.
bool ShiftingKeysEqual(const ShiftingPreviewKey& a, const ShiftingPreviewKey& b) noexcept;

}  // namespace kestrum
