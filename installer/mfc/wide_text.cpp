/*
 * Converts UTF-16 text to toolkit strings and back through wxMBConvUTF16, which counts in bytes,
 * so lengths are scaled by sizeof(char16_t) each way.
 */
#include "installer/mfc/wide_text.h"

#include <wx/strconv.h>

namespace mfc {

wxString ToWx(std::u16string_view text) {
    return wxString(reinterpret_cast<const char*>(text.data()), wxMBConvUTF16(), text.size() * sizeof(char16_t));
}

std::u16string FromWx(const wxString& text) {
    const wxCharBuffer bytes = text.mb_str(wxMBConvUTF16());
    return std::u16string(reinterpret_cast<const char16_t*>(bytes.data()), bytes.length() / sizeof(char16_t));
}

}  // namespace mfc
