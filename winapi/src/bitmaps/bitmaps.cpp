// Bitmaps from bitmap resources, their records and bits.
#include <algorithm>
#include <cstring>

#include "bitmaps/bitmap_handles.h"
#include "bitmaps/gdi_objects.h"
#include "last_error_result.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace winapi {

HBITMAP InsertBitmap(PixelImage image) {
    return static_cast<HBITMAP>(InsertHandle(std::make_shared<BitmapObject>(std::move(image))));
}

// A side of 0 reaches ImageAtSize unchanged and keeps the resource's own length; LoadBitmapW
// passes 0 for both. On failure the last error is the one left by ResourceImage.
HBITMAP LoadBitmapImage(HINSTANCE instance, LPCWSTR name, LONG width, LONG height) {
    std::optional<PixelImage> image = ResourceImage(instance, name, RT_BITMAP);
    if (!image) return nullptr;
    return InsertBitmap(ImageAtSize(std::move(*image), width, height));
}

}  // namespace winapi

using namespace winapi;

namespace {

// The shared pointer keeps the bitmap alive for the whole call that uses it, even if its handle is
// removed meanwhile. Callers test it for null before touching the image.
std::shared_ptr<BitmapObject> FindBitmap(HGDIOBJ object) { return FindHandleOf<BitmapObject>(object); }

}  // namespace

HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) { return LoadBitmapImage(instance, name, 0, 0); }

int GetObjectW(HGDIOBJ object, int size, LPVOID out) {
    const std::shared_ptr<BitmapObject> bitmap = FindBitmap(object);
    if (!bitmap) return FailWith(ERROR_INVALID_HANDLE, 0);
    // A null buffer asks for the size needed. The handle is looked up first, so a bad handle fails
    // here too.
    if (out == nullptr) return static_cast<int>(sizeof(BITMAP));
    if (size < static_cast<int>(sizeof(BITMAP))) return FailWith(ERROR_INVALID_PARAMETER, 0);
    const PixelImage& image = bitmap->image;
    // The record's pixel pointer stays null; callers read the pixels with GetBitmapBits.
    const BITMAP record{0, image.width, image.height, image.Stride(), 1, image.bitsPerPixel, nullptr};
    std::memcpy(out, &record, sizeof record);
    return static_cast<int>(sizeof record);
}

LONG GetBitmapBits(HBITMAP handle, LONG count, LPVOID bits) {
    const std::shared_ptr<BitmapObject> bitmap = FindBitmap(handle);
    // A negative count must be refused before the cast below, which would turn -1 into a huge size
    // and let the whole image be copied.
    if (!bitmap || bits == nullptr || count < 0) return FailWith(ERROR_INVALID_PARAMETER, 0);
    const std::size_t copied = std::min<std::size_t>(static_cast<std::size_t>(count), bitmap->image.bits.size());
    std::memcpy(bits, bitmap->image.bits.data(), copied);
    return static_cast<LONG>(copied);
}

LONG SetBitmapBits(HBITMAP handle, DWORD count, const void* bits) {
    const std::shared_ptr<BitmapObject> bitmap = FindBitmap(handle);
    if (!bitmap || bits == nullptr) return FailWith(ERROR_INVALID_PARAMETER, 0);
    // The count is cut to the image's size: 100 bytes offered to a 64-byte image store 64 and
    // return 64. A smaller count replaces only the leading bytes, and the rest keep their values.
    const std::size_t copied = std::min<std::size_t>(count, bitmap->image.bits.size());
    std::memcpy(bitmap->image.bits.data(), bits, copied);
    return static_cast<LONG>(copied);
}
