// Test support: an allocation that fails on purpose. The program's global
// operator new and delete are replaced by ones over malloc and free; while
// a FailingAllocation lives, the chosen allocation of its thread throws
// std::bad_alloc (or gives null, for the nothrow forms), as on a machine
// out of memory. Every other allocation is served as usual.
#pragma once

namespace test_support {

class FailingAllocation {
public:
    // `nth` 1 fails the very next allocation of this thread.
    explicit FailingAllocation(int nth = 1);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // Whether the allocation was asked for and failed.
    bool Failed() const;
};

}  // namespace test_support
