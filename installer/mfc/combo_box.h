// CComboBox: a drop-down list of a dialog, bound to its control with
// DDX_Control: its items, its selection and the width of its list.
#pragma once

#include "installer/mfc/wnd.h"

class wxChoice;

namespace mfc {

inline constexpr int CB_ERR = -1;
inline constexpr WORD CBN_SELENDOK = 9;

class CComboBox : public CWnd {
public:
    void ResetContent();
    // The index of the new item (in sorted order for a sorted list).
    int AddString(const CString& text);
    int GetCount() const;
    // The first item from `after` + 1 whose whole text equals `text`,
    // letter case ignored (-1 searches from the start); CB_ERR for none.
    int FindStringExact(int after, const CString& text) const;
    int SetCurSel(int index);
    int GetCurSel() const;
    CString GetLBText(int index) const;

    // The width of the open list, at least the control's own.
    int SetDroppedWidth(int width);
    int GetDroppedWidth() const;
    // Whether the open list is too short for all items and scrolls.
    bool DropDownScrolls() const;

    // The width of a text, and of an average character, in the control's
    // font.
    int TextWidth(const CString& text) const;
    int AverageCharWidth() const;

private:
    wxChoice* List() const;

    int droppedWidth_ = 0;
};

}  // namespace mfc
