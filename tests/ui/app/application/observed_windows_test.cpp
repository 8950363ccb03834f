/*
 * Checks that observers live no longer than the window they name as owner, along with small
 * helpers for observers and text controls. The fixture starts the toolkit over a temporary machine
 * root and fetches the application; tests register observers with its change engine, send
 * notifications and count who hears them. Deleting a window between two notifications shows which
 * observers went with it. Each test deletes its own frames before the fixture stops the toolkit.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "tests/winapi/store_test_root.h"
#include "ui/app/application/own_app.h"
#include "ui/app/application/printer_driver_app.h"
#include "ui/app/bindings/app_observer.h"
#include "ui/app/toolkit/framework_lifecycle.h"

namespace {

using kestrum::PrinterDriverApp;

// Counts what it hears; owned by one window.
class WindowObserver final : public kestrum::SettingsObserver {
public:
    // The counter belongs to the test and is held by reference, so it can still be read after the
    // observer is gone.
    explicit WindowObserver(const wxWindow* window, int& told) : window_(window), told_(told) {}
    void GetOwnerWindows(std::vector<kestrum::WindowRef>& windows) const override { windows.push_back(window_); }
    void Notify(int, const kestrum::ObservedValues*) override { ++told_; }

private:
    const wxWindow* window_;
    int& told_;
};

// Starts the toolkit before each test and stops it after, so no observer is carried from one test
// to the next.
class ObservedWindows : public testing::Test {
protected:
    ObservedWindows() {
        EXPECT_TRUE(kestrum::EnsureFrameworkRunning(kestrum::CreatePrinterDriverApp));
        // Only valid once the framework runs, since it looks up the application object that the
        // start created.
        app = static_cast<PrinterDriverApp*>(kestrum::OwnRunningApp(wxCLASSINFO(PrinterDriverApp)));
    }
    ~ObservedWindows() override { kestrum::ShutDownOwnFramework(wxCLASSINFO(PrinterDriverApp)); }

    // The engine knows a field by its address in the live record, so this address serves as the
    // key for registering and for notifying.
    const void* Collate() { return app->Changes().FieldAddress<settings::field::Collate>(); }

    // As a member it is made before the constructor body starts the toolkit and destroyed after
    // the destructor body stops it, so the toolkit has its root throughout.
    testing_support::TemporaryMachineRoot root;
    PrinterDriverApp* app = nullptr;
};

TEST_F(ObservedWindows, AWindowsEndRemovesItsObserversOnly) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "observed");
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    int told = 0, otherTold = 0;
    kestrum::ChangeEngine& engine = app->Changes();
    engine.AddFieldObserver(Collate(), std::make_shared<WindowObserver>(frame, told));
    // The same window gets a field observer and a group observer, as both kinds have to be removed
    // with it.
    engine.AddGroupObserverForField(Collate(), std::make_shared<WindowObserver>(frame, told));
    engine.AddFieldObserver(Collate(), std::make_shared<WindowObserver>(other, otherTold));
    const std::vector<const void*> collate = {Collate()};
    engine.NotifyChanges(collate);
    // One call through the field and one through its group make 2.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(otherTold, 1);

    delete frame;
    // The deleted frame's counter stays at 2 while the other goes from 1 to 2, so the removal went
    // by window and not by field.
    engine.NotifyChanges(collate);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(otherTold, 2);
    delete other;
}

}  // namespace

namespace {

// The bound argument of an application observer: its window first.
struct TrayLabel {
    const wxWindow* first;
    int tray;
};

// Receives the calls of an application observer through a member function and keeps the flags with
// the tray number from the bound argument.
class Listener {
public:
    void Heard(int flags, const kestrum::ObservedValues*, const TrayLabel* bound) {
        seen.push_back({flags, bound->tray});
    }
    std::vector<std::pair<int, int>> seen;
};

TEST_F(ObservedWindows, AnApplicationObserverCallsItsMemberAndIsOwnedByItsWindow) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "label");
    Listener listener;
    // The TrayLabel is a temporary that has ended before Notify() runs, so the observer works from
    // its own copy. The listener is passed by address and must outlive the observer.
    const kestrum::SettingsObserverPtr observer =
        kestrum::MakeAppObserver(&listener, &Listener::Heard, TrayLabel{frame, 7});
    observer->Notify(kestrum::change_flags::kValueChanged, nullptr);
    EXPECT_EQ(listener.seen, (std::vector<std::pair<int, int>>{{kestrum::change_flags::kValueChanged, 7}}));
    EXPECT_TRUE(observer->IsOwnedBy(frame));
    // A null window means no owner, so asking about null must not match it.
    EXPECT_FALSE(kestrum::MakeAppObserver(&listener, &Listener::Heard, TrayLabel{nullptr, 1})->IsOwnedBy(nullptr));
    delete frame;
}

TEST_F(ObservedWindows, ATextControlTakesOnlyADifferentText) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "texts");
    auto* text = new wxTextCtrl(frame, wxID_ANY, "same");
    // The result tells whether the text was replaced; a missing control counts as no change.
    EXPECT_FALSE(kestrum::SetTextIfChanged(nullptr, "x"));
    EXPECT_FALSE(kestrum::SetTextIfChanged(text, "same"));
    EXPECT_TRUE(kestrum::SetTextIfChanged(text, "other"));
    EXPECT_EQ(text->GetValue(), "other");
    std::vector<kestrum::WindowRef> windows;
    // Null is skipped, so the list ends up with the text control alone.
    kestrum::AppendWindowIfSet(windows, nullptr);
    kestrum::AppendWindowIfSet(windows, text);
    EXPECT_EQ(windows, std::vector<kestrum::WindowRef>{text});
    delete frame;
}

}  // namespace
