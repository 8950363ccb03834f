// An image resource of either kind, bitmap or icon, at a size.
#include "bitmaps/bitmap_handles.h"
#include "bitmaps/icon_handles.h"
#include "last_error_result.h"
#include "winapi/bitmaps.h"
#include "winapi/kernel.h"

using namespace winapi;

HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags) {
    if ((flags & LR_LOADFROMFILE) != 0) return FailWith<HANDLE>(ERROR_NOT_SUPPORTED, nullptr);
    // Zero passes, since it means the resource's own side further down. A negative side must stop
    // here because ImageAtSize tests only for 0 and would compute a buffer size from it. Flags
    // other than LR_LOADFROMFILE have no effect.
    if (width < 0 || height < 0) return FailWith<HANDLE>(ERROR_INVALID_PARAMETER, nullptr);
    if (type == IMAGE_BITMAP) return LoadBitmapImage(instance, name, width, height);
    if (type == IMAGE_ICON) return LoadIconImage(instance, name, width, height);
    return FailWith<HANDLE>(ERROR_INVALID_PARAMETER, nullptr);
}
