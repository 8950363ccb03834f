#include "installer/system/os_class.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace {

// Runs again as CTest entries that each play one Windows version
// (WINAPI_OS_VERSION) and name the class it must have (EXPECTED_OS_CLASS);
// the ordinary run plays Windows 10.
TEST(ClassifyOsVersion, ClassifiesTheVersionThisProcessPlays) {
    const char* expected = std::getenv("EXPECTED_OS_CLASS");
    EXPECT_EQ(installer::ClassifyOsVersion(), expected != nullptr ? std::stoi(expected) : 7);
}

TEST(ClassifyOsVersion, AsksOnlyOncePerProcess) {
    const std::int32_t first = installer::ClassifyOsVersion();
    const char* before = std::getenv("WINAPI_OS_VERSION");
    const std::string saved = before != nullptr ? before : "";
    ::setenv("WINAPI_OS_VERSION", first == 1 ? "5.1" : "4.0", 1);
    EXPECT_EQ(installer::ClassifyOsVersion(), first);
    if (before != nullptr) ::setenv("WINAPI_OS_VERSION", saved.c_str(), 1);
    else ::unsetenv("WINAPI_OS_VERSION");
}

}  // namespace
