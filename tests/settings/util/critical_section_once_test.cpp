/*
 * Tests the one-time set-up of a Windows critical section shared by several threads. A state
 * variable beside the section records the progress: 0 before the first call, 1 while one caller
 * initialises, 2 when the section is ready. The tests cover a race for the first call, a caller
 * that arrives in the middle, and calls after completion.
 */
#include "settings/util/critical_section_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(InitCriticalSectionOnce, RacingCallersInitialiseOnceAndShareAWorkingLock) {
    constexpr int kThreads = 16;
    constexpr int kRounds = 2000;
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Only the first call can race, so each attempt needs a fresh section and a fresh state.
        CRITICAL_SECTION cs{};
        volatile LONG state = 0;
        long counter = 0;  // plain on purpose: only the lock protects it
        std::atomic<int> wrongSection = 0;
        // Holds all 16 threads back until the last has arrived, so that their first calls overlap.
        std::latch start(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                CRITICAL_SECTION& lock = settings::InitCriticalSectionOnce(cs, state);
                if (&lock != &cs) ++wrongSection;
                for (int i = 0; i < kRounds; ++i) {
                    EnterCriticalSection(&lock);
                    ++counter;
                    LeaveCriticalSection(&lock);
                }
            });
        }
        for (std::thread& thread : threads) thread.join();

        ASSERT_EQ(state, 2) << "more than one caller initialised, attempt " << attempt;
        ASSERT_EQ(wrongSection, 0);
        // 16 threads times 2000 rounds make 32000; a lock that let two threads in could lose
        // increments and fall short.
        ASSERT_EQ(counter, long{kThreads} * kRounds);
        DeleteCriticalSection(&cs);
    }
}

TEST(InitCriticalSectionOnce, CallerWaitsWhileAnotherIsInitialising) {
    CRITICAL_SECTION cs{};
    volatile LONG state = 1;  // another caller is between its two steps
    auto waiter = std::async(std::launch::async, [&] {
        CRITICAL_SECTION& lock = settings::InitCriticalSectionOnce(cs, state);
        EXPECT_TRUE(TryEnterCriticalSection(&lock));
        LeaveCriticalSection(&lock);
    });
    // A slow machine cannot make this fail for a correct wait, as a late waiter also counts as a
    // timeout.
    EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout);

    // The section must be complete before the state reaches 2, because the waiter enters it as
    // soon as it sees that value.
    InitializeCriticalSection(&cs);
    InterlockedIncrement(&state);
    EXPECT_EQ(waiter.wait_for(5s), std::future_status::ready);
    waiter.get();
    EXPECT_EQ(state, 2);
    DeleteCriticalSection(&cs);
}

TEST(InitCriticalSectionOnce, LaterCallersLeaveAnInitialisedSectionAlone) {
    CRITICAL_SECTION cs{};
    volatile LONG state = 0;
    // This thread keeps the lock during the probe. The probe needs a second thread, since a
    // critical section lets its owner enter again.
    EnterCriticalSection(&settings::InitCriticalSectionOnce(cs, state));
    // Initialising again would replace the held lock with a free one.
    const BOOL otherThreadGotIt = std::async(std::launch::async, [&] {
                                      CRITICAL_SECTION& lock = settings::InitCriticalSectionOnce(cs, state);
                                      const BOOL entered = TryEnterCriticalSection(&lock);
                                      if (entered) LeaveCriticalSection(&lock);
                                      return entered;
                                  }).get();
    EXPECT_FALSE(otherThreadGotIt);
    EXPECT_EQ(state, 2);
    LeaveCriticalSection(&cs);
    DeleteCriticalSection(&cs);
}

}  // namespace
