// Test support for the controls: the library's application running (as in
// the resource tests) and a frame to put controls in, plus synthetic key
// and mouse events sent the way the toolkit delivers them.
#pragma once

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/fs_mem.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include <string>
#include <type_traits>

#include "tests/ui/app/resources/resource_test_support.h"

namespace testing_support {

class ControlFrame : public ResourcesLoaded {
protected:
    ControlFrame() {
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxDefaultPosition, wxSize(480, 360));
        panel = new wxPanel(frame);
    }
    ~ControlFrame() override { frame->Destroy(); }

    // Loads an XRC document holding one panel object and creates it in the
    // frame.
    wxPanel* LoadXrcPanel(const char* fileName, const std::string& document, const char* panelName) {
        wxMemoryFSHandler::AddFileWithMimeType(fileName, document.data(), document.size(), "text/xml");
        EXPECT_TRUE(wxXmlResource::Get()->Load(wxString("memory:") + fileName));
        return wxXmlResource::Get()->LoadPanel(frame, panelName);
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
};

// A character event as the toolkit sends it to the focused window.
inline bool SendChar(wxWindow* window, int keyCode, wxChar unicode, bool control = false) {
    wxKeyEvent event(wxEVT_CHAR);
    event.SetEventObject(window);
    event.m_keyCode = keyCode;
    event.m_uniChar = unicode;
    event.m_controlDown = control;
    return window->GetEventHandler()->ProcessEvent(event);
}

inline bool TypeCharacter(wxWindow* window, wxChar character) {
    return SendChar(window, character < 0x80 ? static_cast<int>(character) : WXK_NONE, character);
}

// Counts the events of one type that reach a handler.
template <class Event>
struct EventCounter {
    EventCounter(wxEvtHandler* handler, wxEventTypeTag<Event> type) {
        handler->Bind(type, [this](Event& event) {
            ++count;
            if constexpr (std::is_base_of_v<wxCommandEvent, Event>) lastInt = event.GetInt();
            lastObject = event.GetEventObject();
            event.Skip();
        });
    }
    int count = 0;
    int lastInt = 0;
    wxObject* lastObject = nullptr;
};

}  // namespace testing_support
