/*
 * Checks the interlocked operations on 32-bit and 64-bit values, first for their return values on
 * one thread and then for exact totals with eight threads competing. The contended tests join
 * their threads before reading a result, so a wrong total means a lost or repeated update.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

#include "winapi/kernel.h"

namespace {

constexpr int kThreads = 8;
// Eight threads make 400000 steps, and adding 3 each time gives 1200000, well within a LONG.
constexpr int kRounds = 50000;

// Each thread gets its own copy of the body, but the lambdas capture by reference and so share the
// counters. Joining before the return keeps those captured locals alive long enough.
template <typename Body>
void RunConcurrently(Body body) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) threads.emplace_back(body);
    for (std::thread& thread : threads) thread.join();
}

TEST(Interlocked, ReturnValuesFollowEachOperation) {
    volatile LONG value = 5;
    // Increment and decrement return the new value; the exchange operations return the old one.
    EXPECT_EQ(InterlockedIncrement(&value), 6);
    EXPECT_EQ(InterlockedDecrement(&value), 5);
    EXPECT_EQ(InterlockedExchangeAdd(&value, 10), 5);
    EXPECT_EQ(value, 15);
    EXPECT_EQ(InterlockedExchange(&value, -3), 15);
    EXPECT_EQ(value, -3);

    EXPECT_EQ(InterlockedCompareExchange(&value, 7, 99), -3) << "mismatch must not store";
    EXPECT_EQ(value, -3);
    EXPECT_EQ(InterlockedCompareExchange(&value, 7, -3), -3);
    EXPECT_EQ(value, 7);
}

TEST(Interlocked, IncrementWrapsAtTheTopOfLong) {
    volatile LONG value = std::numeric_limits<LONG>::max();
    // The operation wraps around, where a plain signed increment would be undefined.
    EXPECT_EQ(InterlockedIncrement(&value), std::numeric_limits<LONG>::min());
}

TEST(Interlocked, CountsExactlyUnderContention) {
    volatile LONG up = 0;
    volatile LONG down = 0;
    volatile LONG added = 0;
    RunConcurrently([&] {
        for (int i = 0; i < kRounds; ++i) {
            InterlockedIncrement(&up);
            InterlockedDecrement(&down);
            InterlockedExchangeAdd(&added, 3);
        }
    });
    EXPECT_EQ(up, kThreads * kRounds);
    EXPECT_EQ(down, -kThreads * kRounds);
    EXPECT_EQ(added, 3 * kThreads * kRounds);
}

TEST(Interlocked, CompareExchangeLoopLosesNoUpdate) {
    volatile LONG value = 0;
    RunConcurrently([&] {
        for (int i = 0; i < kRounds; ++i) {
            // Read atomically: the other threads change the value meanwhile.
            LONG seen = InterlockedCompareExchange(&value, 0, 0);
            // The store happens only if the value still equals seen. Otherwise the value found
            // becomes the next guess, so no separate read is needed.
            for (LONG found; (found = InterlockedCompareExchange(&value, seen + 1, seen)) != seen;) {
                seen = found;
            }
        }
    });
    EXPECT_EQ(value, kThreads * kRounds);
}

TEST(Interlocked, ExchangeHandsEachTokenToOneThread) {
    // Each thread swaps its own tokens in; every token must come out exactly once.
    volatile LONG slot = 0;
    std::vector<std::vector<LONG>> received(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 1; i <= kRounds; ++i) {
                // Thread t hands in t * 50000 + 1 up to (t + 1) * 50000, so no two threads share a
                // token.
                received[t].push_back(InterlockedExchange(&slot, t * kRounds + i));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // The extra entry is for the initial 0, which the first swap takes out.
    std::vector<bool> seen(kThreads * kRounds + 1, false);
    // The last token swapped in is still in the slot, so it is collected here.
    seen[static_cast<std::size_t>(InterlockedExchange(&slot, 0))] = true;
    for (const auto& tokens : received) {
        for (const LONG token : tokens) {
            ASSERT_FALSE(seen[static_cast<std::size_t>(token)]) << "token " << token;
            seen[static_cast<std::size_t>(token)] = true;
        }
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

TEST(Interlocked64, CarriesPastThirtyTwoBits) {
    volatile LONG64 value = 0xFFFFFFFFLL;
    // The carry must reach the upper half; a 32-bit operation would give 0.
    EXPECT_EQ(InterlockedIncrement64(&value), 0x100000000LL);
    EXPECT_EQ(InterlockedExchangeAdd64(&value, 0x100000000LL), 0x100000000LL);
    EXPECT_EQ(InterlockedDecrement64(&value), 0x1FFFFFFFFLL);
    EXPECT_EQ(InterlockedCompareExchange64(&value, 1, 0x1FFFFFFFFLL), 0x1FFFFFFFFLL);
    EXPECT_EQ(InterlockedExchange64(&value, -1), 1);
    EXPECT_EQ(value, -1);
}

TEST(Interlocked64, CountsExactlyUnderContention) {
    volatile LONG64 value = 0;
    RunConcurrently([&] {
        for (int i = 0; i < kRounds; ++i) InterlockedIncrement64(&value);
    });
    EXPECT_EQ(value, LONG64{kThreads} * kRounds);
}

}  // namespace
