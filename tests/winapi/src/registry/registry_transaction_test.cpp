/*
 * Checks registry changes made inside a transaction: they show through the transaction's own keys,
 * reach the hive file in one replacement at the commit, and leave no trace after a rollback, a
 * close or a failed commit. The fixture prepares a key with two values, opens a transaction and
 * then resets the counter of file replacements, so the counts in the tests cover only what
 * follows. Tests compare three views of the hive: keys opened in the transaction, plain keys
 * opened outside it, and the bytes of the store file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/winapi/store_replacements.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/com.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"
#include "winapi/transactions.h"

namespace {

constexpr char16_t kApp[] = u"Software\\Vendor\\App";

// Gives the file's exact bytes, for comparing a hive before and after. A file that cannot be
// opened gives an empty text, not an error.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LSTATUS SetNumber(HKEY key, const char16_t* name, DWORD number) {
    return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
}

// The number, or 0xFFFFFFFF when the value cannot be read.
DWORD NumberOf(HKEY key, const char16_t* name) {
    // A value longer than four bytes also counts as unreadable, because it does not fit. Tests
    // must not store 0xFFFFFFFF itself, or they could not tell it from a missing value.
    DWORD number = 0;
    DWORD size = sizeof number;
    if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size) != ERROR_SUCCESS) {
        return 0xFFFFFFFF;
    }
    return number;
}

DWORD ValueCount(HKEY key) {
    DWORD values = 0;
    EXPECT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_SUCCESS);
    return values;
}

// Opens a key outside any transaction. Failure gives null without failing the test, because tests
// also use this to prove that a key is not there.
HKEY OpenPlain(const std::u16string& path) {
    HKEY key = nullptr;
    return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS ? key : nullptr;
}

// Creates or opens a key inside the transaction; unlike OpenPlain it records a test failure when
// the call fails. The caller closes the handle, which does not undo the creation.
HKEY CreateIn(HANDLE transaction, const std::u16string& path, DWORD* disposition = nullptr) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyTransactedW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                      disposition, transaction, nullptr),
              ERROR_SUCCESS);
    return key;
}

HKEY OpenIn(HANDLE transaction, const std::u16string& path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyTransactedW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key, transaction, nullptr),
              ERROR_SUCCESS);
    return key;
}

// Failure is INVALID_HANDLE_VALUE, not null, so that is what callers have to compare with.
HANDLE NewTransaction() { return CreateTransaction(nullptr, nullptr, 0, 0, 0, 0, nullptr); }

class RegistryTransactions : public testing::Test {
protected:
    void SetUp() override {
        HKEY app = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kApp, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &app, nullptr),
                  ERROR_SUCCESS);
        // Two values, so that one can be overwritten and the other deleted by the tests.
        ASSERT_EQ(SetNumber(app, u"Kept", 1), ERROR_SUCCESS);
        ASSERT_EQ(SetNumber(app, u"Dropped", 2), ERROR_SUCCESS);
        RegCloseKey(app);
        transaction = NewTransaction();
        ASSERT_NE(transaction, INVALID_HANDLE_VALUE);
        // Discards the replacements caused by the preparation above. Without it the first count
        // taken in a test would include them.
        writes.Take();
    }
    // The handle still has to be closed after a commit or rollback, since those end the
    // transaction but not the handle.
    void TearDown() override { CloseHandle(transaction); }

    // A change of every kind below the application's key.
    void ChangeEverything(HANDLE in) {
        // The changes belong to the transaction and not to the handle they were made through, so
        // both keys can be closed here and the changes still be seen or committed later. The
        // result is Kept 10, Added 3, no Dropped, and two new keys with Deep 4 in the inner one.
        HKEY app = OpenIn(in, kApp);
        EXPECT_EQ(SetNumber(app, u"Kept", 10), ERROR_SUCCESS);
        EXPECT_EQ(SetNumber(app, u"Added", 3), ERROR_SUCCESS);
        EXPECT_EQ(RegDeleteValueW(app, u"Dropped"), ERROR_SUCCESS);
        RegCloseKey(app);
        HKEY group = CreateIn(in, std::u16string(kApp) + u"\\Group\\Inner");
        EXPECT_EQ(SetNumber(group, u"Deep", 4), ERROR_SUCCESS);
        RegCloseKey(group);
    }

    testing_support::TemporaryMachineRoot root;
    // Members are built in the order they are declared: the path needs the root, and the counter
    // below needs the path.
    const std::filesystem::path hive = testing_support::UserHiveStore(root.path());
    testing_support::StoreReplacements writes{hive};
    HANDLE transaction = nullptr;
};

TEST_F(RegistryTransactions, ChangesAreSeenThroughTheTransactionsKeysOnlyUntilTheCommit) {
    ChangeEverything(transaction);

    HKEY transacted = OpenIn(transaction, kApp);
    EXPECT_EQ(NumberOf(transacted, u"Kept"), 10u);
    EXPECT_EQ(NumberOf(transacted, u"Added"), 3u);
    EXPECT_EQ(NumberOf(transacted, u"Dropped"), 0xFFFFFFFFu);
    // Kept and Added; the deleted value must vanish from the count as well as from lookups.
    EXPECT_EQ(ValueCount(transacted), 2u);
    char16_t name[16];
    DWORD length = 16;
    EXPECT_EQ(RegEnumKeyExW(transacted, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(name, length), u"Group");
    // Names ignore case for keys that so far exist only in the transaction, too.
    HKEY inner = OpenIn(transaction, std::u16string(kApp) + u"\\group\\INNER");
    EXPECT_EQ(NumberOf(inner, u"Deep"), 4u);

    // The plain key still shows the state from SetUp, and the new group cannot be opened at all.
    HKEY plain = OpenPlain(kApp);
    EXPECT_EQ(NumberOf(plain, u"Kept"), 1u);
    EXPECT_EQ(NumberOf(plain, u"Dropped"), 2u);
    EXPECT_EQ(NumberOf(plain, u"Added"), 0xFFFFFFFFu);
    EXPECT_EQ(OpenPlain(std::u16string(kApp) + u"\\Group"), nullptr);
    EXPECT_EQ(writes.Take(), 0);

    ASSERT_TRUE(CommitTransaction(transaction));
    // Six changes, to three values at the top, two keys and one value below, arrive as a single
    // replacement of the file, so a reader never finds half of them.
    EXPECT_EQ(writes.Take(), 1);
    // This handle was opened before the commit and needs no reopening to see the new contents.
    EXPECT_EQ(NumberOf(plain, u"Kept"), 10u);
    EXPECT_EQ(NumberOf(plain, u"Added"), 3u);
    EXPECT_EQ(NumberOf(plain, u"Dropped"), 0xFFFFFFFFu);
    HKEY committed = OpenPlain(std::u16string(kApp) + u"\\Group\\Inner");
    EXPECT_EQ(NumberOf(committed, u"Deep"), 4u);
    for (HKEY key : {transacted, inner, plain, committed}) RegCloseKey(key);
}

TEST_F(RegistryTransactions, ACommitLeavesTheSameContentsAsThePlainCalls) {
    ChangeEverything(transaction);
    ASSERT_TRUE(CommitTransaction(transaction));
    const std::string committed = FileText(hive);

    // A second root takes over while it exists, so the plain calls below build their hive from
    // nothing in their own store.
    testing_support::TemporaryMachineRoot other;
    HKEY app = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kApp, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &app, nullptr),
              ERROR_SUCCESS);
    // Repeats the steps of SetUp and ChangeEverything in the same order. The files are compared
    // byte by byte, so a different order of creation could make them differ even with equal
    // values.
    SetNumber(app, u"Kept", 1);
    SetNumber(app, u"Dropped", 2);
    SetNumber(app, u"Kept", 10);
    SetNumber(app, u"Added", 3);
    RegDeleteValueW(app, u"Dropped");
    HKEY group = nullptr;
    ASSERT_EQ(RegCreateKeyExW(app, u"Group\\Inner", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &group, nullptr),
              ERROR_SUCCESS);
    SetNumber(group, u"Deep", 4);
    RegCloseKey(group);
    RegCloseKey(app);
    EXPECT_EQ(FileText(testing_support::UserHiveStore(other.path())), committed);
}

TEST_F(RegistryTransactions, ItsKeysReadTheHiveAsFirstReadAndTheCommitKeepsWhatOthersWroteMeanwhile) {
    HKEY transacted = OpenIn(transaction, kApp);
    // Both steps in the transaction come before the plain writes, so its view of the hive is fixed
    // by then.
    ASSERT_EQ(SetNumber(transacted, u"Kept", 10), ERROR_SUCCESS);
    HKEY plain = OpenPlain(kApp);
    ASSERT_EQ(SetNumber(plain, u"Other", 5), ERROR_SUCCESS);
    ASSERT_EQ(SetNumber(plain, u"Kept", 6), ERROR_SUCCESS);
    // The transaction sees neither of the later plain writes: Other is missing, and Kept is its
    // own 10 instead of 6.
    EXPECT_EQ(NumberOf(transacted, u"Other"), 0xFFFFFFFFu);
    EXPECT_EQ(NumberOf(transacted, u"Kept"), 10u);
    ASSERT_TRUE(CommitTransaction(transaction));
    // The commit applies the transaction's changes to the hive as it is now rather than writing
    // back the old view. Other therefore survives with 5, while Kept, changed on both sides, ends
    // with the transaction's 10.
    EXPECT_EQ(NumberOf(plain, u"Other"), 5u);
    EXPECT_EQ(NumberOf(plain, u"Kept"), 10u);
    RegCloseKey(transacted);
    RegCloseKey(plain);
}

TEST_F(RegistryTransactions, AFailedCommitWritesNothingAndEndsTheTransaction) {
    HKEY app = OpenIn(transaction, kApp);
    ASSERT_EQ(SetNumber(app, u"Kept", 10), ERROR_SUCCESS);
    HKEY group = CreateIn(transaction, std::u16string(kApp) + u"\\Group");
    ASSERT_EQ(SetNumber(group, u"Value", 1), ERROR_SUCCESS);
    // Removes the changed key's parent behind the transaction's back, so the commit has no key
    // left to apply the changes to.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Vendor"), ERROR_SUCCESS);
    // Drops the replacement made by the delete, leaving only what the commit writes to be counted.
    writes.Take();
    const std::string before = FileText(hive);

    EXPECT_FALSE(CommitTransaction(transaction));
    EXPECT_EQ(GetLastError(), ERROR_KEY_DELETED);
    EXPECT_EQ(writes.Take(), 0);
    EXPECT_EQ(FileText(hive), before);
    // The failed commit ended the transaction, so its keys refuse further changes and there is
    // nothing left to roll back. A caller has to start again with a new transaction.
    EXPECT_EQ(SetNumber(app, u"Kept", 11), static_cast<LSTATUS>(ERROR_TRANSACTION_NOT_ACTIVE));
    EXPECT_FALSE(RollbackTransaction(transaction));
    EXPECT_EQ(GetLastError(), ERROR_TRANSACTION_NOT_ACTIVE);
    RegCloseKey(group);
    RegCloseKey(app);
}

TEST_F(RegistryTransactions, RollingBackOrClosingWithoutACommitWritesNothing) {
    const std::string before = FileText(hive);
    ChangeEverything(transaction);
    ASSERT_TRUE(RollbackTransaction(transaction));
    EXPECT_FALSE(CommitTransaction(transaction));
    EXPECT_EQ(GetLastError(), ERROR_TRANSACTION_NOT_ACTIVE);
    // A finished transaction also refuses to open new keys, with the same error as a second
    // attempt to end it.
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyTransactedW(HKEY_CURRENT_USER, kApp, 0, KEY_READ, &key, transaction, nullptr),
              static_cast<LSTATUS>(ERROR_TRANSACTION_NOT_ACTIVE));

    // The first transaction is over, so closing without a commit needs one of its own. The two
    // checks at the end cover both.
    HANDLE closed = NewTransaction();
    ChangeEverything(closed);
    ASSERT_TRUE(CloseHandle(closed));
    EXPECT_EQ(writes.Take(), 0);
    EXPECT_EQ(FileText(hive), before);
}

TEST_F(RegistryTransactions, DeletesLeafKeysAtTheCommit) {
    HKEY app = OpenPlain(kApp);
    HKEY leaf = nullptr;
    // Created outside the transaction, so both keys are in the hive before the transaction first
    // reads it.
    ASSERT_EQ(RegCreateKeyExW(app, u"Parent\\Leaf", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &leaf, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(leaf);
    HKEY transacted = OpenIn(transaction, kApp);
    // The rules of the plain delete hold here as well: a key with subkeys is refused, and a
    // missing one is reported at once instead of at the commit.
    EXPECT_EQ(RegDeleteKeyTransactedW(transacted, u"Parent", 0, 0, transaction, nullptr), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyTransactedW(transacted, u"Missing", 0, 0, transaction, nullptr), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyTransactedW(transacted, u"Parent\\Leaf", 0, 0, transaction, nullptr), ERROR_SUCCESS);
    HKEY gone = nullptr;
    EXPECT_EQ(RegOpenKeyTransactedW(transacted, u"Parent\\Leaf", 0, KEY_READ, &gone, transaction, nullptr),
              ERROR_FILE_NOT_FOUND);
    // Until the commit the leaf is gone only inside the transaction.
    EXPECT_NE(OpenPlain(std::u16string(kApp) + u"\\Parent\\Leaf"), nullptr);

    ASSERT_TRUE(CommitTransaction(transaction));
    EXPECT_EQ(OpenPlain(std::u16string(kApp) + u"\\Parent\\Leaf"), nullptr);
    EXPECT_NE(OpenPlain(std::u16string(kApp) + u"\\Parent"), nullptr);
    RegCloseKey(transacted);
    RegCloseKey(app);
}

TEST_F(RegistryTransactions, CreatingTellsWhetherTheKeyWasThereInTheTransaction) {
    DWORD disposition = 0;
    RegCloseKey(CreateIn(transaction, kApp, &disposition));
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(CreateIn(transaction, std::u16string(kApp) + u"\\New", &disposition));
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // New exists only in the uncommitted transaction, yet creating it again in another case must
    // open it, because the answer comes from the transaction's view.
    RegCloseKey(CreateIn(transaction, std::u16string(kApp) + u"\\NEW", &disposition));
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
}

TEST_F(RegistryTransactions, ATransactionTakesTheKeysOfOneHive) {
    HKEY key = nullptr;
    // The first key opened ties the transaction to the HKEY_CURRENT_USER hive, and closing that
    // key does not release it.
    RegCloseKey(OpenIn(transaction, kApp));
    // The empty path names the hive's root, so the refusal cannot come from a missing key.
    EXPECT_EQ(RegOpenKeyTransactedW(HKEY_LOCAL_MACHINE, u"", 0, KEY_READ, &key, transaction, nullptr),
              static_cast<LSTATUS>(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(key, nullptr);
}

TEST_F(RegistryTransactions, RefusesBadHandlesAndArguments) {
    HKEY key = nullptr;
    HKEY plain = OpenPlain(kApp);
    // A registry key's handle is a real handle of the wrong kind, so the call has to check what a
    // handle stands for and not just that it exists.
    EXPECT_EQ(RegOpenKeyTransactedW(HKEY_CURRENT_USER, kApp, 0, KEY_READ, &key, plain, nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyTransactedW(HKEY_CURRENT_USER, kApp, 0, KEY_READ, &key, nullptr, nullptr),
              ERROR_INVALID_HANDLE);
    int extended = 0;
    // The extended parameter has to be null; any pointer is refused, whatever it points to.
    EXPECT_EQ(RegOpenKeyTransactedW(HKEY_CURRENT_USER, kApp, 0, KEY_READ, &key, transaction, &extended),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCreateKeyTransactedW(HKEY_CURRENT_USER, nullptr, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr,
                                      transaction, nullptr),
              ERROR_INVALID_PARAMETER);
    // One character more than the 255 allowed for a key name. Open and delete must report the bad
    // argument rather than a missing key.
    const std::u16string tooLong(256, u'n');
    EXPECT_EQ(RegCreateKeyTransactedW(HKEY_CURRENT_USER, tooLong.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                      nullptr, transaction, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegOpenKeyTransactedW(HKEY_CURRENT_USER, tooLong.c_str(), 0, KEY_READ, &key, transaction, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteKeyTransactedW(HKEY_CURRENT_USER, tooLong.c_str(), 0, 0, transaction, nullptr),
              ERROR_INVALID_PARAMETER);
    HKEY readOnly = nullptr;
    ASSERT_EQ(RegOpenKeyTransactedW(HKEY_CURRENT_USER, kApp, 0, KEY_READ, &readOnly, transaction, nullptr),
              ERROR_SUCCESS);
    // Access rights bind transacted keys like plain ones: a read-only key can neither set a value
    // nor serve as the base for a new key.
    EXPECT_EQ(SetNumber(readOnly, u"Kept", 3), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCreateKeyTransactedW(readOnly, u"Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr,
                                      transaction, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_FALSE(CommitTransaction(plain));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    GUID unitOfWork{};
    // Asking for a unit of work is refused as a bad argument instead of being ignored, so a caller
    // cannot believe it took effect.
    EXPECT_EQ(CreateTransaction(nullptr, &unitOfWork, 0, 0, 0, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    RegCloseKey(readOnly);
    RegCloseKey(plain);
}

TEST_F(RegistryTransactions, ATransactionWithoutChangesWritesNothing) {
    // Opening a key is not a change, so the commit succeeds without replacing the file.
    RegCloseKey(OpenIn(transaction, kApp));
    EXPECT_TRUE(CommitTransaction(transaction));
    EXPECT_EQ(writes.Take(), 0);
}

}  // namespace
