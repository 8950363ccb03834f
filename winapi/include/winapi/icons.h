// Icons made from a module's icon resources.
//
// An icon resource (RT_GROUP_ICON) holds one image, a packed
// device-independent bitmap of 32 bits a pixel whose fourth byte is the
// alpha (its height the image's own, not doubled for a mask): this layer
// makes no icon directories of several sizes.
#pragma once

#include "winapi/bitmaps.h"
#include "winapi/loader.h"
#include "winapi/resources.h"
#include "winapi/types.h"
#include "winapi/user.h"

inline LPCWSTR const RT_GROUP_ICON = MAKEINTRESOURCEW(14);

// The icons of a top-level window: WM_SETICON (wParam the size, lParam the
// icon) answers the icon it replaces, WM_GETICON the icon of that size.
inline constexpr UINT WM_GETICON = 0x007F;
inline constexpr UINT WM_SETICON = 0x0080;
inline constexpr WPARAM ICON_SMALL = 0;
inline constexpr WPARAM ICON_BIG = 1;

struct ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;   // always null: the colour bitmap carries the alpha
    HBITMAP hbmColor;  // a 32-bit copy of the icon's pixels
};

// The icon resource `name` of `instance` (null: the program) at its own
// size. A resource that is not such an image: ERROR_INVALID_DATA.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
BOOL DestroyIcon(HICON icon);
// The caller deletes the colour bitmap with DeleteObject.
BOOL GetIconInfo(HICON icon, ICONINFO* info);
