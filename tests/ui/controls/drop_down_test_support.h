// Test support for the drop-down lists: a key pressed on the closed
// control and a pick from the open list with the mouse, sent the way the
// toolkit delivers them.
#pragma once

#include <gtest/gtest.h>
#include <wx/vlbox.h>

#include "ui/controls/choices/choice_base.h"

namespace testing_support {

inline bool PressKey(wxWindow* window, int keyCode) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.SetEventObject(window);
    event.m_keyCode = keyCode;
    return window->GetEventHandler()->ProcessEvent(event);
}

inline wxVListBox* OpenList(kestrum::DwCcChoiceBase* dropDown) {
    dropDown->ShowPopup();
    return wxDynamicCast(dropDown->GetPopupControl()->GetControl(), wxVListBox);
}

// Opens the list, moves the mouse onto the item and clicks.
inline void PickWithMouse(kestrum::DwCcChoiceBase* dropDown, int item) {
    wxVListBox* list = OpenList(dropDown);
    ASSERT_NE(list, nullptr);
    const wxRect row = list->GetItemRect(item);
    for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetEventObject(list);
        event.SetPosition(row.GetPosition() + wxPoint(4, row.GetHeight() / 2));
        list->GetEventHandler()->ProcessEvent(event);
    }
}

}  // namespace testing_support
