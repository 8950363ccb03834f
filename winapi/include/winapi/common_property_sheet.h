// The common property sheet UI that printer drivers build their sheets
// with: the sheet function through which a caller adds property pages and
// item lists, the reasons with which the sheet calls the caller back, and
// the item structures of a list (a tree of options shown on one page).
#pragma once

#include "winapi/loader.h"
#include "winapi/property_sheet.h"
#include "winapi/types.h"
#include "winapi/user.h"

// The sheet's function: adds pages and item lists, sets the result. Its
// answer depends on the function: a handle for the adding functions (0
// when refused), else a count or a flag.
using PFNCOMPROPSHEET = LONG_PTR (*)(HANDLE comPropSheet, UINT function, LPARAM param1, LPARAM param2);

inline constexpr UINT CPSFUNC_ADD_HPROPSHEETPAGE = 0;
inline constexpr UINT CPSFUNC_ADD_PROPSHEETPAGEW = 1;
inline constexpr UINT CPSFUNC_ADD_PCOMPROPSHEETUIA = 2;
inline constexpr UINT CPSFUNC_ADD_PCOMPROPSHEETUIW = 3;
inline constexpr UINT CPSFUNC_DELETE_HCOMPROPSHEET = 6;
inline constexpr UINT CPSFUNC_GET_PAGECOUNT = 8;
inline constexpr UINT CPSFUNC_SET_RESULT = 9;

// What the sheet hands a caller's sheet function (lParam of its call).
struct PROPSHEETUI_INFO {
    WORD cbSize;
    WORD Version;
    WORD Flags;
    WORD Reason;
    HANDLE hComPropSheet;
    PFNCOMPROPSHEET pfnComPropSheet;
    LPARAM lParamInit;
    ULONG_PTR UserData;
    ULONG_PTR Result;
};
using PPROPSHEETUI_INFO = PROPSHEETUI_INFO*;

inline constexpr WORD PROPSHEETUI_INFO_VERSION = 0x0100;

inline constexpr WORD PROPSHEETUI_REASON_INIT = 0;
inline constexpr WORD PROPSHEETUI_REASON_GET_INFO_HEADER = 1;
inline constexpr WORD PROPSHEETUI_REASON_DESTROY = 2;
inline constexpr WORD PROPSHEETUI_REASON_SET_RESULT = 3;
inline constexpr WORD PROPSHEETUI_REASON_GET_ICON = 4;

// The second argument of the caller's sheet function for SET_RESULT.
struct SETRESULT_INFO {
    WORD cbSize;
    WORD wReserved;
    HANDLE hSetResult;
    LRESULT Result;
};
using PSETRESULT_INFO = SETRESULT_INFO*;

// The result of a sheet (CPSFUNC_SET_RESULT and SETRESULT_INFO::Result).
inline constexpr LRESULT CPSUI_CANCEL = 0;
inline constexpr LRESULT CPSUI_OK = 1;

// One option of an item: its text (or a text resource id), icon and value.
struct OPTPARAM {
    WORD cbSize;
    BYTE Flags;
    BYTE Style;
    LPWSTR pData;
    ULONG_PTR IconID;
    LPARAM lParam;
    ULONG_PTR dwReserved[2];
};
using POPTPARAM = OPTPARAM*;

// The kind of control of an item and its options.
struct OPTTYPE {
    WORD cbSize;
    BYTE Type;
    BYTE Flags;
    WORD Count;
    WORD BegCtrlID;
    POPTPARAM pOptParam;
    WORD Style;
    WORD wReserved[3];
    ULONG_PTR dwReserved[3];
};
using POPTTYPE = OPTTYPE*;

inline constexpr BYTE TVOT_2STATES = 0;
inline constexpr BYTE TVOT_3STATES = 1;
inline constexpr BYTE TVOT_UDARROW = 2;
inline constexpr BYTE TVOT_TRACKBAR = 3;
inline constexpr BYTE TVOT_SCROLLBAR = 4;
inline constexpr BYTE TVOT_LISTBOX = 5;
inline constexpr BYTE TVOT_COMBOBOX = 6;

// One item of the tree.
struct OPTITEM {
    WORD cbSize;
    BYTE Level;
    BYTE DlgPageIdx;
    DWORD Flags;
    ULONG_PTR UserData;
    LPWSTR pName;
    union {
        LONG Sel;
        LPWSTR pSel;
    };
    void* pExtChkBox;
    POPTTYPE pOptType;
    DWORD HelpIndex;
    BYTE DMPubID;
    BYTE UserItemID;
    WORD wReserved;
    void* pOIExt;
    ULONG_PTR dwReserved[3];
};
using POPTITEM = OPTITEM*;

static_assert(sizeof(OPTITEM) == (sizeof(void*) == 8 ? 88 : 52));

inline constexpr DWORD OPTIF_COLLAPSE = 0x00000001;
inline constexpr DWORD OPTIF_HIDE = 0x00000002;
inline constexpr DWORD OPTIF_CALLBACK = 0x00000004;
inline constexpr DWORD OPTIF_CHANGED = 0x00000008;
inline constexpr DWORD OPTIF_CHANGEONCE = 0x00000010;
inline constexpr DWORD OPTIF_DISABLED = 0x00000020;

inline constexpr BYTE DMPUB_NONE = 0;
inline constexpr BYTE DMPUB_TTOPTION = 8;

// The value the items' callback gets.
struct CPSUICBPARAM;
using PCPSUICBPARAM = CPSUICBPARAM*;
using PFNCPSUICALLBACK = LONG (*)(PCPSUICBPARAM param);

struct CPSUICBPARAM {
    WORD cbSize;
    WORD Reason;
    HWND hDlg;
    POPTITEM pOptItem;
    WORD cOptItem;
    WORD Flags;
    POPTITEM pCurItem;
    union {
        LONG OldSel;
        LPWSTR pOldSel;
    };
    ULONG_PTR UserData;
    ULONG_PTR Result;
};

inline constexpr WORD CPSUICB_REASON_SEL_CHANGED = 0;
inline constexpr WORD CPSUICB_REASON_APPLYNOW = 6;
inline constexpr WORD CPSUICB_REASON_SETACTIVE = 10;
inline constexpr WORD CPSUICB_REASON_KILLACTIVE = 11;

inline constexpr LONG CPSUICB_ACTION_NONE = 0;

// An item list to show as a page of the sheet.
struct COMPROPSHEETUI {
    WORD cbSize;
    WORD Flags;
    HINSTANCE hInstCaller;
    LPWSTR pCallerName;
    ULONG_PTR UserData;
    LPWSTR pHelpFile;
    PFNCPSUICALLBACK pfnCallBack;
    POPTITEM pOptItem;
    void* pDlgPage;
    WORD cOptItem;
    WORD cDlgPage;
    ULONG_PTR IconID;
    LPWSTR pOptItemName;
    WORD CallerVersion;
    WORD OptItemVersion;
    ULONG_PTR dwReserved[4];
};
using PCOMPROPSHEETUI = COMPROPSHEETUI*;

inline constexpr WORD CPSUIF_UPDATE_PERMISSION = 0x0001;

// pDlgPage: the standard pages of an item list, by number.
inline constexpr ULONG_PTR CPSUI_PDLGPAGE_DOCPROP = 1;
inline constexpr ULONG_PTR CPSUI_PDLGPAGE_ADVDOCPROP = 2;

// Texts and icons given as resource numbers of the sheet itself rather
// than as text pointers: values below 0x10000.
inline bool IsResourceNumber(const void* text) { return reinterpret_cast<ULONG_PTR>(text) < 0x10000; }
