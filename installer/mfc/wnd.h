// CWnd: a window of the class library over a toolkit window. Controls of a
// dialog are found by their identifiers; a few messages of the Windows
// side are handled by WindowProc, which derived windows extend.
#pragma once

#include <wx/window.h>

#include <map>
#include <memory>

#include "installer/mfc/cstring.h"
#include "winapi/icons.h"
#include "winapi/message_box.h"
#include "winapi/types.h"
#include "winapi/user.h"

namespace mfc {

class CFont;

inline constexpr UINT BST_UNCHECKED = 0;
inline constexpr UINT BST_CHECKED = 1;

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The toolkit window; null while the window does not exist.
    wxWindow* Window() const { return window_; }
    CWnd* GetParent() const { return parent_; }

    // A control of this window by identifier, null when it has none; the
    // object lives as long as this window's window does.
    CWnd* GetDlgItem(int id);
    // Makes this object stand for control `id` of `parent`.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    void SetWindowText(const CString& text);
    CString GetWindowText() const;
    void SetDlgItemText(int id, const CString& text);
    CString GetDlgItemText(int id);

    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable);
    BOOL IsWindowEnabled() const;
    // The Windows style the window was made with, as changed since.
    DWORD GetStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add);

    // The window's rectangle in screen coordinates, and its client area
    // (left and top 0).
    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    // From screen coordinates into this window's client coordinates.
    void ScreenToClient(RECT* rect) const;
    // Places the window at `rect` in its parent's client coordinates.
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    // Returns the window that had the focus (null when it was none of the
    // class library's).
    CWnd* SetFocus();

    // The font is not owned; it must live while the window uses it.
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // Checks `checked` and unchecks the other radio buttons from `first`
    // to `last`.
    void CheckRadioButton(int first, int last, int checked);
    // The first checked button from `first` to `last`, 0 when none is.
    int GetCheckedRadioButton(int first, int last);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id);

    // The window's icon of the size (ICON_BIG or ICON_SMALL); a top-level
    // window shows it. Returns the icon it replaces.
    HICON SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Delivered from the toolkit's loop, unless the object is gone by then.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    // WM_SETICON and WM_GETICON; WM_SETFONT and WM_GETFONT, whose font is
    // a CFont*; EM_SETSEL and EM_LIMITTEXT of an edit field; every other
    // message answers 0.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // The class library's windows are made by their owners.
    void AttachWindow(wxWindow* window, CWnd* parent);
    // Forgets the toolkit window (and the controls' objects), which its
    // owner destroys.
    void DetachWindow();

private:
    LRESULT EditMessage(UINT message, WPARAM wParam, LPARAM lParam);

    wxWindow* window_ = nullptr;
    CWnd* parent_ = nullptr;
    CFont* font_ = nullptr;
    DWORD ownStyle_ = 0;  // for windows that are no template control
    HICON icons_[2] = {nullptr, nullptr};
    std::map<int, std::unique_ptr<CWnd>> controls_;
    std::map<int, CWnd*> subclassed_;
    std::shared_ptr<CWnd*> self_ = std::make_shared<CWnd*>(this);
};

}  // namespace mfc
