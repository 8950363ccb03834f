// Spooler stores of records: one record per top-level key, named by the
// key and read in the order the keys were created.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "store/key_tree.h"
#include "store/store_file.h"
#include "winapi/kernel.h"

namespace winapi {

// A record's name is its key in the store: not empty, and without the
// store's separator.
inline bool IsRecordName(std::u16string_view name) {
    return !name.empty() && name.find(u'\\') == std::u16string_view::npos;
}

// `load` makes a Record of a key.
template <class Record, class Load>
DWORD ReadStoreRecords(const std::filesystem::path& file, Load load, std::vector<Record>& records) {
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(file, tree)) return error;
    records.clear();
    for (const store::StoreKey* key : tree.Subkeys(u"")) records.push_back(load(*key));
    return ERROR_SUCCESS;
}

}  // namespace winapi
