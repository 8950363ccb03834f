/*
 * Tests a wxWidgets-style configuration kept in the registry: typed values, paths, groups, and
 * batches that gather writes and put them into the store together. Outside a batch a write reaches
 * the store at once, so a second configuration object sees it. Inside one, changes show only
 * through the object that owns the batch until the outermost Commit, and are dropped if that never
 * succeeds. The batch tests prove this by counting replacements of the user hive's file and
 * comparing its bytes. The temporary root has to exist before a configuration is used, as it
 * decides where the store lies.
 */
#include "ui/app/config/registry_config.h"

#include <gtest/gtest.h>
#include <wx/buffer.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/winapi/store_replacements.h"
#include "tests/winapi/store_test_root.h"
#include "ui/app/config/app_config.h"
#include "winapi/registry.h"

namespace {

// Reads the type past the configuration class, straight from the registry. REG_NONE covers both a
// missing key and a missing value.
DWORD RegistryType(const std::u16string& key, const char16_t* name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return REG_NONE;
    DWORD type = REG_NONE;
    // With no data buffer given, the call reports the type alone; if it fails, type keeps its
    // initial REG_NONE.
    RegQueryValueExW(handle, name, nullptr, &type, nullptr, nullptr);
    RegCloseKey(handle);
    return type;
}

std::string FileText(const std::filesystem::path& file) {
    // Binary mode keeps the bytes unchanged, which matters because the texts are compared for
    // equality.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
    // file closed before the caller goes on.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Writes of every kind, to the root, an existing group and new ones.
void WriteEverything(kestrum::RegistryConfig& config) {
    config.SetPath("/");
    EXPECT_TRUE(config.Write("Number", 5L));
    EXPECT_TRUE(config.Write("/Existing/Text", wxString("new text")));
    wxMemoryBuffer block;
    block.AppendData("\x01\x02\x03", 3);
    EXPECT_TRUE(config.Write("/New/Inner/Block", block));
    EXPECT_TRUE(config.Write("/New/Count", 9L));
    // Writes the same entry a second time: a batch has to keep the last value, 6, and not the
    // first.
    EXPECT_TRUE(config.Write("Number", 6L));
}

class RegistryConfigTest : public testing::Test {
protected:
    // Must stay before config, since members are constructed in this order and the configuration
    // belongs in the temporary store.
    testing_support::TemporaryMachineRoot root;
    kestrum::RegistryConfig config{"App", "Vendor"};
};

// A configuration with one group and one entry in it.
class RegistryConfigBatch : public RegistryConfigTest {
protected:
    // Leaves a group that exists before any batch begins, so tests can change it, delete it from
    // outside, or see its old text return.
    RegistryConfigBatch() { EXPECT_TRUE(config.Write("/Existing/Text", wxString("old text"))); }

    std::filesystem::path Hive() const { return testing_support::UserHiveStore(root.path()); }
};

TEST_F(RegistryConfigTest, KeepsNumbersAndTextsAsTypedValuesUnderTheVendorKey) {
    config.SetPath("/Printer");
    EXPECT_TRUE(config.Write("Count", 7L));
    EXPECT_TRUE(config.Write("Name", wxString("Gr\u00fc\u00dfe")));
    EXPECT_EQ(RegistryType(u"Software\\Vendor\\App\\Printer", u"Count"), REG_DWORD);
    EXPECT_EQ(RegistryType(u"Software\\Vendor\\App\\Printer", u"Name"), REG_SZ);

    // A second object has nothing in memory from the first, so its reads show what was really
    // stored.
    kestrum::RegistryConfig again("App", "Vendor");
    EXPECT_EQ(again.ReadLong("/Printer/Count", 0), 7);
    EXPECT_EQ(again.Read("/Printer/Name", wxString()), wxString("Gr\u00fc\u00dfe"));
    EXPECT_FALSE(again.HasEntry("/Printer/Missing"));
    // Asking for a number where a text is stored gives the default, not an error or a converted
    // value.
    EXPECT_EQ(again.ReadLong("/Printer/Name", -1), -1);
}

TEST_F(RegistryConfigTest, PathsAreAbsoluteOrRelativeToTheCurrentGroup) {
    config.SetPath("/A");
    // Relative to /A this is /A/B/../C; the step up cancels B and leaves /A/C.
    config.SetPath("B/../C");
    EXPECT_EQ(config.GetPath(), "/A/C");
    config.Write("Value", 1L);
    EXPECT_TRUE(config.HasGroup("/A/C"));
    config.SetPath("/");
    EXPECT_EQ(config.GetPath(), "/");
    // The root has one direct group, A. The entry lies two levels below and is found because the
    // count is recursive.
    EXPECT_EQ(config.GetNumberOfGroups(), 1u);
    EXPECT_EQ(config.GetNumberOfEntries(true), 1u);
}

TEST_F(RegistryConfigTest, DeletingTheLastEntryKeepsTheGroupOnlyWhenAsked) {
    config.SetPath("/Kept");
    config.Write("One", 1L);
    // The second argument decides whether a group emptied by the deletion goes too. It is false
    // here; the default used further down drops the group.
    EXPECT_TRUE(config.DeleteEntry("One", false));
    EXPECT_TRUE(config.HasGroup("/Kept"));
    config.SetPath("/Dropped");
    config.Write("One", 1L);
    EXPECT_TRUE(config.DeleteEntry("One"));
    EXPECT_FALSE(config.HasGroup("/Dropped"));
    // The entry is already gone, so a second deletion reports failure.
    EXPECT_FALSE(config.DeleteEntry("One"));
}

TEST_F(RegistryConfigTest, EnumeratesAndRenamesGroupsWithEverythingBelowThem) {
    config.Write("/Old/Inner/Value", wxString("kept"));
    config.Write("/Old/Top", 3L);
    config.SetPath("/");
    EXPECT_TRUE(config.RenameGroup("Old", "New"));
    EXPECT_FALSE(config.HasGroup("/Old"));
    EXPECT_EQ(config.Read("/New/Inner/Value", wxString()), "kept");
    EXPECT_EQ(config.ReadLong("/New/Top", 0), 3);
    wxString name;
    long index = 0;
    ASSERT_TRUE(config.GetFirstGroup(name, index));
    EXPECT_EQ(name, "New");
    // No second group follows, so the old name is not left beside the new one.
    EXPECT_FALSE(config.GetNextGroup(name, index));
}

TEST_F(RegistryConfigTest, AWriteToAnExistingGroupWritesTheStoreOnce) {
    config.SetPath("/Printer");
    ASSERT_TRUE(config.Write("First", 1L));
    // Counting starts after the group has been made, so the two writes below are measured without
    // the cost of creating it.
    testing_support::StoreReplacements writes(testing_support::UserHiveStore(root.path()));
    EXPECT_TRUE(config.Write("Second", 2L));
    // Replacing a number by a text changes the value's type, and still takes one replacement of
    // the file.
    EXPECT_TRUE(config.Write("First", wxString("again")));
    EXPECT_EQ(writes.Take(), 2);
    EXPECT_EQ(config.ReadLong("Second", 0), 2);
    EXPECT_EQ(config.Read("First", wxString()), "again");
}

TEST_F(RegistryConfigBatch, ABatchWritesTheStoreOnceWithTheContentsOfSingleWrites) {
    testing_support::StoreReplacements writes(Hive());
    {
        kestrum::RegistryConfig::Batch batch(config);
        WriteEverything(config);
        EXPECT_EQ(writes.Take(), 0);
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(writes.Take(), 1);
    // Kept as text before the second root below takes over as the place of the store.
    const std::string batched = FileText(Hive());

    // Repeats the same steps without a batch in a separate, empty store. The two files must agree
    // byte for byte, so a batch may not differ even in how the store is laid out.
    testing_support::TemporaryMachineRoot other;
    kestrum::RegistryConfig single("App", "Vendor");
    single.Write("/Existing/Text", wxString("old text"));
    WriteEverything(single);
    EXPECT_EQ(FileText(testing_support::UserHiveStore(other.path())), batched);
}

TEST_F(RegistryConfigBatch, ReadsThroughTheConfigurationSeeItsBatchAndNobodyElseDoes) {
    kestrum::RegistryConfig::Batch batch(config);
    WriteEverything(config);
    // Works on the same store but has no part in the batch, so it stands for any other reader.
    kestrum::RegistryConfig outside("App", "Vendor");

    EXPECT_EQ(config.ReadLong("/Number", 0), 6);
    EXPECT_EQ(config.Read("/Existing/Text", wxString()), "new text");
    EXPECT_TRUE(config.HasGroup("/New/Inner"));
    config.SetPath("/New");
    // Count in the group itself and Block in Inner, neither of them stored yet.
    EXPECT_EQ(config.GetNumberOfEntries(true), 2u);
    EXPECT_EQ(outside.ReadLong("/Number", 0), 0);
    EXPECT_EQ(outside.Read("/Existing/Text", wxString()), "old text");
    EXPECT_FALSE(outside.HasGroup("/New"));

    ASSERT_TRUE(batch.Commit());
    EXPECT_EQ(outside.ReadLong("/Number", 0), 6);
    EXPECT_EQ(outside.ReadLong("/New/Count", 0), 9);
}

// A batch is all or nothing: the group that one write relied on has vanished, so the unrelated
// write to /Elsewhere is given up as well.
TEST_F(RegistryConfigBatch, ABatchWhoseGroupWasDeletedMeanwhileLeavesTheStoreAsItWas) {
    kestrum::RegistryConfig::Batch batch(config);
    EXPECT_TRUE(config.Write("/Existing/More", 1L));
    EXPECT_TRUE(config.Write("/Elsewhere/Value", 2L));
    kestrum::RegistryConfig outside("App", "Vendor");
    ASSERT_TRUE(outside.DeleteGroup("/Existing"));
    // Taken after the outside deletion, because that change is to stay; only the batch must add
    // nothing.
    const std::string before = FileText(Hive());
    testing_support::StoreReplacements writes(Hive());

    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(writes.Take(), 0);
    EXPECT_EQ(FileText(Hive()), before);
    EXPECT_FALSE(outside.HasGroup("/Elsewhere"));
}

TEST_F(RegistryConfigBatch, AFailedWriteFailsTheWholeBatch) {
    const std::string before = FileText(Hive());
    kestrum::RegistryConfig::Batch batch(config);
    // An unreadable store makes the next write fail while the batch is open.
    WriteFile(Hive(), "not a store");
    EXPECT_FALSE(config.Write("/Existing/Other", 2L));
    // The store is whole again and the next write succeeds, so the failing commit can only be due
    // to the earlier failure that the batch remembers.
    WriteFile(Hive(), before);
    EXPECT_TRUE(config.Write("/Existing/More", 1L));
    testing_support::StoreReplacements writes(Hive());

    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(writes.Take(), 0);
    EXPECT_EQ(FileText(Hive()), before);
}

TEST_F(RegistryConfigBatch, ABatchLeftWithoutCommitWritesNothing) {
    const std::string before = FileText(Hive());
    testing_support::StoreReplacements writes(Hive());
    {
        // The inner scope ends the batch without a commit, and its destructor has to discard the
        // writes.
        kestrum::RegistryConfig::Batch batch(config);
        WriteEverything(config);
    }
    EXPECT_EQ(writes.Take(), 0);
    EXPECT_EQ(FileText(Hive()), before);
    // The configuration that held the batch must also forget the pending text and read the stored
    // one again.
    EXPECT_EQ(config.Read("/Existing/Text", wxString()), "old text");
}

TEST_F(RegistryConfigBatch, InABatchEntriesAndEmptiedGroupsGoButWholeGroupsStay) {
    config.Write("/Other/Value", 1L);
    kestrum::RegistryConfig::Batch batch(config);
    config.SetPath("/");
    // Operations on whole groups are refused while a batch is open, and report false without
    // changing anything; the check of /Other/Renamed after the commit relies on that.
    EXPECT_FALSE(config.DeleteGroup("Other"));
    EXPECT_FALSE(config.RenameGroup("Other", "Renamed"));
    EXPECT_FALSE(config.DeleteAll());
    // This was the group's last entry, so the group goes with it, though deleting the group
    // directly is refused.
    EXPECT_TRUE(config.DeleteEntry("/Existing/Text"));
    EXPECT_FALSE(config.HasGroup("/Existing"));
    config.SetPath("/Other");
    EXPECT_TRUE(config.RenameEntry("Value", "Renamed"));
    ASSERT_TRUE(batch.Commit());

    kestrum::RegistryConfig outside("App", "Vendor");
    EXPECT_FALSE(outside.HasGroup("/Existing"));
    EXPECT_EQ(outside.ReadLong("/Other/Renamed", 0), 1);
    EXPECT_FALSE(outside.HasEntry("/Other/Value"));
}

// An inner commit hands its writes to the outer batch and does not touch the store.
TEST_F(RegistryConfigBatch, ABatchMadeInsideAnotherAddsToIt) {
    testing_support::StoreReplacements writes(Hive());
    kestrum::RegistryConfig::Batch outer(config);
    EXPECT_TRUE(config.Write("/Outer", 1L));
    {
        kestrum::RegistryConfig::Batch inner(config);
        EXPECT_TRUE(config.Write("/Inner", 2L));
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(writes.Take(), 0);
    // The outer batch is still open after the inner one has ended, so this write is gathered too.
    EXPECT_TRUE(config.Write("/After", 3L));
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(writes.Take(), 1);
    kestrum::RegistryConfig outside("App", "Vendor");
    // Missing entries read as 0, so the sum 2 + 1 + 3 is 6 when all three values have arrived.
    EXPECT_EQ(outside.ReadLong("/Inner", 0) + outside.ReadLong("/Outer", 0) + outside.ReadLong("/After", 0), 6);
}

// The order keeps names apart: "a_b" becomes "/a__b" and "a/b" becomes "/a_b". With the slashes
// replaced first, both would end as "/a__b". An empty name gives an empty path, not the root.
TEST(PrinterConfigPath, DoublesUnderscoresBeforeSlashesBecomeUnderscores) {
    EXPECT_EQ(kestrum::PrinterConfigPath("Office_A/B"), "/Office__A_B");
    EXPECT_EQ(kestrum::PrinterConfigPath("Office_1/Floor"), "/Office__1_Floor");
    EXPECT_NE(kestrum::PrinterConfigPath("a_b"), kestrum::PrinterConfigPath("a/b"));
    EXPECT_EQ(kestrum::PrinterConfigPath(""), "");
}

}  // namespace
