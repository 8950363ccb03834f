// Property sheets in the wizard form: the sheet's header with its
// watermark and header bitmaps, the page flags of the wizard's outer and
// inner pages, the wizard buttons and the messages that set and press them.
#pragma once

#include "winapi/bitmaps.h"
#include "winapi/loader.h"
#include "winapi/property_sheet.h"
#include "winapi/types.h"
#include "winapi/user.h"

struct HPALETTE__;
using HPALETTE = HPALETTE__*;

// PROPSHEETPAGEW dwFlags
inline constexpr DWORD PSP_USEHICON = 0x00000002;
inline constexpr DWORD PSP_HIDEHEADER = 0x00000800;
inline constexpr DWORD PSP_USEHEADERTITLE = 0x00001000;
inline constexpr DWORD PSP_USEHEADERSUBTITLE = 0x00002000;

// The sheet's description in its second version (watermark and header).
struct PROPSHEETHEADERW {
    DWORD dwSize;
    DWORD dwFlags;
    HWND hwndParent;
    HINSTANCE hInstance;
    union {
        HICON hIcon;
        LPCWSTR pszIcon;
    };
    LPCWSTR pszCaption;
    UINT nPages;
    union {
        UINT nStartPage;
        LPCWSTR pStartPage;
    };
    union {
        LPCPROPSHEETPAGEW ppsp;
        HPROPSHEETPAGE* phpage;
    };
    void* pfnCallback;
    union {
        HBITMAP hbmWatermark;
        LPCWSTR pszbmWatermark;
    };
    HPALETTE hplWatermark;
    union {
        HBITMAP hbmHeader;
        LPCWSTR pszbmHeader;
    };
};

// PROPSHEETHEADERW dwFlags
inline constexpr DWORD PSH_USEHICON = 0x00000002;
inline constexpr DWORD PSH_WIZARD = 0x00000020;
inline constexpr DWORD PSH_WATERMARK = 0x00008000;
inline constexpr DWORD PSH_USEHBMWATERMARK = 0x00010000;
inline constexpr DWORD PSH_HEADER = 0x00080000;
inline constexpr DWORD PSH_USEHBMHEADER = 0x00100000;
inline constexpr DWORD PSH_WIZARD97 = 0x01000000;

// Messages of a page to its sheet.
inline constexpr UINT PSM_SETWIZBUTTONS = WM_USER + 112;
inline constexpr UINT PSM_PRESSBUTTON = WM_USER + 113;
static_assert(PSM_SETWIZBUTTONS == 0x470);

// PSM_SETWIZBUTTONS lParam: the buttons enabled; Finish takes Next's place.
inline constexpr DWORD PSWIZB_BACK = 0x1;
inline constexpr DWORD PSWIZB_NEXT = 0x2;
inline constexpr DWORD PSWIZB_FINISH = 0x4;
inline constexpr DWORD PSWIZB_DISABLEDFINISH = 0x8;

// PSM_PRESSBUTTON wParam
inline constexpr int PSBTN_BACK = 0;
inline constexpr int PSBTN_NEXT = 1;
inline constexpr int PSBTN_FINISH = 2;
inline constexpr int PSBTN_OK = 3;
inline constexpr int PSBTN_CANCEL = 5;

// What a wizard's modal run answers when it ends with Finish.
inline constexpr int ID_WIZFINISH = 0x3025;
