/*
 * Looks up resources in a module that has no resource table: while it is loaded nothing is found,
 * and after FreeLibrary its handle is refused as invalid.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "winapi/kernel.h"
#include "winapi/loader.h"
#include "winapi/resources.h"

namespace {

TEST(Resources, AModuleWithoutATableHasNoResources) {
    const HMODULE probe = LoadLibraryW(std::filesystem::path(LOADER_PROBE_PATH).u16string().c_str());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(FindResourceW(probe, MAKEINTRESOURCEW(111), RT_DIALOG), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);
    // Starts non-empty so that the check shows the failed load empties the text.
    WCHAR text[8] = {u'x'};
    EXPECT_EQ(LoadStringW(probe, 419, text, 8), 0);
    EXPECT_EQ(text[0], u'\0');
    FreeLibrary(probe);
    EXPECT_EQ(FindResourceW(probe, MAKEINTRESOURCEW(111), RT_DIALOG), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
