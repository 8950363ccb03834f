/*
 * Drives the registry calls as a program would and checks their status codes, sizes and data, and
 * in some tests the store file behind them. googletest builds a new fixture for each test, and its
 * temporary machine root holds the hive files, so values set in one test are not there in the
 * next. The fixture creates Software\Vendor\App below HKEY_CURRENT_USER before the test body runs.
 * Tests that need other rights or another spelling open further handles to that key, while the
 * damaged-hive tests overwrite the store file directly and then call the registry again.
 */
#include "winapi/registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"

namespace {

using Bytes = std::vector<BYTE>;

// Copies raw memory, so a number or UTF-16 text becomes exactly the bytes it has in memory, in the
// machine's own byte order. The size is in bytes, which is why callers double a character count.
Bytes BytesOf(const void* data, std::size_t size) {
    const auto* begin = static_cast<const BYTE*>(data);
    return Bytes(begin, begin + size);
}

// `levels` keys deep: "k\k\...\leaf".
std::u16string KeyChain(std::size_t levels, std::u16string_view leaf = u"k") {
    // The loop starts at 1 because the leaf is itself a level: KeyChain(3) adds "k\" twice and
    // then the leaf, giving k\k\k. With 0 or 1 levels the loop does not run and only the leaf
    // comes back.
    std::u16string path;
    for (std::size_t level = 1; level < levels; ++level) path += u"k\\";
    return path.append(leaf);
}

// Binary mode keeps line ends untranslated, so comparisons cover the exact bytes. A file that
// cannot be opened gives an empty string.
std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Registry : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, so tests use the key without
        // checking it. The one call also creates the parents Software and Vendor, which puts the
        // key 3 levels deep; the path limit test counts on that depth.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Vendor\\App", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
    }
    // Runs before the members are destroyed, so the key is closed while the temporary root still
    // exists.
    void TearDown() override { RegCloseKey(key); }

    // Returns a separate handle to the fixture's key with just the given rights, which the caller
    // must close. A failed open is recorded as a test failure, but the test goes on.
    HKEY openApp(REGSAM access) {
        HKEY opened = nullptr;
        EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Vendor\\App", 0, access, &opened), ERROR_SUCCESS);
        return opened;
    }

    void set(const char16_t* name, DWORD type, const Bytes& data) {
        // ASSERT_EQ returns from this helper only: after a failed write the test is marked as
        // failed and still runs its next line.
        ASSERT_EQ(RegSetValueExW(key, name, 0, type, data.data(), static_cast<DWORD>(data.size())), ERROR_SUCCESS);
    }

    // Built before SetUp runs, so the first registry call already finds the temporary root in
    // place.
    testing_support::TemporaryMachineRoot root;
    HKEY key = nullptr;
};

TEST_F(Registry, TypedValuesComeBackExactlyThroughAnotherHandle) {
    const std::u16string text = u"Caf\u00e9 \U0001F5A8";
    const DWORD number = 0x01020304;
    // The explicit count is needed because the text holds embedded nulls: 5 + 1 for the first
    // string, 6 + 1 for the second and 1 for the null that ends the list make 14. Without it the
    // string would stop after "first".
    const std::u16string list(u"first\0second\0\0", 14);
    const BYTE block[] = {0, 1, 0xFF, 0x80, 0};
    const struct {
        const char16_t* name;
        DWORD type;
        Bytes data;
    } cases[] = {
        {u"Text", REG_SZ, BytesOf(text.c_str(), (text.size() + 1) * 2)},
        {u"Number", REG_DWORD, BytesOf(&number, sizeof number)},
        {u"Block", REG_BINARY, BytesOf(block, sizeof block)},
        {u"List", REG_MULTI_SZ, BytesOf(list.data(), list.size() * 2)},
        {u"", REG_SZ, BytesOf(u"default", 16)},
        {u"Empty", REG_BINARY, {}},
        {u"Odd name = %20 \\ x", REG_QWORD, Bytes(8, 0xAB)},
    };
    // All values are written before the first one is read, so a write that disturbed an earlier
    // value would show up below.
    for (const auto& value : cases) set(value.name, value.type, value.data);

    HKEY reader = openApp(KEY_READ);
    for (const auto& value : cases) {
        // Narrows the name character by character for the failure message, which works because the
        // names are plain ASCII. The unnamed default value gives an empty trace.
        SCOPED_TRACE(std::string(value.name, value.name + std::char_traits<char16_t>::length(value.name)));
        DWORD type = 0;
        // The buffer is larger than any of the values and filled with 0xEE. Cutting it to the
        // returned size makes the comparison check both the size and the bytes; for the value
        // without data the size must become 0.
        Bytes read(64, 0xEE);
        DWORD size = static_cast<DWORD>(read.size());
        ASSERT_EQ(RegQueryValueExW(reader, value.name, nullptr, &type, read.data(), &size), ERROR_SUCCESS);
        read.resize(size);
        EXPECT_EQ(type, value.type);
        EXPECT_EQ(read, value.data);
    }
    RegCloseKey(reader);
}

