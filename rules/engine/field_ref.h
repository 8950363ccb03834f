// A reference to one field of one settings record: the entries of every
// changed-field list. Two references are equal only when they name the same
// field of the same record object, so the same field of a scratch copy is a
// different reference; trials carry references over by the field index.
#pragma once

#include <cstdint>
#include <string_view>

#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace rules {

class FieldRef {
public:
    constexpr FieldRef(const settings::CoreData* record, std::uint32_t index) noexcept
        : record_(record), index_(index) {}

    template <class F>
    static FieldRef Of(const settings::CoreData& record) noexcept {
        return FieldRef(&record, F::kIndex);
    }

    const settings::CoreData* Record() const noexcept { return record_; }
    std::uint32_t Index() const noexcept { return index_; }
    bool IsField() const noexcept { return record_ != nullptr && index_ < settings::kCoreDataFieldCount; }

    // The field's first byte, which is what the pages compare against the
    // fields of their own record; null for a reference to no field.
    const std::uint8_t* Address() const noexcept {
        return IsField() ? record_->Bytes() + settings::kCoreDataFields[index_].offset : nullptr;
    }

    std::string_view Name() const noexcept {
        return IsField() ? settings::kCoreDataFields[index_].name : std::string_view();
    }

    friend constexpr bool operator==(const FieldRef&, const FieldRef&) = default;

private:
    const settings::CoreData* record_;
    std::uint32_t index_;
};

// Stands for no field: the reference of a control bound to no field of the
// record. Never on a list, and never found on one.
inline constexpr FieldRef NoField{nullptr, settings::kCoreDataFieldCount};

}  // namespace rules
