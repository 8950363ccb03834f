// The text form of a store file, readable with any pager:
//
//   winapi-store 1
//   key \                            (the top key)
//   key \Software\Some%20Vendor
//   value 4 =Weight 03000000
//   value 1 =Name 4100340000000000
//   end
//
// One "key" line per key (its path after "\"), in creation order, each
// followed by its values: the registry type in decimal, the name after
// "=", the bytes in hexadecimal ("-" for none). In names, "%", space,
// control characters and DEL are written as "%" and two hex digits; the
// rest is UTF-8. The closing "end" line tells a complete file. Key paths
// keep the registry's limits (key_tree.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/key_tree.h"

namespace winapi::store {

// Nothing when a name is not well-formed UTF-16 or a key is beyond the
// limits (it could not be read back).
std::optional<std::string> FormatStore(const KeyTree& tree);

// Nothing for a text that is not a complete, well-formed store, or that has
// a key beyond the limits.
std::optional<KeyTree> ParseStore(std::string_view text);

}  // namespace winapi::store
