// Test support: one settings page of the running application's main
// dialog, loaded from its layout into a frame of its own and bound, with
// the application started in a chosen measure unit.
#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <span>
#include <vector>

#include "tests/ui/app/application/running_app.h"
#include "ui/app/config/config_keys.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/pages/framework/main_dialog.h"

namespace testing_support {

inline constexpr long kMillimetres = 0;
inline constexpr long kInches = 1;

template <class Page>
class FramedPage : public RunningApp {
protected:
    // The page bound after `prepare` set up the live record.
    void Open(const char* className, long measureUnit, const std::function<void(settings::CoreData&)>& prepare = {}) {
        Config().Write(kestrum::kMetricKey, measureUnit);
        app = &StartWithMainDialog(u"Office");
        dialog = kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog());
        ASSERT_NE(dialog, nullptr);
        if (prepare) {
            prepare(app->Changes().Live());
            // The dialog's own pages follow what `prepare` installed, as
            // they follow a change of the installed units.
            app->Changes().NotifyChanges(std::span<const void* const>());
        }
        frame = new wxFrame(nullptr, wxID_ANY, className, wxDefaultPosition, wxSize(820, 540));
        page = new Page();
        page->SetOwner(dialog);
        ASSERT_TRUE(wxXmlResource::Get()->LoadPanel(page, frame, className));
        page->CreateControls();
        frame->Show();
        page->SetSize(frame->GetClientSize());
        page->Layout();
    }
    void TearDown() override {
        if (frame != nullptr) frame->Destroy();
        Config().Write(kestrum::kMetricKey, kMillimetres);
    }

    template <class Control>
    Control& Find(const char* name) const {
        auto* control = kestrum::ObjectAs<Control>(page->FindWindow(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    std::vector<kestrum::PdCcRadioButton*> Buttons(const char* panel) const {
        std::vector<kestrum::PdCcRadioButton*> buttons;
        Find<kestrum::PdCcRadioPanel>(panel).VisitRadioButtons([&buttons](kestrum::PdCcRadioButton& button) {
            buttons.push_back(&button);
            return true;
        });
        return buttons;
    }
    // The ids the page lists for the flags, each under the page's class.
    std::vector<int> Listed(unsigned flags) const {
        kestrum::FeatureList features;
        page->ListFeatures(features, flags);
        std::vector<int> ids;
        for (const kestrum::FeatureEntry& entry : features) {
            EXPECT_EQ(entry.panel, page->GetClassInfo()->GetClassName());
            ids.push_back(entry.featureId);
        }
        return ids;
    }
    // Hides the field as a whole, as a constraint would.
    void HideField(const void* field) {
        auto& constraints = const_cast<kestrum::UiConstraints&>(app->Changes().Constraints());
        kestrum::SetFieldState(field, true, constraints.Shown(), constraints.Hidden());
    }
    wxString Text(std::int64_t row) const { return app->GetText(static_cast<std::uint64_t>(row)); }
    // The change messages the host's sheet received.
    std::size_t Sent() const { return host->ChangedPages().size(); }
    const settings::CoreData& Live() const { return app->LiveSettings(); }

    kestrum::PrinterDriverApp* app = nullptr;
    kestrum::MainDialog* dialog = nullptr;
    wxFrame* frame = nullptr;
    Page* page = nullptr;
};

}  // namespace testing_support
