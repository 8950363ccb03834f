// A form as the form store keeps it: one key per form, its flags, size
// and imageable area (1/1000 mm) as REG_DWORD values.
#pragma once

#include <optional>
#include <string>

#include "store/key_tree.h"
#include "winapi/spooler.h"

namespace winapi {

struct FormRecord {
    std::u16string name;
    DWORD flags = FORM_USER;
    SIZEL size{};
    RECTL imageableArea{};
};

void StoreFormRecord(store::KeyTree& tree, const FormRecord& form);
// Nothing when the key does not hold a complete form.
std::optional<FormRecord> LoadFormRecord(const store::StoreKey& key);

}  // namespace winapi
