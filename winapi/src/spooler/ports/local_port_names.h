// The port names the Local Port monitor takes.
#pragma once

#include <string_view>

namespace winapi {

// A name without "\" ("LPT1:", "COM2:", "FILE:", "NUL", a file of the
// current folder), a UNC path "\\server\share" with or without names
// after the share, or a file path "X:\folder\file". Every name of a path
// is non-empty, so a path neither ends in "\" nor holds "\\" after its
// start. An empty name is none.
bool IsLocalPortName(std::u16string_view name);

}  // namespace winapi
