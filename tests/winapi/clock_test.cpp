/*
 * Checks the performance counter and the tick counts against each other and against a sleep. The
 * counter runs in units of 100 ns, the tick counts in milliseconds.
 */
#include <gtest/gtest.h>

#include "winapi/kernel.h"

namespace {

LONGLONG CounterNow() {
    LARGE_INTEGER now{};
    EXPECT_TRUE(QueryPerformanceCounter(&now));
    return now.QuadPart;
}

TEST(PerformanceCounter, TicksTenMillionTimesASecond) {
    LARGE_INTEGER frequency{};
    EXPECT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(frequency.QuadPart, 10'000'000);
}

TEST(PerformanceCounter, NeverGoesBackwards) {
    LONGLONG previous = CounterNow();
    for (int i = 0; i < 100000; ++i) {
        const LONGLONG now = CounterNow();
        // Equal readings are allowed, as two calls may fall within one tick.
        ASSERT_GE(now, previous);
        previous = now;
    }
}

TEST(Clocks, AdvanceAtLeastAsLongAsTheSleep) {
    constexpr DWORD kSleepMs = 30;
    const LONGLONG counterBefore = CounterNow();
    const ULONGLONG ticksBefore = GetTickCount64();
    Sleep(kSleepMs);
    const LONGLONG counterElapsed = CounterNow() - counterBefore;
    const ULONGLONG ticksElapsed = GetTickCount64() - ticksBefore;

    // At 10,000 ticks per millisecond, 30 ms are at least 300,000 ticks.
    EXPECT_GE(counterElapsed, LONGLONG{kSleepMs} * 10'000);
    EXPECT_LT(counterElapsed, 10'000'000) << "a 30 ms sleep took over a second";
    EXPECT_GE(ticksElapsed, kSleepMs);
    EXPECT_LT(ticksElapsed, 1000u);
}

TEST(Clocks, TickCountIsTheLowPartOfTheSixtyFourBitCount) {
    const ULONGLONG wide = GetTickCount64();
    const DWORD narrow = GetTickCount();
    // The wide count is read first, so the difference is not negative. Unsigned subtraction also
    // survives a wrap in between: 3 - 0xFFFFFFFE gives 5.
    EXPECT_LE(static_cast<DWORD>(narrow - static_cast<DWORD>(wide)), 10u);
}

}  // namespace
