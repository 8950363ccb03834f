// Test support for the option-bound controls: the running application with
// its main dialog, and a test page of their own in a shown frame, saved as
// a picture for looking at.
#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <memory>
#include <string>

#include "tests/ui/app/application/running_app.h"
#include "tests/ui/controls/screenshot_support.h"
#include "ui/controls/bound/option_binding.h"

namespace testing_support {

class BoundPage : public RunningApp {
protected:
    static constexpr std::uint8_t kGerman = 1;

    void SetUp() override {
        app = &StartWithMainDialog(u"Office");
        frame = new wxFrame(nullptr, wxID_ANY, "bound controls", wxDefaultPosition, wxSize(640, 480));
        page = new wxPanel(frame);
        sizer = new wxBoxSizer(wxVERTICAL);
        page->SetSizer(sizer);
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    // Puts the window on the page, below the ones before it.
    template <class W>
    W* Add(W* window) {
        sizer->Add(window, 0, wxALL, 4);
        return window;
    }

    // Counts the control's change events that reach its handler.
    void CountChanges(kestrum::PdCcOptionBinding& control) {
        control.ConnectChangeHandler(std::make_shared<kestrum::ChangeHandler>([this](wxEvent& event) {
            ++changes;
            event.Skip();
        }));
    }

    wxString Text(std::int64_t row) const { return app->GetText(static_cast<std::uint64_t>(row)); }

    // The frame as a test artefact.
    bool Screenshot(const char* fileName) {
        page->SetSize(frame->GetClientSize());
        page->Layout();
        Settle();
        return SaveScreenshot(frame, fileName);
    }

    kestrum::PrinterDriverApp* app = nullptr;
    wxFrame* frame = nullptr;
    wxPanel* page = nullptr;
    wxBoxSizer* sizer = nullptr;
    int changes = 0;
};

}  // namespace testing_support
