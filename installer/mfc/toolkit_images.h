// The bitmaps and icons of the Windows side as toolkit images.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "winapi/bitmaps.h"
#include "winapi/user.h"

namespace mfc {

// An invalid bitmap or icon for a handle that is none.
wxBitmap ToWxBitmap(HBITMAP bitmap);
wxIcon ToWxIcon(HICON icon);

}  // namespace mfc
