// Windows and messages: window objects with a class, a parent, a window
// procedure and extra bytes; dialogs made from the dialog templates of a
// module's resources; sent and posted messages with one message queue per
// thread; the system metrics the deliverables ask for.
//
// A window belongs to the thread that created it. A message sent to a
// window of another thread waits until that thread takes it, which it does
// inside PeekMessageW and GetMessageW (and while it waits for a message it
// sent itself); posted messages wait in the owner thread's queue for
// PeekMessageW or GetMessageW.
//
// A window has no picture of its own here: a window that a host shows on
// screen is backed by a widget of the host's toolkit, which the host
// attaches with winapi::SetWindowNativeWidget. Positions are in pixels,
// a child's relative to its parent; a window has no frame, so its client
// area is its whole rectangle.
#pragma once

#include "winapi/loader.h"
#include "winapi/types.h"

struct HWND__;
using HWND = HWND__*;
struct HMENU__;
using HMENU = HMENU__*;
struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HDC__;
using HDC = HDC__*;

using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

struct POINT {
    LONG x;
    LONG y;
};

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

inline constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr DWORD ERROR_TLW_WITH_WSCHILD = 1406;
inline constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;
inline constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
inline constexpr DWORD ERROR_CLASS_DOES_NOT_EXIST = 1411;
inline constexpr DWORD ERROR_INVALID_INDEX = 1413;

// Messages.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_WININICHANGE = 0x001A;
inline constexpr UINT WM_SETTINGCHANGE = WM_WININICHANGE;
// wParam the font (null: the system's), lParam TRUE to redraw; WM_GETFONT
// answers the font set.
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_HELP = 0x0053;
inline constexpr UINT WM_NCCREATE = 0x0081;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_USER = 0x0400;

// WM_SIZE
inline constexpr WPARAM SIZE_RESTORED = 0;

constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    return static_cast<LPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return static_cast<WPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr WORD LOWORD(ULONG_PTR value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(ULONG_PTR value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }

// The header of every WM_NOTIFY.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
using LPNMHDR = NMHDR*;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;

// Dialog styles.
inline constexpr DWORD DS_3DLOOK = 0x0004;
inline constexpr DWORD DS_FIXEDSYS = 0x0008;
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_CONTROL = 0x0400;
inline constexpr DWORD DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS;

inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Message targets and filters.
inline HWND const HWND_BROADCAST = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0xFFFF));
inline HWND const HWND_TOP = nullptr;

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

// What WM_NCCREATE and WM_CREATE carry in lParam.
struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};

// Window classes.
struct WNDCLASSEXW {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
    HICON hIconSm;
};

// Built-in classes: "Static" (DefWindowProcW) and "#32770", the class of
// dialogs, whose procedure is DefDlgProcW and whose extra bytes hold the
// DWLP_ slots. Class names compare without regard to ASCII case; a class
// is registered once per process, whatever the instance.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);

// Sends WM_NCCREATE and WM_CREATE with a CREATESTRUCTW (a FALSE or -1
// answer destroys the window again and fails the call). A child (WS_CHILD)
// needs a parent (else ERROR_TLW_WITH_WSCHILD); `menu` then is its
// identifier. Any other window given a parent is owned by it, and
// GetParent reports the owner of a WS_POPUP window. CW_USEDEFAULT places
// and sizes a window at 0, 0 with no size. A class is named by its text
// (ERROR_CANNOT_FIND_WND_CLASS when unknown).
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);

// Sends WM_DESTROY to the window, destroys its children, then sends
// WM_NCDESTROY; the handle is never valid again. Only the owner thread may
// destroy a window (else ERROR_ACCESS_DENIED).
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
HWND GetParent(HWND window);
// The first child after `after` (null: from the first) whose class and
// title match (null matches any); children in creation order. A null
// parent searches the top-level windows.
HWND FindWindowExW(HWND parent, HWND after, LPCWSTR className, LPCWSTR windowName);
int GetClassNameW(HWND window, LPWSTR className, int capacity);
int GetWindowTextW(HWND window, LPWSTR text, int capacity);

// Indices of GetWindowLongPtrW and SetWindowLongPtrW; indices from 0 on
// address the window's extra bytes (a LONG_PTR must fit, else
// ERROR_INVALID_INDEX).
inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWLP_HINSTANCE = -6;
inline constexpr int GWLP_HWNDPARENT = -8;
inline constexpr int GWLP_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWLP_USERDATA = -21;

