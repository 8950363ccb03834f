// The shapes every setter of a change follows.
//
// A rule setter (a) puts its field on the tracker's in-progress list,
// (b) appends it to the caller's list of changed fields, (c) stores the value
// by the field's kind (telling the tracker first, so that a trial can put the
// field back), (d) runs the field's rules and (e) takes the last
// entry off the in-progress list. It compares nothing first: storing the
// value a field holds records it and runs every rule again. It does not test
// whether its own field is in progress; that guard is the calling rule's.
//
// A tracked writer only appends its field to the caller's list and stores.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "rules/engine/change_tracker.h"
#include "rules/engine/field_ref.h"
#include "settings/record/byte_block.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/text.h"

namespace rules {

// What a setter of a field takes: the index or number in host order, or a
// pointer to the source of a text or a block.
template <settings::FieldStorage Storage>
struct SetterValueOf {
    using type = typename settings::FieldStorageType<Storage>::type;
};
template <>
struct SetterValueOf<settings::FieldStorage::Text> {
    using type = const char*;
};
template <>
struct SetterValueOf<settings::FieldStorage::Bytes> {
    using type = const char*;
};

// The source of a block that a rule setter copies whole: its length is the
// block's, fixed by the type, so no shorter buffer can stand for it. Null
// clears the block.
template <std::size_t N>
class BlockSource {
public:
    constexpr BlockSource(std::nullptr_t) noexcept {}
    constexpr BlockSource(std::span<const std::uint8_t, N> bytes) noexcept : bytes_(bytes.data()) {}
    constexpr BlockSource(std::span<std::uint8_t, N> bytes) noexcept : bytes_(bytes.data()) {}
    constexpr BlockSource(const std::array<std::uint8_t, N>& bytes) noexcept : bytes_(bytes.data()) {}
    constexpr BlockSource(const std::uint8_t (&bytes)[N]) noexcept : bytes_(bytes) {}

    constexpr const std::uint8_t* Data() const noexcept { return bytes_; }

private:
    const std::uint8_t* bytes_ = nullptr;
};

// The page-specific trays and forms, whose rule setters read the block they
// store, take it as a BlockSource; the blocks that only tracked writers store
// take a pointer to their source.
template <class F>
struct FieldSetterValue : SetterValueOf<F::kStorage> {};
template <>
struct FieldSetterValue<settings::field::PageSpecificTrays> {
    using type = BlockSource<settings::field::PageSpecificTrays::kSize>;
};
template <>
struct FieldSetterValue<settings::field::PageSpecificForms> {
    using type = BlockSource<settings::field::PageSpecificForms::kSize>;
};

template <class F>
using SetterValue = typename FieldSetterValue<F>::type;

inline const std::uint8_t* BlockBytes(const char* source) noexcept {
    return reinterpret_cast<const std::uint8_t*>(source);
}
template <std::size_t N>
const std::uint8_t* BlockBytes(BlockSource<N> source) noexcept {
    return source.Data();
}

// Numbers big-endian in the field's width. Texts are cut to the field less
// one byte, terminated and zero-filled. Blocks are copied whole. A null
// source, or one that starts within the field's size of it on either side
// (right after it included), clears a text or a block; the field's own
// address leaves it as it is.
template <class F>
void StoreValue(settings::CoreData& record, SetterValue<F> value) noexcept {
    std::uint8_t* field = record.Bytes() + F::kOffset;
    if constexpr (F::kStorage == settings::FieldStorage::Text) {
        settings::CopyBoundedString(reinterpret_cast<char*>(field), value, F::kSize);
    } else if constexpr (F::kStorage == settings::FieldStorage::Bytes) {
        settings::CopyByteBlock(field, BlockBytes(value), F::kSize);
    } else {
        settings::Set<F>(record, value);
    }
}

template <class F>
using RulesFunction = void (*)(settings::CoreData& record, SetterValue<F> value, ChangeTracker& tracker);
template <class F>
using ChoiceFunction = SetterValue<F> (*)(settings::CoreData& record, SetterValue<F> value, ChangeTracker& tracker);

// `choose`, when given, replaces the value between (a) and (b); `rules`,
// when given, is step (d). An exception leaves at once, without (e): the
// tracker goes with the change that failed.
template <class F>
void RunRuleSetter(settings::CoreData& record, SetterValue<F> value, ChangeTracker& tracker, ChoiceFunction<F> choose,
                   RulesFunction<F> rules) {
    const FieldRef ref = FieldRef::Of<F>(record);
    tracker.InProgress().Append(ref);
    if (choose != nullptr) value = choose(record, value, tracker);
    tracker.Changes().Append(ref);
    tracker.WillWrite(F::kIndex);
    StoreValue<F>(record, value);
    if (rules != nullptr) rules(record, value, tracker);
    tracker.InProgress().RemoveLast();
}

template <class F>
void RunTrackedWriter(settings::CoreData& record, SetterValue<F> value, ChangeTracker& tracker) {
    tracker.Changes().Append(FieldRef::Of<F>(record));
    tracker.WillWrite(F::kIndex);
    StoreValue<F>(record, value);
}

}  // namespace rules
