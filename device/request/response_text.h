// A response body as text: UTF-8 when the content type or the "charset"
// header says so, else line by line UTF-8 where a line is valid UTF-8 and
// the process's multibyte code page where it is not.
#pragma once

#include <wx/stream.h>

#include <cstdint>
#include <string>

namespace device {

// Bodies longer than this are cut: a device that never stops sending must
// not hold the user interface.
inline constexpr std::uint64_t kLongestResponseText = 16 * 1024 * 1024;

// Reads the whole body (every byte, NUL bytes included) and converts it.
// A body declared UTF-8 that is not valid UTF-8 gives the empty text.
// Always true.
bool ReadResponseText(std::u16string& out, wxInputStream& stream, const std::u16string& contentType,
                      const std::u16string& charset);

// The conversion alone.
std::u16string ResponseBytesToText(const std::string& bytes, bool declaredUtf8);

}  // namespace device
