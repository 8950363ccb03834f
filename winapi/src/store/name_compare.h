// Names of keys, values, printers and forms compare without regard to the
// case of ASCII letters; every other character compares exactly.
#pragma once

#include <string>
#include <string_view>

namespace winapi::store {

bool SameName(std::u16string_view a, std::u16string_view b);

// The name with ASCII letters in lower case: equal for names that are the same.
std::u16string FoldName(std::u16string_view name);

}  // namespace winapi::store
