/*
 * Checks that a closer hands its value to the closing function once, and not at all when the value
 * equals the one given as invalid. The closing functions only record or count their calls in
 * globals, so each test resets its global before it makes closers.
 */
#include "installer/system/auto_closer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using installer::AutoCloser;
using installer::AutoCloserFn;
using installer::DeleteCloser;

std::vector<void*> g_closed;

void CloseWithoutResult(void* value) { g_closed.push_back(value); }
// A closing function may return a result, as many system calls do; its type is part of the
// closer's type.
int CloseWithResult(void* value) {
    g_closed.push_back(value);
    return 1;
}

void* const kInvalid = reinterpret_cast<void*>(-1);

TEST(AutoCloser, ClosesAValidValueOnceAndClearsTheCallersPointer) {
    g_closed.clear();
    void* const first = reinterpret_cast<void*>(0x10);
    void* const second = reinterpret_cast<void*>(0x20);
    // The last two closers hold their own invalid value, once -1 and once null, so only 0x10 and
    // 0x20 may reach g_closed.
    AutoCloser<void*>* closers[] = {
        new AutoCloserFn<void*, void (*)(void*)>(first, kInvalid, CloseWithoutResult),
        new AutoCloserFn<void*, int (*)(void*)>(second, kInvalid, CloseWithResult),
        new AutoCloserFn<void*, void (*)(void*)>(kInvalid, kInvalid, CloseWithoutResult),
        new AutoCloserFn<void*, void (*)(void*)>(nullptr, nullptr, CloseWithoutResult),
    };
    EXPECT_EQ(closers[0]->Value(), first);
    // The loop variable is a reference, so DeleteCloser can null the array's own element.
    for (AutoCloser<void*>*& closer : closers) {
        DeleteCloser(closer);
        EXPECT_EQ(closer, nullptr);
    }
    EXPECT_EQ(g_closed, (std::vector<void*>{first, second}));
}

int g_freed = 0;

void CountedFree(void* block) {
    ++g_freed;
    std::free(block);
}

TEST(AutoCloser, FreesAGrowingTextBufferButNotANullOne) {
    g_freed = 0;
    auto* text = static_cast<char16_t*>(std::malloc(16 * sizeof(char16_t)));
    { const AutoCloserFn<char16_t*, void (*)(void*)> closer(text, nullptr, CountedFree); }
    { const AutoCloserFn<char16_t*, void (*)(void*)> closer(nullptr, nullptr, CountedFree); }
    EXPECT_EQ(g_freed, 1);
}

}  // namespace
