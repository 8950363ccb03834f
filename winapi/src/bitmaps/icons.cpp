// Icons from icon resources.
#include "winapi/icons.h"

#include "bitmaps/bitmap_handles.h"
#include "bitmaps/gdi_objects.h"
#include "bitmaps/icon_handles.h"
#include "last_error_result.h"
#include "winapi/kernel.h"

namespace winapi {

HICON LoadIconImage(HINSTANCE instance, LPCWSTR name, LONG width, LONG height) {
    std::optional<PixelImage> image = ResourceImage(instance, name, RT_GROUP_ICON);
    // ReadPackedDib also accepts 24 bits per pixel, so the depth is checked here for icons. A
    // missing image goes to the next line instead, which keeps the error already set.
    if (image && image->bitsPerPixel != 32) return FailWith<HICON>(ERROR_INVALID_DATA, nullptr);
    if (!image) return nullptr;
    return static_cast<HICON>(
        InsertHandle(std::make_shared<IconObject>(ImageAtSize(std::move(*image), width, height))));
}

}  // namespace winapi

using namespace winapi;

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) { return LoadIconImage(instance, name, 0, 0); }

BOOL DestroyIcon(HICON icon) { return RemoveHandleOf<IconObject>(icon) ? TRUE : FailWith(ERROR_INVALID_HANDLE, FALSE); }

// The hotspot is the centre, so a 32 by 32 icon gives 16, 16. There is no mask bitmap. The colour
// bitmap is a copy of the icon's pixels under a new handle made on each call, so the caller must
// delete it, and changing its bits leaves the icon as it was.
BOOL GetIconInfo(HICON handle, ICONINFO* info) {
    const std::shared_ptr<IconObject> icon = FindHandleOf<IconObject>(handle);
    if (!icon || info == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    *info = ICONINFO{TRUE, static_cast<DWORD>(icon->image.width / 2), static_cast<DWORD>(icon->image.height / 2),
                     nullptr, InsertBitmap(icon->image)};
    return TRUE;
}
