// Property sheets of the common controls: the description of one page,
// the notifications a page's dialog procedure gets and the messages it
// sends to its sheet.
//
// A page is a dialog made from its template as a child of the sheet.
// WM_INITDIALOG reaches the page's procedure with the address of (a copy
// of) its PROPSHEETPAGEW as lParam, when the page is first shown. The
// sheet tells its pages about activation, apply, cancel and help through
// WM_NOTIFY with a PSHNOTIFY; the page answers through DWLP_MSGRESULT.
#pragma once

#include "winapi/loader.h"
#include "winapi/types.h"
#include "winapi/user.h"

struct _PSP;
using HPROPSHEETPAGE = _PSP*;

struct PROPSHEETPAGEW;
using LPFNPSPCALLBACKW = UINT (*)(HWND window, UINT message, PROPSHEETPAGEW* page);

// The page description in its third version (with the activation context).
struct PROPSHEETPAGEW {
    DWORD dwSize;
    DWORD dwFlags;
    HINSTANCE hInstance;
    union {
        LPCWSTR pszTemplate;
        const void* pResource;
    };
    union {
        HICON hIcon;
        LPCWSTR pszIcon;
    };
    LPCWSTR pszTitle;
    DLGPROC pfnDlgProc;
    LPARAM lParam;
    LPFNPSPCALLBACKW pfnCallback;
    UINT* pcRefParent;
    LPCWSTR pszHeaderTitle;
    LPCWSTR pszHeaderSubTitle;
    HANDLE hActCtx;
};
using LPPROPSHEETPAGEW = PROPSHEETPAGEW*;
using LPCPROPSHEETPAGEW = const PROPSHEETPAGEW*;

static_assert(sizeof(PROPSHEETPAGEW) == (sizeof(void*) == 8 ? 96 : 52));

// dwFlags
inline constexpr DWORD PSP_DEFAULT = 0x00000000;
inline constexpr DWORD PSP_DLGINDIRECT = 0x00000001;
inline constexpr DWORD PSP_USETITLE = 0x00000008;
inline constexpr DWORD PSP_HASHELP = 0x00000020;
inline constexpr DWORD PSP_USECALLBACK = 0x00000080;

// The notifications of a page (NMHDR codes).
inline constexpr UINT PSN_FIRST = 0u - 200u;
inline constexpr UINT PSN_SETACTIVE = PSN_FIRST - 0;
inline constexpr UINT PSN_KILLACTIVE = PSN_FIRST - 1;
inline constexpr UINT PSN_APPLY = PSN_FIRST - 2;
inline constexpr UINT PSN_RESET = PSN_FIRST - 3;
inline constexpr UINT PSN_HELP = PSN_FIRST - 5;
inline constexpr UINT PSN_QUERYCANCEL = PSN_FIRST - 9;

struct PSHNOTIFY {
    NMHDR hdr;
    LPARAM lParam;  // PSN_APPLY: TRUE when the sheet closes (OK), FALSE for Apply
};
using LPPSHNOTIFY = PSHNOTIFY*;

// What a page answers to PSN_APPLY in DWLP_MSGRESULT.
inline constexpr LONG_PTR PSNRET_NOERROR = 0;
inline constexpr LONG_PTR PSNRET_INVALID = 1;
inline constexpr LONG_PTR PSNRET_INVALID_NOCHANGEPAGE = 2;

// Messages of a page to its sheet; wParam is the page's window.
inline constexpr UINT PSM_CHANGED = WM_USER + 104;
inline constexpr UINT PSM_UNCHANGED = WM_USER + 109;

static_assert(PSM_CHANGED == 0x468 && PSM_UNCHANGED == 0x46D);
