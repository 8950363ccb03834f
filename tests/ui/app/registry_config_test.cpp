/*
 * A configuration object that stores its groups and entries in the registry is exercised through
 * its public calls, and some results are checked with the registry API itself. The fixture gives
 * each test a temporary root and a fresh object. Groups are addressed by slash paths, absolute or
 * relative to the current group, so a test's SetPath calls decide where its later short names
 * lead. The last test covers the function that turns a printer name into such a path.
 */
#include <gtest/gtest.h>

#include "tests/winapi/store_replacements.h"
#include "tests/winapi/store_test_root.h"
#include "ui/app/app_config.h"
#include "ui/app/registry_config.h"
#include "winapi/registry.h"

namespace {

// Asks the registry directly, so the stored type is seen without the class under test. A missing
// key and a missing value both give REG_NONE.
DWORD RegistryType(const std::u16string& key, const char16_t* name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return REG_NONE;
    DWORD type = REG_NONE;
    RegQueryValueExW(handle, name, nullptr, &type, nullptr, nullptr);
    RegCloseKey(handle);
    return type;
}

class RegistryConfigTest : public testing::Test {
protected:
    // Must stay declared before config: members are built in this order and destroyed in reverse,
    // so the root is in place for the object's whole life.
    testing_support::TemporaryMachineRoot root;
    kestrum::RegistryConfig config{"App", "Vendor"};
};

TEST_F(RegistryConfigTest, KeepsNumbersAndTextsAsTypedValuesUnderTheVendorKey) {
    config.SetPath("/Printer");
    EXPECT_TRUE(config.Write("Count", 7L));
    EXPECT_TRUE(config.Write("Name", wxString("Gr\u00fc\u00dfe")));
    EXPECT_EQ(RegistryType(u"Software\\Vendor\\App\\Printer", u"Count"), REG_DWORD);
    EXPECT_EQ(RegistryType(u"Software\\Vendor\\App\\Printer", u"Name"), REG_SZ);

    // A second object with the same names shows that the values come from the registry and not
    // from the first object's memory.
    kestrum::RegistryConfig again("App", "Vendor");
    EXPECT_EQ(again.ReadLong("/Printer/Count", 0), 7);
    EXPECT_EQ(again.Read("/Printer/Name", wxString()), wxString("Gr\u00fc\u00dfe"));
    EXPECT_FALSE(again.HasEntry("/Printer/Missing"));
    // A text entry is not converted to a number; the caller's default comes back.
    EXPECT_EQ(again.ReadLong("/Printer/Name", -1), -1);
}

TEST_F(RegistryConfigTest, PathsAreAbsoluteOrRelativeToTheCurrentGroup) {
    config.SetPath("/A");
    // Starting from /A, B is entered and left again, which gives /A/C.
    config.SetPath("B/../C");
    EXPECT_EQ(config.GetPath(), "/A/C");
    config.Write("Value", 1L);
    EXPECT_TRUE(config.HasGroup("/A/C"));
    config.SetPath("/");
    EXPECT_EQ(config.GetPath(), "/");
    // Only A lies directly below the root. The entry is two levels down, so it is counted because
    // true asks for the whole tree.
    EXPECT_EQ(config.GetNumberOfGroups(), 1u);
    EXPECT_EQ(config.GetNumberOfEntries(true), 1u);
}

TEST_F(RegistryConfigTest, DeletingTheLastEntryKeepsTheGroupOnlyWhenAsked) {
    config.SetPath("/Kept");
    config.Write("One", 1L);
    // The second argument false keeps the emptied group; left out, as further down, the group goes
    // with its last entry.
    EXPECT_TRUE(config.DeleteEntry("One", false));
    EXPECT_TRUE(config.HasGroup("/Kept"));
    config.SetPath("/Dropped");
    config.Write("One", 1L);
    EXPECT_TRUE(config.DeleteEntry("One"));
    EXPECT_FALSE(config.HasGroup("/Dropped"));
    EXPECT_FALSE(config.DeleteEntry("One"));
}

TEST_F(RegistryConfigTest, EnumeratesAndRenamesGroupsWithEverythingBelowThem) {
    config.Write("/Old/Inner/Value", wxString("kept"));
    config.Write("/Old/Top", 3L);
    // The group to rename is given by its bare name, so its parent has to be the current group.
    config.SetPath("/");
    EXPECT_TRUE(config.RenameGroup("Old", "New"));
    EXPECT_FALSE(config.HasGroup("/Old"));
    EXPECT_EQ(config.Read("/New/Inner/Value", wxString()), "kept");
    EXPECT_EQ(config.ReadLong("/New/Top", 0), 3);
    wxString name;
    long index = 0;
    ASSERT_TRUE(config.GetFirstGroup(name, index));
    EXPECT_EQ(name, "New");
    // There is no second group, so Old was moved and not copied.
    EXPECT_FALSE(config.GetNextGroup(name, index));
}

TEST_F(RegistryConfigTest, AWriteToAnExistingGroupWritesTheStoreOnce) {
    config.SetPath("/Printer");
    ASSERT_TRUE(config.Write("First", 1L));
    // Counting begins after the first write, which had to create the group. From here two writes
    // make two replacements, even where First changes from number to text.
    testing_support::StoreReplacements writes(testing_support::UserHiveStore(root.path()));
    EXPECT_TRUE(config.Write("Second", 2L));
    EXPECT_TRUE(config.Write("First", wxString("again")));
    EXPECT_EQ(writes.Take(), 2);
    EXPECT_EQ(config.ReadLong("Second", 0), 2);
    EXPECT_EQ(config.Read("First", wxString()), "again");
}

// The order keeps names apart: a_b becomes /a__b and a/b becomes /a_b. With slashes replaced
// first, both would end as /a__b. An empty name gets no leading slash.
TEST(PrinterConfigPath, DoublesUnderscoresBeforeSlashesBecomeUnderscores) {
    EXPECT_EQ(kestrum::PrinterConfigPath("Office_A/B"), "/Office__A_B");
    EXPECT_EQ(kestrum::PrinterConfigPath("Office_1/Floor"), "/Office__1_Floor");
    EXPECT_NE(kestrum::PrinterConfigPath("a_b"), kestrum::PrinterConfigPath("a/b"));
    EXPECT_EQ(kestrum::PrinterConfigPath(""), "");
}

}  // namespace
