// An allocator that wipes its storage before it frees it, for containers
// that hold bytes of a settings record: the record holds passwords and the
// relay-server login values.
#pragma once

#include <string.h>

#include <cstddef>
#include <new>

namespace rules {

template <class T>
struct WipingAllocator {
    using value_type = T;

    WipingAllocator() noexcept = default;
    template <class U>
    WipingAllocator(const WipingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T))); }
    void deallocate(T* storage, std::size_t count) noexcept {
        explicit_bzero(storage, count * sizeof(T));
        ::operator delete(storage);
    }

    template <class U>
    friend bool operator==(const WipingAllocator&, const WipingAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace rules
