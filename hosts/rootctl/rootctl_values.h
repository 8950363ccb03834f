// Typed values as rootctl reads them from the command line and shows them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "winapi/types.h"

namespace rootctl {

// Every unit converted, NULs included (shown data may hold them). A word
// that is not UTF-8 gives the empty text; a text that is not well-formed
// UTF-16 shows as "(not well-formed UTF-16)".
std::u16string Wide(const std::string& text);
std::string Narrow(std::u16string_view text);

// "sz", "expand_sz", "multi_sz", "dword", "qword", "binary", "none".
std::optional<DWORD> TypeNamed(const std::string& name);
std::string TypeName(DWORD type);

// The bytes a value of the type holds for the command-line words: texts
// with terminators (one per word for multi_sz), numbers in decimal or with
// "0x", binary as hex digits. Nothing when the words do not fit the type.
std::optional<std::vector<BYTE>> ValueBytes(DWORD type, const std::vector<std::string>& words);

// One line: the data as its type reads.
std::string ShowValue(DWORD type, const BYTE* data, std::size_t size);

// "error 5 (access denied)".
std::string ErrorText(DWORD error);

}  // namespace rootctl
