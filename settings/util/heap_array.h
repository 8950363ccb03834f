// An owning holder of one heap block of plain elements, for system call
// buffers and temporary decode buffers. A failed allocation leaves `data`
// null and `count` 0.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace settings {

template <class T>
struct HeapArray {
    static_assert(std::is_trivial_v<T>, "the block is raw storage, never constructed");

    T* data = nullptr;
    std::uint64_t count = 0;

    HeapArray() = default;
    HeapArray(T* block, std::uint64_t elements) : data(block), count(block != nullptr ? elements : 0) {}
    HeapArray(HeapArray&& other) noexcept
        : data(std::exchange(other.data, nullptr)), count(std::exchange(other.count, 0)) {}
    HeapArray& operator=(HeapArray&& other) noexcept {
        if (this != &other) {
            std::free(data);
            data = std::exchange(other.data, nullptr);
            count = std::exchange(other.count, 0);
        }
        return *this;
    }
    HeapArray(const HeapArray&) = delete;
    HeapArray& operator=(const HeapArray&) = delete;

    // Frees the block; `count` keeps the size it had.
    ~HeapArray() {
        std::free(data);
        data = nullptr;
    }
};

// n bytes, all zero.
HeapArray<std::uint8_t> MakeZeroedByteArray(std::uint64_t n);

// n wide characters, not initialised. A byte size beyond the address space
// requests the largest possible block, which fails.
HeapArray<char16_t> MakeWideCharArray(std::uint64_t n);

}  // namespace settings
