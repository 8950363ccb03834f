// Test support: one page of the main dialog, shown, with helpers that find
// its controls and pick values in them as the user would.
#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>
#include <span>
#include <vector>

#include "settings/record/core_data.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/page_fixture.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"

namespace testing_support {

template <class Page>
class ShownPageFixture : public PageFixture {
protected:
    // The dialog's page of that class, shown for the first time.
    Page* ShowPage(const char* className) {
        kestrum::PageEntry* row = dialog->FindPageEntry(className);
        if (row == nullptr || !dialog->SelectPage(*row)) return nullptr;
        page = kestrum::ObjectAs<Page>(row->page);
        return page;
    }

    template <class Control>
    Control& Find(const char* name) const {
        auto* control = kestrum::ObjectAs<Control>(page->FindWindow(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    kestrum::PdCcChoice& Choice(const char* name) const { return Find<kestrum::PdCcChoice>(name); }
    // The user picks the item of the value.
    void Pick(const char* choice, std::uint64_t value) const {
        kestrum::PdCcChoice& control = Choice(choice);
        control.SetSelectionNotify(control.FindItemByKey(static_cast<kestrum::ChoiceKey>(value)), true);
    }
    // The value of the item the choice shows.
    std::uint64_t Shown(const char* choice) const {
        kestrum::PdCcChoice& control = Choice(choice);
        return control.GetItemKey(control.GetSelection());
    }
    std::vector<kestrum::PdCcRadioButton*> Buttons(const char* panel) const {
        std::vector<kestrum::PdCcRadioButton*> buttons;
        Find<kestrum::PdCcRadioPanel>(panel).VisitRadioButtons([&buttons](kestrum::PdCcRadioButton& button) {
            buttons.push_back(&button);
            return true;
        });
        return buttons;
    }
    // The user selects the panel's button of the value.
    void PickButton(const char* panel, std::size_t value) const {
        Buttons(panel).at(value)->SetValueNotify(true, true);
    }

    // A new page of the class in a frame of its own, bound and in the state
    // the dialog gives a page it shows, saved as a picture to look at.
    bool SavePageScreenshot(const char* className, const wxSize& size, const char* fileName) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, className, wxDefaultPosition, size);
        auto* shown = new Page();
        shown->SetOwner(dialog);
        const bool loaded = wxXmlResource::Get()->LoadPanel(shown, frame, className);
        EXPECT_TRUE(loaded) << className;
        if (loaded) {
            shown->CreateControls();
            app->Changes().NotifyChanges(std::span<const void* const>());
            frame->Show();
            shown->SetSize(frame->GetClientSize());
            shown->Layout();
            Settle();
        }
        const bool saved = loaded && SaveScreenshot(frame, fileName);
        frame->Destroy();
        return saved;
    }

    const settings::CoreData& Live() const { return app->LiveSettings(); }
    // The changes the host's sheet heard of.
    std::size_t Sent() const { return host->ChangedPages().size(); }

    Page* page = nullptr;
};

}  // namespace testing_support
