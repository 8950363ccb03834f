/*
 * Checks that a stopwatch adds up its Start to Stop intervals, can be read while running and holds
 * its total once stopped. The sleeps give lower bounds only, since sleep_for may last longer than
 * asked.
 */
#include "settings/util/stopwatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace settings {
namespace {

using namespace std::chrono_literals;

TEST(Stopwatch, ZeroBeforeStartAndAfterStopWithoutStart) {
    Stopwatch stopwatch;
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 0u);
    stopwatch.Stop();
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 0u);
}

TEST(Stopwatch, SumsIntervalsAndFreezesWhenStopped) {
    Stopwatch stopwatch;
    stopwatch.Start();
    std::this_thread::sleep_for(20ms);
    const auto whileRunning = stopwatch.ElapsedMilliseconds();
    EXPECT_GE(whileRunning, 20u);
    stopwatch.Stop();
    const auto first = stopwatch.ElapsedMilliseconds();
    // Not equality, because time may pass between the reading and Stop.
    EXPECT_GE(first, whileRunning);

    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), first);

    stopwatch.Start();
    std::this_thread::sleep_for(20ms);
    stopwatch.Stop();
    const auto second = stopwatch.ElapsedMilliseconds();
    // Start keeps the earlier total: a first reading of 21 needs at least 41 here.
    EXPECT_GE(second, first + 20);

    // A second Stop has no interval to add.
    std::this_thread::sleep_for(20ms);
    stopwatch.Stop();
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), second);
}

}  // namespace
}  // namespace settings
