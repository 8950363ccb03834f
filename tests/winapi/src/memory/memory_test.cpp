/*
 * Checks heap allocation against a size limit and heap ownership, then the probing of addresses
 * for write access. The heap test keeps two heaps side by side so that a block can be offered to
 * the wrong one. The address test builds three neighbouring pages with different access and probes
 * within and across them.
 */
#include "winapi/memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>

#include "winapi/kernel.h"

namespace {

TEST(Heaps, HandOutZeroedBlocksWithinTheirLimitAndFreeOnlyTheirOwn) {
    const HANDLE heap = HeapCreate(0, 0, 100);
    const HANDLE other = HeapCreate(0, 0, 0);
    auto* block = static_cast<std::uint8_t*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, 60));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 60; ++i) ASSERT_EQ(block[i], 0);
    EXPECT_EQ(HeapSize(heap, 0, block), 60u);
    // 60 bytes are in use, so 41 more would make 101, one above the limit of 100.
    EXPECT_EQ(HeapAlloc(heap, 0, 41), nullptr);
    EXPECT_FALSE(HeapFree(other, 0, block));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(HeapFree(heap, 0, block));
    // The whole limit is available again, which shows that the free returned the 60 bytes.
    EXPECT_NE(HeapAlloc(heap, 0, 100), nullptr);
    EXPECT_TRUE(HeapDestroy(heap));
    EXPECT_EQ(HeapAlloc(heap, 0, 1), nullptr);
    EXPECT_FALSE(HeapDestroy(GetProcessHeap()));
    EXPECT_TRUE(HeapDestroy(other));
}

TEST(AddressCheck, TellsWritableMemoryFromReadOnlyAndUnmapped) {
    const long page = ::sysconf(_SC_PAGESIZE);
    // After the next two calls the first page is writable, the second read-only and the third
    // unmapped.
    auto* pages = static_cast<std::uint8_t*>(
        ::mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    ::mprotect(pages + page, page, PROT_READ);
    ::munmap(pages + 2 * page, page);
    EXPECT_FALSE(IsBadWritePtr(pages, page));
    // Starts on the last writable byte and reaches one byte into the read-only page, so checking
    // the start address alone would miss it.
    EXPECT_TRUE(IsBadWritePtr(pages + page - 1, 2));
    EXPECT_TRUE(IsBadWritePtr(pages + 2 * page, 1));
    EXPECT_TRUE(IsBadWritePtr(nullptr, 1));
    // A length of zero touches no memory, so even null passes.
    EXPECT_FALSE(IsBadWritePtr(nullptr, 0));
    int local = 0;
    EXPECT_FALSE(IsBadWritePtr(&local, sizeof(local)));
    ::munmap(pages, 2 * page);
}

}  // namespace
