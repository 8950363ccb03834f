/*
 * Checks that a resource lookup uses the table of the module whose handle is passed, with a null
 * handle standing for the running program. The probe libraries are loaded by path, queried by id
 * and freed inside each test.
 */
#include "winapi/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "winapi/kernel.h"
#include "winapi/loader.h"
#include "winapi/version.h"

namespace {

TEST(Resources, AModuleWithoutATableHasNoResources) {
    const HMODULE probe = LoadLibraryW(std::filesystem::path(LOADER_PROBE_PATH).u16string().c_str());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(FindResourceW(probe, MAKEINTRESOURCEW(111), RT_DIALOG), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);
    // The buffer starts with an x, so the check below proves that the failed load itself wrote the
    // terminator.
    WCHAR text[8] = {u'x'};
    EXPECT_EQ(LoadStringW(probe, 419, text, 8), 0);
    EXPECT_EQ(text[0], u'\0');
    FreeLibrary(probe);
    // Once freed, the same handle fails as invalid, which is a different error from that of a
    // loaded module without a table.
    EXPECT_EQ(FindResourceW(probe, MAKEINTRESOURCEW(111), RT_DIALOG), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// The program and a module it loads each have a table of their own: each
// handle finds only its own entries, and a module loaded again finds its
// table again.
TEST(Resources, TheProgramAndAModuleEachFindTheirOwnTable) {
    const std::u16string path = std::filesystem::path(RESOURCES_PROBE_PATH).u16string();
    for (int load = 0; load < 2; ++load) {
        const HMODULE probe = LoadLibraryW(path.c_str());
        ASSERT_NE(probe, nullptr);
        WCHAR text[16] = {};
        // The returned length leaves out the terminator, so "module" gives 6.
        EXPECT_EQ(LoadStringW(probe, 7, text, 16), 6) << load;
        EXPECT_EQ(std::u16string(text), u"module") << load;
        EXPECT_EQ(LoadStringW(nullptr, 7, text, 16), 0) << "the program has no strings";
        EXPECT_NE(FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_VERSION), nullptr) << load;
        EXPECT_EQ(FindResourceW(probe, MAKEINTRESOURCEW(1), RT_VERSION), nullptr) << load;
        EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND) << load;
        FreeLibrary(probe);
    }
}

}  // namespace
