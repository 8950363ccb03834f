#include <gtest/gtest.h>
#include <wx/object.h>

#include <filesystem>
#include <string>

#include "tests/winapi/store_test_root.h"
#include "winapi/loader.h"

namespace {

// The library registers its classes with the toolkit when it is loaded,
// also those that nothing in it refers to but their name.
TEST(KestrumClassRegistry, LoadingTheLibraryRegistersEveryClassLookedUpByName) {
    testing_support::TemporaryMachineRoot root;
    const char* const classes[] = {
#define LOADED_CLASS(name, base, creatable) name,
#include "tests/ui/app/resources/loaded_names.def"
    };
    const HMODULE module = LoadLibraryW(std::filesystem::path(KESTRUM_PATH).u16string().c_str());
    ASSERT_NE(module, nullptr);
    for (const char* name : classes) EXPECT_NE(wxClassInfo::FindClass(name), nullptr) << name;
    FreeLibrary(module);
}

}  // namespace
