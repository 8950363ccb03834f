// A set of fields of the record, by index, that lists them in record order.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "settings/record/core_data_fields.h"

namespace rules {

class FieldSet {
public:
    void Add(std::uint32_t index) noexcept { words_[index / kBits] |= std::uint64_t{1} << (index % kBits); }

    template <class Visit>
    void ForEachInRecordOrder(Visit&& visit) const {
        for (std::size_t word = 0; word < words_.size(); ++word)
            for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1)
                visit(static_cast<std::uint32_t>(word * kBits + std::countr_zero(bits)));
    }

private:
    static constexpr std::uint32_t kBits = 64;
    std::array<std::uint64_t, (settings::kCoreDataFieldCount + kBits - 1) / kBits> words_{};
};

}  // namespace rules
