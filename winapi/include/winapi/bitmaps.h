// Bitmaps made from a module's bitmap resources, their bits, and the GDI
// object handles they live behind.
//
// A bitmap resource (RT_BITMAP) is a packed device-independent bitmap: a
// BITMAPINFOHEADER followed by its pixels (a BMP file without its file
// header), uncompressed, 24 or 32 bits a pixel. A bitmap keeps that depth
// whether it is loaded as a device-dependent bitmap or as a DIB section;
// its bits are rows of whole 32-bit words, top row first, each pixel's
// bytes blue, green, red (and alpha).
#pragma once

#include "winapi/loader.h"
#include "winapi/types.h"

using HGDIOBJ = void*;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;
using COLORREF = DWORD;

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 | static_cast<COLORREF>(blue) << 16;
}
constexpr BYTE GetRValue(COLORREF colour) { return static_cast<BYTE>(colour & 0xFF); }
constexpr BYTE GetGValue(COLORREF colour) { return static_cast<BYTE>((colour >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF colour) { return static_cast<BYTE>((colour >> 16) & 0xFF); }

inline LPCWSTR const RT_BITMAP = reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(2));

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  // below 0: the rows run from the top
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

inline constexpr DWORD BI_RGB = 0;

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;  // always null: the bits are reached through GetBitmapBits
};
static_assert(sizeof(BITMAP) == (sizeof(void*) == 8 ? 32 : 24));

// LoadImageW
inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT IMAGE_ICON = 1;
inline constexpr UINT LR_DEFAULTCOLOR = 0x00000000;
inline constexpr UINT LR_DEFAULTSIZE = 0x00000040;
inline constexpr UINT LR_LOADFROMFILE = 0x00000010;
inline constexpr UINT LR_CREATEDIBSECTION = 0x00002000;
inline constexpr UINT LR_SHARED = 0x00008000;

// The bitmap resource `name` of `instance` (null: the program) at its own
// size. A resource that is not such a bitmap: ERROR_INVALID_DATA.
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);

// IMAGE_BITMAP: like LoadBitmapW; IMAGE_ICON: like LoadIconW
// (winapi/icons.h). A width or height of 0 keeps the image's own, another
// one scales it to that size (each pixel takes the nearest source pixel).
// LR_LOADFROMFILE is not offered (ERROR_NOT_SUPPORTED); the other flags
// change nothing.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags);

// A bitmap's BITMAP record (`size` at least its size; a null `object`
// asks for the size). 0 for a handle that is not a bitmap.
int GetObjectW(HGDIOBJ object, int size, LPVOID out);

// Copies up to `count` bytes of the bits out or in, from the start;
// returns the bytes copied (0 for a handle that is not a bitmap).
LONG GetBitmapBits(HBITMAP bitmap, LONG count, LPVOID bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits);

// Any GDI object: bitmaps here, and the pens, brushes, fonts and regions of
// winapi/gdi.h. FALSE with ERROR_INVALID_HANDLE for a handle that is no GDI
// object; a stock object stays (TRUE), and an object still selected into a
// device context is refused (ERROR_INVALID_PARAMETER).
BOOL DeleteObject(HGDIOBJ object);
