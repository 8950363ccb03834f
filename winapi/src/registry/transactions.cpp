// Making, committing and rolling back transactions of registry keys.
#include "winapi/transactions.h"

#include <memory>

#include "last_error_result.h"
#include "registry/registry_transaction.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Commit and Rollback have the same signature, so a member pointer lets both share the lookup and
// the error handling. The handle stays in the table: ending the same transaction a second time
// finds the object and fails with ERROR_TRANSACTION_NOT_ACTIVE.
BOOL EndTransaction(HANDLE transaction, DWORD (RegistryTransaction::*end)()) {
    const auto found = FindHandleOf<RegistryTransaction>(transaction);
    if (!found) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (const DWORD error = (found.get()->*end)()) return FailWith(error, FALSE);
    return TRUE;
}

}  // namespace

HANDLE CreateTransaction(LPSECURITY_ATTRIBUTES /*transactionAttributes*/, LPGUID unitOfWork, DWORD /*createOptions*/,
                         DWORD /*isolationLevel*/, DWORD /*isolationFlags*/, DWORD /*timeout*/,
                         LPWSTR /*description*/) {
    if (unitOfWork != nullptr) return FailWith(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    // The new transaction is not tied to a hive yet; the first key used with it decides that.
    return InsertHandle(std::make_shared<RegistryTransaction>());
}

BOOL CommitTransaction(HANDLE transaction) { return EndTransaction(transaction, &RegistryTransaction::Commit); }

BOOL RollbackTransaction(HANDLE transaction) { return EndTransaction(transaction, &RegistryTransaction::Rollback); }
