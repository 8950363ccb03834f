// UTF-16 texts of the class library to the toolkit's texts and back.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

namespace mfc {

wxString ToWx(std::u16string_view text);
std::u16string FromWx(const wxString& text);

}  // namespace mfc
