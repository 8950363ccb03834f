// Transactions: a transaction collects the changes made through the
// registry keys opened in it (RegOpenKeyTransactedW and
// RegCreateKeyTransactedW of winapi/registry.h). Nobody else sees them
// until CommitTransaction makes them all at once, in one atomic write of
// the hive; RollbackTransaction, or closing the handle with CloseHandle
// before a commit, drops them. Its keys read the hive as the transaction
// first read it, with its own changes made on it: what others write
// meanwhile shows after the commit.
//
// A transaction covers the keys of one hive, the first one it is used
// with; a key of another hive cannot be opened in it (ERROR_NOT_SUPPORTED).
// Once it has ended, by commit or rollback, its keys and the transaction
// itself give ERROR_TRANSACTION_NOT_ACTIVE.
#pragma once

#include "winapi/files.h"
#include "winapi/types.h"

struct GUID;
using LPGUID = GUID*;

inline constexpr DWORD ERROR_TRANSACTION_NOT_ACTIVE = 6701;

// The unit of work must be null. The attributes, options, isolation
// values, timeout and description are accepted and not kept: a
// transaction never times out. INVALID_HANDLE_VALUE with the last error
// on failure.
HANDLE CreateTransaction(LPSECURITY_ATTRIBUTES transactionAttributes, LPGUID unitOfWork, DWORD createOptions,
                         DWORD isolationLevel, DWORD isolationFlags, DWORD timeout, LPWSTR description);

// Makes every change of the transaction, in the order they were made, on
// the hive as it is now, in one write. When one of them cannot be made
// there any more (its key was deleted meanwhile, say) or the hive cannot
// be written, none is made: FALSE with that error as the last error. The
// transaction ends either way.
BOOL CommitTransaction(HANDLE transaction);

BOOL RollbackTransaction(HANDLE transaction);
