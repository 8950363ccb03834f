#include "installer/mfc/cstring.h"

#include "installer/mfc/win_app.h"
#include "winapi/resources.h"

namespace mfc {

BOOL CString::LoadString(UINT id) {
    const char16_t* characters = nullptr;
    // A buffer size of 0 makes LoadStringW store a pointer to the resource's own characters
    // instead of copying them.
    const int length = LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&characters), 0);
    // String resources need not end in a null, so the length must be passed along.
    text_ = length > 0 ? std::u16string(characters, static_cast<std::size_t>(length)) : std::u16string();
    return length > 0 ? TRUE : FALSE;
}

}  // namespace mfc
