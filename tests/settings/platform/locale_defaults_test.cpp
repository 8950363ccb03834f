/*
 * Checks the defaults taken from the locale: the page size for a paper code, and the process's own
 * measure and page size. The process-wide answers are settled once and then kept, so tests that
 * expect different ones cannot share a process. Two of these tests make the first calls from eight
 * threads at once, and each thread must get the same answers.
 */
#include "settings/platform/locale_defaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <latch>
#include <string>
#include <vector>

namespace settings {
namespace {

TEST(PageSizeFromLocalePaperCode, KnowsLetterLegalA3AndA4) {
    EXPECT_EQ(PageSizeFromLocalePaperCode(u'1'), 17);
    EXPECT_EQ(PageSizeFromLocalePaperCode(u'5'), 12);
    EXPECT_EQ(PageSizeFromLocalePaperCode(u'8'), 0);
    EXPECT_EQ(PageSizeFromLocalePaperCode(u'9'), 1);
    EXPECT_EQ(PageSizeFromLocalePaperCode(u'2'), 1);  // any other code
    EXPECT_EQ(PageSizeFromLocalePaperCode(u'\0'), 1);
}

// The tests below read the process's locale once. They are disabled in the
// ordinary run and run in processes of their own with a locale environment
// (tests/CMakeLists.txt).

struct LocaleDefaults {
    bool usesInches;
    std::int32_t pageSize;
};

// The first calls come from many threads at once.
std::vector<LocaleDefaults> RacingFirstCalls() {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    // Declared after the latch, so the futures are destroyed first and wait for the threads that
    // still use it.
    std::vector<std::future<LocaleDefaults>> answers;
    for (int i = 0; i < kThreads; ++i) {
        // The async policy is required: a deferred task would start only at get() and then wait
        // forever for the other seven.
        answers.push_back(std::async(std::launch::async, [&start] {
            start.arrive_and_wait();
            return LocaleDefaults{LocaleUsesInches(), LocaleDefaultPageSize()};
        }));
    }
    std::vector<LocaleDefaults> results;
    for (auto& answer : answers) results.push_back(answer.get());
    return results;
}

TEST(DISABLED_InchLocale, MeasuresInInchesOnLetterForEveryCallerAndKeepsItsAnswers) {
    for (const LocaleDefaults& answer : RacingFirstCalls()) {
        EXPECT_TRUE(answer.usesInches);
        EXPECT_EQ(answer.pageSize, 17);
    }
    const char* runLocale = std::getenv("LC_ALL");
    ASSERT_NE(runLocale, nullptr);
    // Copied before setenv, which may invalidate the pointer from getenv.
    const std::string locale = runLocale;
    ASSERT_EQ(setenv("LC_ALL", "de_DE.UTF-8", 1), 0);
    // The environment now names a metric locale, so only kept answers can still be inches and
    // Letter (17).
    EXPECT_TRUE(LocaleUsesInches());
    EXPECT_EQ(LocaleDefaultPageSize(), 17);
    setenv("LC_ALL", locale.c_str(), 1);
}

TEST(DISABLED_MetricLocale, MeasuresMetricallyOnA4) {
    for (const LocaleDefaults& answer : RacingFirstCalls()) {
        EXPECT_FALSE(answer.usesInches);
        EXPECT_EQ(answer.pageSize, 1);
    }
}

// Inches together with A4 (1) can only come out if neither answer is derived from the other.
TEST(DISABLED_InchMeasureOnMetricPaperLocale, ReadsMeasureAndPaperFromTheirOwnCategories) {
    EXPECT_TRUE(LocaleUsesInches());
    EXPECT_EQ(LocaleDefaultPageSize(), 1);
}

}  // namespace
}  // namespace settings
