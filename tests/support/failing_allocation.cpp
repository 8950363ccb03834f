/*
 * Serves the program's new and delete from malloc and free, and makes one chosen allocation fail.
 * A FailingAllocation sets a countdown that FailsNow lowers on each allocation. Both variables
 * belong to the thread, so the object and the allocations it is to hit must share one.
 */
#include "tests/support/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int t_allocationsBeforeFailure = 0;
thread_local bool t_failed = false;

// True when this allocation is the one to fail.
bool FailsNow() {
    if (t_allocationsBeforeFailure <= 0) return false;
    // With a count of 2 the first call leaves 1 and is served, the second reaches 0 and fails. The
    // count then stays at 0, so later ones succeed.
    if (--t_allocationsBeforeFailure > 0) return false;
    t_failed = true;
    return true;
}

void* Allocate(std::size_t size) {
    if (FailsNow()) return nullptr;
    // malloc(0) may return null, which would pass for a failure.
    return std::malloc(size != 0 ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
    void* memory = Allocate(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

namespace test_support {

// The state is per thread, not per object: a second object replaces the first one's countdown.
FailingAllocation::FailingAllocation(int nth) {
    t_failed = false;
    t_allocationsBeforeFailure = nth;
}

FailingAllocation::~FailingAllocation() { t_allocationsBeforeFailure = 0; }

bool FailingAllocation::Failed() const { return t_failed; }

}  // namespace test_support

// Every form that shares the plain allocator, so that what one form gives
// any other may free.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
