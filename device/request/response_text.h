// A response body as text: UTF-8 when the content type or the "charset"
// header says so, else line by line UTF-8 where a line is valid UTF-8 and
// the process's multibyte code page where it is not.
#pragma once

#include <wx/stream.h>

#include <cstdint>
#include <string>

namespace device {

// The body's bytes, NUL bytes included. False, with `bytes` empty, when the
// body is longer than `longest` bytes: one byte past the bound is the last
// read, so a device that never stops sending holds nothing up.
bool ReadResponseBytes(std::string& bytes, wxInputStream& stream, std::uint64_t longest);

// The body's bytes, converted. A body declared UTF-8 that is not valid UTF-8
// gives the empty text. False, with `out` empty, for a body longer than
// `longest` bytes.
bool ReadResponseText(std::u16string& out, wxInputStream& stream, const std::u16string& contentType,
                      const std::u16string& charset, std::uint64_t longest);

// The conversion alone.
std::u16string ResponseBytesToText(const std::string& bytes, bool declaredUtf8);

}  // namespace device
