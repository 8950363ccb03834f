// Settings records for the preview tests, built from the default record
// with a few fields set.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"

namespace testing_support {

// The default record, simplex, without layout or N-up, with the one-byte
// fields at the given record offsets set to the values.
inline settings::CoreData PreviewRecord(std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> bytes = {}) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<settings::field::Duplex>(record, 0);
    settings::Set<settings::field::Layout>(record, 0);
    settings::Set<settings::field::NUpCount>(record, 0);
    for (const auto& [offset, value] : bytes) record.Bytes()[offset] = value;
    return record;
}

template <class F>
constexpr std::pair<std::uint32_t, std::uint8_t> Byte(std::uint8_t value) {
    static_assert(F::kSize == 1);
    return {F::kOffset, value};
}

}  // namespace testing_support