// Walks through the usual calling pattern: ask for the size, fail with a short buffer, then read
// with one that fits.
TEST_F(Registry, FollowsTheSizeQueryProtocol) {
    const Bytes data = {1, 2, 3, 4, 5, 6};
    set(u"Six", REG_BINARY, data);

    DWORD type = 0;
    DWORD size = 0;
    // A null data pointer asks for size and type only, and counts as success rather than as a
    // buffer too small.
    EXPECT_EQ(RegQueryValueExW(key, u"Six", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(type, REG_BINARY);

    Bytes small(5, 0xEE);
    // One byte short of the 6 stored. The call must fail, yet still replace 5 by the size needed.
    size = 5;
    EXPECT_EQ(RegQueryValueExW(key, u"Six", nullptr, nullptr, small.data(), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(small, Bytes(5, 0xEE)) << "nothing is written into a buffer too small";

    // size is not set again: it still holds the 6 reported by the failed call, which is what lets
    // a caller retry straight away.
    Bytes exact(6);
    EXPECT_EQ(RegQueryValueExW(key, u"Six", nullptr, nullptr, exact.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(exact, data);

    // With a data buffer but no size the call cannot know how much room there is, so it is
    // refused.
    EXPECT_EQ(RegQueryValueExW(key, u"Six", nullptr, nullptr, exact.data(), nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(Registry, ReportsMissingValuesKeysAndHandles) {
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(key, u"Absent", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueW(key, u"Absent"), ERROR_FILE_NOT_FOUND);
    HKEY missing = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Nobody", 0, KEY_READ, &missing), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing, nullptr);
    // A value that no open or create call returned here, to show that handles are looked up before
    // use instead of being followed as pointers.
    const HKEY made_up = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x7777));
    EXPECT_EQ(RegQueryValueExW(made_up, u"x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(made_up), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, HandleRightsLimitWhatItMayDo) {
    set(u"Kept", REG_DWORD, Bytes(4, 7));
    // Read access must stop all three kinds of change: setting a value, deleting one and creating
    // a subkey.
    HKEY reader = openApp(KEY_READ);
    const BYTE one[4] = {1};
    EXPECT_EQ(RegSetValueExW(reader, u"Kept", 0, REG_DWORD, one, 4), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueW(reader, u"Kept"), ERROR_ACCESS_DENIED);
    HKEY child = nullptr;
    EXPECT_EQ(RegCreateKeyExW(reader, u"Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
              ERROR_ACCESS_DENIED);
    RegCloseKey(reader);

    // The reverse case: the right to set values does not include reading them, not even their
    // size.
    HKEY writer = openApp(KEY_SET_VALUE);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(writer, u"Kept", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
    RegCloseKey(writer);

    // Reads through the full-access key to prove that the refused calls changed nothing: the data
    // is still four bytes of 7, not the 1, 0, 0, 0 that the reader tried to write.
    Bytes read(4);
    size = 4;
    ASSERT_EQ(RegQueryValueExW(key, u"Kept", nullptr, nullptr, read.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(read, Bytes(4, 7));
}

// The second write finds the value under another case and replaces its data, but the spelling from
// the first write stays. Key names follow the same rule.
TEST_F(Registry, NamesIgnoreAsciiCaseAndKeepTheirSpelling) {
    set(u"MixedCase", REG_DWORD, Bytes(4, 1));
    set(u"MIXEDCASE", REG_DWORD, Bytes(4, 2));
    HKEY again = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\vendor\\APP", 0, KEY_READ, &again), ERROR_SUCCESS);
    char16_t name[32];
    DWORD length = 32;
    Bytes data(4);
    DWORD size = 4;
    ASSERT_EQ(RegEnumValueW(again, 0, name, &length, nullptr, nullptr, data.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(name, length), u"MixedCase");
    EXPECT_EQ(data, Bytes(4, 2));
    // The length goes in as the buffer's room and comes out as the name's length, so it has to be
    // reset before the next call. Index 1 must be past the end, which proves that the two writes
    // made one value.
    length = 32;
    EXPECT_EQ(RegEnumValueW(again, 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

    HKEY vendor = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"software\\VENDOR", 0, KEY_READ, &vendor), ERROR_SUCCESS);
    length = 32;
    ASSERT_EQ(RegEnumKeyExW(vendor, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(name, length), u"App");
    RegCloseKey(vendor);
    RegCloseKey(again);
}

TEST_F(Registry, EnumeratesInCreationOrderWithSizedBuffers) {
    // The names are deliberately out of alphabetical order, so a sorted enumeration would fail the
    // check below.
    for (const char16_t* child : {u"Zeta", u"Alpha", u"Middle"}) {
        HKEY created = nullptr;
        DWORD disposition = 0;
        ASSERT_EQ(RegCreateKeyExW(key, child, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, &disposition),
                  ERROR_SUCCESS);
        EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
        RegCloseKey(created);
    }
    HKEY again = nullptr;
    DWORD disposition = 0;
    // Opening an existing key through the create call, in another case, must neither add a fourth
    // key nor move Alpha in the order.
    ASSERT_EQ(RegCreateKeyExW(key, u"alpha", 0, nullptr, 0, KEY_READ, nullptr, &again, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(again);
    set(u"LongValueName", REG_BINARY, Bytes(300, 9));

    std::vector<std::u16string> names;
    char16_t name[16];
    for (DWORD index = 0;; ++index) {
        // Reset on each pass, because the call overwrites it with the length of the name it
        // returned.
        DWORD length = 16;
        const LSTATUS result = RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (result == ERROR_NO_MORE_ITEMS) break;
        ASSERT_EQ(result, ERROR_SUCCESS);
        names.emplace_back(name, length);
    }
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Zeta", u"Alpha", u"Middle"}));

    DWORD length = 5;  // "Zeta" and its terminator
    EXPECT_EQ(RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    // Room for the four letters of Zeta but not for the terminator, which counts on input although
    // the returned length leaves it out.
    length = 4;
    EXPECT_EQ(RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    // LongValueName has 13 characters and so needs room for 14; value names follow the same rule
    // as key names.
    length = 13;
    EXPECT_EQ(RegEnumValueW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);

    // The longest names are counted in characters without the terminator, 6 for Middle and 13 for
    // LongValueName, while the longest value is counted in bytes.
    DWORD subKeys = 0, longestSubKey = 0, values = 0, longestName = 0, longestValue = 0;
    ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, &longestSubKey, nullptr, &values, &longestName,
                               &longestValue, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 3u);
    EXPECT_EQ(longestSubKey, 6u);
    EXPECT_EQ(values, 1u);
    EXPECT_EQ(longestName, 13u);
    EXPECT_EQ(longestValue, 300u);
}

TEST_F(Registry, DeletesOnlyLeafKeysAndStaleHandlesNoticeIt) {
    HKEY child = nullptr;
    // Creates both levels, but the handle belongs to Grandchild, the last part of the path.
    ASSERT_EQ(RegCreateKeyExW(key, u"Child\\Grandchild", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
              ERROR_SUCCESS);
    // A key that still has a subkey is refused, so Child can go only after Grandchild has been
    // deleted.
    EXPECT_EQ(RegDeleteKeyW(key, u"Child"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(key, u"Child\\Grandchild"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyW(key, u"Child\\Grandchild"), ERROR_FILE_NOT_FOUND);
    const BYTE one[4] = {1};
    // The handle stays open after its key is deleted. Writing through it must report the deletion
    // and must not bring the key back.
    EXPECT_EQ(RegSetValueExW(child, u"x", 0, REG_DWORD, one, 4), ERROR_KEY_DELETED);
    EXPECT_EQ(RegDeleteKeyW(key, u"Child"), ERROR_SUCCESS);
    RegCloseKey(child);
}

TEST_F(Registry, DeletesWholeTrees) {
    for (const char16_t* path : {u"Tree\\A\\B", u"Tree\\C", u"Other"}) {
        HKEY created = nullptr;
        ASSERT_EQ(RegCreateKeyExW(key, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr), ERROR_SUCCESS);
        RegCloseKey(created);
    }
    set(u"OnApp", REG_DWORD, Bytes(4, 1));
    // Removes the named key with all that is below it, found without regard to case. Other and the
    // value OnApp are left for the second half of the test.
    ASSERT_EQ(RegDeleteTreeW(key, u"tree"), ERROR_SUCCESS);
    HKEY gone = nullptr;
    EXPECT_EQ(RegOpenKeyExW(key, u"Tree\\C", 0, KEY_READ, &gone), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteTreeW(key, u"Tree"), ERROR_FILE_NOT_FOUND);

    // Without a name the call empties the key itself, values included, but keeps it: the same
    // handle still answers the query below. The counters start at 9 so that a 0 must have been
    // written by the call.
    ASSERT_EQ(RegDeleteTreeW(key, nullptr), ERROR_SUCCESS);
    DWORD subKeys = 9, values = 9;
    ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 0u);
    EXPECT_EQ(values, 0u);
}

TEST_F(Registry, ADamagedHiveIsReportedAndLeftAsItWas) {
    const std::filesystem::path hive = root.path() / "registry" / "HKEY_CURRENT_USER.store";
    std::string original;
    {
        // The inner block closes this stream before the file is overwritten.
        std::ifstream in(hive, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(original.empty());
    const std::string cut = original.substr(0, original.size() - 4);  // the closing line lost
    // The temporary stream is flushed and closed at the end of the statement, so the next call
    // sees the shortened file.
    std::ofstream(hive, std::ios::binary | std::ios::trunc) << cut;

    DWORD size = 0;
    // The value x was never set, so an intact hive would answer ERROR_FILE_NOT_FOUND. ERROR_BADDB
    // shows that the file is read again even for a key opened earlier.
    EXPECT_EQ(RegQueryValueExW(key, u"x", nullptr, nullptr, nullptr, &size), ERROR_BADDB);
    const BYTE one[4] = {1};
    EXPECT_EQ(RegSetValueExW(key, u"x", 0, REG_DWORD, one, 4), ERROR_BADDB);
    std::ifstream in(hive, std::ios::binary);
    // The refused write must not replace the damaged file with a new one, which would lose what
    // could still be recovered from it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), cut);
}

TEST_F(Registry, AFreshRootNamesItsCommonApplicationDataFolder) {
    HKEY folders = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                            u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0, KEY_READ,
                            &folders),
              ERROR_SUCCESS);
    char16_t path[512] = {};
    // Holds back the last of the 512 characters, which stays zero from the initialization, so the
    // text ends even if the data fills the space offered.
    DWORD size = sizeof path - 2;
    DWORD type = 0;
    ASSERT_EQ(RegQueryValueExW(folders, u"Common AppData", nullptr, &type, reinterpret_cast<BYTE*>(path), &size),
              ERROR_SUCCESS);
    RegCloseKey(folders);
    EXPECT_EQ(type, REG_SZ);
    const std::u16string expected = std::filesystem::path(root.path() / "ProgramData").u16string();
    EXPECT_EQ(std::u16string(path), expected);
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "ProgramData"));
}

TEST_F(Registry, KeyPathsBeyondTheRegistryLimitsAreRefused) {
    const std::u16string longestName(255, u'n');
    // Cases come in pairs around the two limits, 255 characters for a name and 512 levels for a
    // key. Levels count from the hive's root, not from the base handle: below the fixture's key 3
    // + 509 = 512 passes and 3 + 510 = 513 does not. Empty parts, from leading or trailing
    // backslashes, add no level.
    const struct {
        const char* what;
        HKEY base;
        std::u16string path;
        bool withinLimits;
    } cases[] = {
        {"a name of 255 characters", HKEY_CURRENT_USER, longestName, true},
        {"a name of 256 characters", HKEY_CURRENT_USER, longestName + u'n', false},
        {"512 levels", HKEY_CURRENT_USER, KeyChain(512, longestName), true},
        {"512 levels with empty components", HKEY_CURRENT_USER, u"\\\\" + KeyChain(512) + u"\\", true},
        {"513 levels", HKEY_CURRENT_USER, KeyChain(513), false},
        {"10,000 levels", HKEY_CURRENT_USER, KeyChain(10000), false},
        {"512 levels below a key 3 levels deep", key, KeyChain(509), true},
        {"513 levels below a key 3 levels deep", key, KeyChain(510), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LSTATUS expected = c.withinLimits ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
        HKEY created = nullptr;
        EXPECT_EQ(RegCreateKeyExW(c.base, c.path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr),
                  expected);
        RegCloseKey(created);
        HKEY opened = nullptr;
        EXPECT_EQ(RegOpenKeyExW(c.base, c.path.c_str(), 0, KEY_READ, &opened), expected);
        RegCloseKey(opened);
        // Removes only the last key of the path, and only because nothing lies below it. Its
        // parents stay, which does not disturb the later cases.
        EXPECT_EQ(RegDeleteKeyW(c.base, c.path.c_str()), expected);
        // For a valid path the key has just been deleted, so it is now missing; a path beyond the
        // limits is refused before that matters.
        EXPECT_EQ(RegDeleteTreeW(c.base, c.path.c_str()), c.withinLimits ? ERROR_FILE_NOT_FOUND : expected);
    }
}

TEST_F(Registry, AHiveBeyondTheRegistryLimitsIsADamagedHive) {
    const std::filesystem::path hive = root.path() / "registry" / "HKEY_CURRENT_USER.store";
    // Builds a store file with the header, the root key, one deep key and the closing line. The
    // keys between the root and the deep one are not listed. Narrowing the path is lossless
    // because it is ASCII.
    const auto hiveWithKey = [](const std::u16string& path) {
        return "winapi-store 1\nkey \\\nkey \\" + std::string(path.begin(), path.end()) + "\nend\n";
    };
    const std::u16string longestName(255, u'n');
    const struct {
        const char* what;
        std::u16string path;
    } cases[] = {
        {"a name of 256 characters", longestName + u'n'},
        {"513 levels", KeyChain(513)},
        {"10,000 levels", KeyChain(10000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string damaged = hiveWithKey(c.path);
        std::ofstream(hive, std::ios::binary | std::ios::trunc) << damaged;
        DWORD size = 0;
        // Uses the predefined root key because these files do not contain the fixture's
        // Software\Vendor\App.
        EXPECT_EQ(RegQueryValueExW(HKEY_CURRENT_USER, u"x", nullptr, nullptr, nullptr, &size), ERROR_BADDB);
        const BYTE one[4] = {1};
        EXPECT_EQ(RegSetValueExW(HKEY_CURRENT_USER, u"x", 0, REG_DWORD, one, 4), ERROR_BADDB);
        EXPECT_EQ(ReadWholeFile(hive), damaged);
    }

    // The counterpart: a file exactly at both limits, 512 levels with a last name of 255
    // characters, must still load, so reading a hive is no stricter than creating keys.
    std::ofstream(hive, std::ios::binary | std::ios::trunc) << hiveWithKey(KeyChain(512, longestName));
    HKEY deepest = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, KeyChain(512, longestName).c_str(), 0, KEY_READ, &deepest),
              ERROR_SUCCESS);
    RegCloseKey(deepest);
}

}  // namespace