// The dialog slots in a dialog's extra bytes.
inline constexpr int DWLP_MSGRESULT = 0;
inline constexpr int DWLP_DLGPROC = DWLP_MSGRESULT + static_cast<int>(sizeof(LRESULT));
inline constexpr int DWLP_USER = DWLP_DLGPROC + static_cast<int>(sizeof(DLGPROC));
inline constexpr int DLGWINDOWEXTRA = 30;

// A bad handle or index gives 0 with ERROR_INVALID_WINDOW_HANDLE or
// ERROR_INVALID_INDEX; a good call leaves the last error alone, so a
// caller tells a stored 0 from a failure by setting it to 0 first.
// SetWindowLongPtrW returns the previous value.
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);

// Messages. A message to a window of the calling thread runs its window
// procedure at once. SendMessageW to HWND_BROADCAST sends to every
// top-level window of the process and answers TRUE. A message to a window
// whose thread has ended fails (0, ERROR_INVALID_WINDOW_HANDLE).
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// To a window's thread queue; a null window posts to the calling thread
// itself.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Both first deliver every message other threads sent to this thread. The
// filter: null takes messages of every window of the thread and the
// thread's own, (HWND)-1 only the thread's own, a window only its own;
// `first` and `last` bound the message number (both 0: every message).
BOOL PeekMessageW(LPMSG message, HWND window, UINT first, UINT last, UINT remove);
// Waits for a message; FALSE for WM_QUIT, -1 for a bad window filter.
BOOL GetMessageW(LPMSG message, HWND window, UINT first, UINT last);
LRESULT DispatchMessageW(const MSG* message);

// WM_CLOSE destroys the window; every other message answers 0.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Dialogs. The procedure of the dialog class: it calls the dialog
// procedure of DWLP_DLGPROC; a message the procedure handled (TRUE)
// answers DWLP_MSGRESULT, except WM_INITDIALOG, which answers the
// procedure's own result.
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Dialog units of the dialog's font to pixels: a horizontal unit is a
// quarter of the average character width, a vertical one an eighth of the
// character height (at 96 dots per inch: 6 x 13 pixels for 8 points,
// 7 x 15 for 9 points).
BOOL MapDialogRect(HWND dialog, LPRECT rect);

// Geometry.
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline constexpr UINT SWP_NOOWNERZORDER = 0x0200;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_SHOWDEFAULT = 10;

// Screen coordinates (the sum of the positions up the parent chain).
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetClientRect(HWND window, LPRECT rect);
// A change of size sends WM_SIZE, a change of position WM_MOVE.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
// Whether the window was visible before.
BOOL ShowWindow(HWND window, int command);

// System metrics. The screen is the one the environment variable
// WINAPI_SCREEN_SIZE gives as "WIDTHxHEIGHT" (read on each call; default
// 1920x1080). The full-screen client area leaves out a caption of 23 and a
// task bar of 40 pixels; a vertical scroll bar is 17 pixels wide.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXFULLSCREEN = 16;
inline constexpr int SM_CYFULLSCREEN = 17;
// The rectangle around a first click within which a second one is a double click.
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
int GetSystemMetrics(int index);

namespace winapi {

// The toolkit widget that shows the window on screen (a GtkContainer of
// the host), or null when the window is not shown anywhere. The host sets
// it; modules that draw their own windows into a host's window read it.
BOOL SetWindowNativeWidget(HWND window, void* widget);
void* GetWindowNativeWidget(HWND window);

// A modeless dialog from a template image of `size` bytes (read only
// within them): a DLGTEMPLATEEX or DLGTEMPLATE without controls (a template
// with controls gives ERROR_NOT_SUPPORTED), sized in dialog units of its
// font, with the native widget attached before the dialog procedure sees
// WM_INITDIALOG with `param`, before the call returns.
// Hosts that change a template's styles before showing it (a property
// sheet makes its pages children) pass their patched copy here.
HWND CreateDialogFromTemplate(HINSTANCE instance, const void* templateImage, DWORD size, HWND parent, DLGPROC procedure,
                              LPARAM param, void* nativeWidget);

}  // namespace winapi
