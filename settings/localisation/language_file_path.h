// Where the language file is: beside the library, named after it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "winapi/loader.h"

namespace settings {

// UTF-16 units of the buffer the path is formed in.
inline constexpr std::size_t kLanguageFilePathCapacity = 65536;

// The language file of a module file: the path cut at the last "_" of its
// file name, or, without one, less its last four characters (".dll"), then
// ".lng". Nothing for a path shorter than 5 characters or one that does not
// end in "dll" in any letter case. Never longer than the module path.
std::optional<std::u16string> LanguageFilePathForModule(std::u16string_view modulePath);

// The language file of `module`, from the long form of its file name, into
// `buffer` with a terminator. False for a null buffer, a capacity of 0 or
// the largest size value, a module whose file name is unknown or does not
// fit the buffer, and a module path that gives no language file.
bool LanguageFilePath(HMODULE module, char16_t* buffer, std::size_t capacity);

// The language file that this process reads: by the localisation role, the
// one of the module that holds this code (LanguageFilePath) or its sibling
// language file (SiblingFilePath). When that module is not one the loader
// loaded, the code is part of the program and the program's file stands in.
// Nothing when no path can be formed.
std::optional<std::u16string> OwnLanguageFilePath();

// Makes OwnLanguageFilePath give `path` from now on. For tests, whose
// program file is no library; call it before the first text lookup.
void SetLanguageFilePathForTesting(std::u16string path);

}  // namespace settings
