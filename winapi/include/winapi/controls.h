// The styles of the standard controls that dialog templates name: buttons
// (check boxes, radio buttons and group boxes among them), static texts
// and pictures, edit fields, combo boxes and list views; and the
// messages of edit fields.
#pragma once

#include "winapi/types.h"
#include "winapi/user.h"

// The first control of a group (of radio buttons, for one).
inline constexpr DWORD WS_GROUP = 0x00020000;

inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_CHECKBOX = 0x2;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4;
inline constexpr DWORD BS_GROUPBOX = 0x7;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_TYPEMASK = 0xF;
inline constexpr DWORD BS_LEFT = 0x100;
inline constexpr DWORD BS_MULTILINE = 0x2000;

inline constexpr DWORD SS_LEFT = 0x0;
inline constexpr DWORD SS_CENTER = 0x1;
inline constexpr DWORD SS_RIGHT = 0x2;
inline constexpr DWORD SS_BITMAP = 0xE;
inline constexpr DWORD SS_TYPEMASK = 0x1F;
inline constexpr DWORD SS_NOPREFIX = 0x80;
// A long text wraps at word boundaries as a multi-line edit control does.
inline constexpr DWORD SS_EDITCONTROL = 0x2000;

inline constexpr DWORD ES_LEFT = 0x0;
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;

// Selects the characters from wParam up to lParam (-1: to the end).
inline constexpr UINT EM_SETSEL = 0x00B1;
// At most wParam characters can be typed.
inline constexpr UINT EM_LIMITTEXT = 0x00C5;

// Combo boxes; only the drop-down list kind.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_TYPEMASK = 0x0003;
inline constexpr DWORD CBS_SORT = 0x0100;

// List views (class "SysListView32").
inline constexpr char16_t kListViewClass[] = u"SysListView32";
inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
inline constexpr DWORD LVS_ALIGNLEFT = 0x0800;
inline constexpr DWORD LVS_NOSORTHEADER = 0x8000;
inline constexpr DWORD LVS_SORTASCENDING = 0x0010;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;
// Item states, the next-item search and the find request of a list view.
inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr int LVNI_ALL = 0x0000;
inline constexpr int LVNI_SELECTED = 0x0002;
inline constexpr UINT LVFI_STRING = 0x0002;
inline constexpr UINT LVFI_PARTIAL = 0x0008;
struct LVFINDINFOW {
    UINT flags;
    LPCWSTR psz;
    LPARAM lParam;
    POINT pt;
    UINT vkDirection;
};
// The click of a control, as its WM_NOTIFY code.
inline constexpr UINT NM_CLICK = 0u - 2u;
inline constexpr int LVCFMT_LEFT = 0;
