/*
 * Checks that a fresh thread starts with no error while the first thread keeps its own.
 */
#include <gtest/gtest.h>

#include <thread>

#include "winapi/kernel.h"

TEST(LastError, IsKeptPerThread) {
    SetLastError(ERROR_INVALID_PARAMETER);
    DWORD seenByOtherThread = 1;
    std::thread([&] { seenByOtherThread = GetLastError(); }).join();
    EXPECT_EQ(seenByOtherThread, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}
