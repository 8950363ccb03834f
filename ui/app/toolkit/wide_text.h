// Texts between the toolkit (wxString, UTF-32 here) and the Windows side
// (UTF-16).
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

namespace kestrum {

std::u16string ToUtf16(const wxString& text);
// Up to the first NUL; a lone surrogate becomes U+FFFD.
wxString FromUtf16(std::u16string_view text);

}  // namespace kestrum
