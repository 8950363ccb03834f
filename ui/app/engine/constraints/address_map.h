// A map from field addresses to values, for the few hundred fields that a
// notification or a constraint list names: open addressing with linear
// probing over a table whose size is a power of two, so that neither a
// lookup nor a new key allocates once the table has grown, and Clear keeps
// the table. The null address is no key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kestrum {

template <class Value>
class AddressMap {
public:
    Value* Find(const void* key) noexcept {
        if (key == nullptr || slots_.empty()) return nullptr;
        for (std::size_t at = Home(key);; at = Next(at)) {
            if (slots_[at].key == key) return &slots_[at].value;
            if (slots_[at].key == nullptr) return nullptr;
        }
    }
    const Value* Find(const void* key) const noexcept { return const_cast<AddressMap*>(this)->Find(key); }

    // The value of `key`, value-initialised when the key is new; `key` is
    // not null.
    Value& operator[](const void* key) {
        if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
        std::size_t at = Home(key);
        for (; slots_[at].key != nullptr; at = Next(at))
            if (slots_[at].key == key) return slots_[at].value;
        slots_[at].key = key;
        ++size_;
        return slots_[at].value;
    }

    // Removes every key and resets every value; the table stays.
    void Clear() noexcept {
        if (size_ == 0) return;
        for (Slot& slot : slots_) slot = Slot{};
        size_ = 0;
    }

    std::size_t Size() const noexcept { return size_; }
    bool Empty() const noexcept { return size_ == 0; }

    // Calls `visit(key, value)` for every key, in no particular order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Slot& slot : slots_)
            if (slot.key != nullptr) visit(slot.key, slot.value);
    }

private:
    struct Slot {
        const void* key = nullptr;
        Value value{};
    };

    std::size_t Home(const void* key) const noexcept {
        // Fibonacci hashing: the high bits of the product spread addresses
        // that differ only in their low bits.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t Next(std::size_t at) const noexcept { return (at + 1) & (slots_.size() - 1); }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 64 : slots_.size() * 2));
        shift_ = 64;
        for (std::size_t size = slots_.size(); size > 1; size >>= 1) --shift_;
        size_ = 0;
        for (Slot& slot : old)
            if (slot.key != nullptr) (*this)[slot.key] = std::move(slot.value);
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    unsigned shift_ = 64;
};

}  // namespace kestrum
