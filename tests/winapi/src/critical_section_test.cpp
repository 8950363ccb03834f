/*
 * Checks that a critical section is recursive for its owner, shuts out other threads and can be
 * used again after deletion. The fixture initialises a section before each test and deletes it
 * afterwards; the lifetime test does both itself on a static one.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

#include "winapi/kernel.h"

namespace {

// A critical section the way callers keep them: a zero-initialised static.
CRITICAL_SECTION g_staticSection;

class CriticalSection : public testing::Test {
protected:
    void SetUp() override { InitializeCriticalSection(&section); }
    void TearDown() override { DeleteCriticalSection(&section); }

    // The attempt must come from another thread, because the section is recursive and the owner's
    // own attempt would succeed. get() waits for the answer, and a successful entry is left again
    // so that the probe changes nothing.
    BOOL tryEnterFromOtherThread() {
        return std::async(std::launch::async,
                          [this] {
                              const BOOL entered = TryEnterCriticalSection(&section);
                              if (entered) LeaveCriticalSection(&section);
                              return entered;
                          })
            .get();
    }

    CRITICAL_SECTION section{};
};

TEST_F(CriticalSection, IsRecursiveAndHeldUntilTheLastLeave) {
    EnterCriticalSection(&section);
    EXPECT_TRUE(TryEnterCriticalSection(&section));
    EnterCriticalSection(&section);
    EXPECT_FALSE(tryEnterFromOtherThread());

    // Three entries were made, counting the successful try, so one is still held after these two
    // leaves.
    LeaveCriticalSection(&section);
    LeaveCriticalSection(&section);
    EXPECT_FALSE(tryEnterFromOtherThread());

    LeaveCriticalSection(&section);
    EXPECT_TRUE(tryEnterFromOtherThread());
}

TEST_F(CriticalSection, ExcludesOtherThreads) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    long counter = 0;  // plain on purpose: only the lock protects it
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                EnterCriticalSection(&section);
                // Reading, yielding and then writing gives other threads every chance to come
                // between. If the lock let one in, increments would be lost and the total would
                // fall short of 8 * 20000 = 160000.
                const long seen = counter;
                std::this_thread::yield();
                counter = seen + 1;
                LeaveCriticalSection(&section);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(counter, long{kThreads} * kRounds);
}

TEST(CriticalSectionLifetime, StaticSectionCanBeInitialisedAgainAfterDelete) {
    // The second round starts from whatever DeleteCriticalSection left in the static section, not
    // from zeroed memory.
    for (int cycle = 0; cycle < 2; ++cycle) {
        InitializeCriticalSection(&g_staticSection);
        EnterCriticalSection(&g_staticSection);
        EXPECT_TRUE(TryEnterCriticalSection(&g_staticSection));
        LeaveCriticalSection(&g_staticSection);
        LeaveCriticalSection(&g_staticSection);
        DeleteCriticalSection(&g_staticSection);
    }
}

}  // namespace
