/*
 * Starts and stops the toolkit with different application objects and checks which one is running
 * after each step. The class information passed to OwnRunningApp and ShutDownOwnFramework decides
 * whether the running application counts as one's own. Each test ends with no application
 * instance, so the next can start afresh.
 */
#include "ui/app/toolkit/framework_lifecycle.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include "tests/winapi/store_test_root.h"
#include "ui/app/application/own_app.h"

namespace {

// Stand for an application object whose initialisation fails, and for one
// of another loaded copy of the library.
class RefusingApp : public wxApp {
public:
    bool OnInit() override { return false; }
};

class OtherCopysApp : public wxApp {
public:
    bool OnInit() override { return true; }
    wxDECLARE_ABSTRACT_CLASS(OtherCopysApp);
};
// Gives the class its own class information without creation by name; CreateOtherCopysApp makes
// the object instead.
wxIMPLEMENT_ABSTRACT_CLASS(OtherCopysApp, wxApp);

wxAppConsole* CreateRefusingApp() { return new RefusingApp; }
wxAppConsole* CreateOtherCopysApp() { return new OtherCopysApp; }

TEST(FrameworkLifecycle, AFailedInitialisationLeavesTheToolkitDownForAFreshStart) {
    testing_support::TemporaryMachineRoot root;
    EXPECT_FALSE(kestrum::EnsureFrameworkRunning(CreateRefusingApp));
    EXPECT_EQ(wxApp::GetInstance(), nullptr);
    ASSERT_TRUE(kestrum::EnsureFrameworkRunning(kestrum::CreatePrinterDriverApp));
    EXPECT_NE(kestrum::OwnRunningApp(kestrum::PrinterDriverAppClass()), nullptr);
    kestrum::ShutDownOwnFramework(kestrum::PrinterDriverAppClass());
    EXPECT_EQ(wxApp::GetInstance(), nullptr);
}

TEST(FrameworkLifecycle, AnApplicationOfAnotherClassIsNeitherUsedNorStopped) {
    ASSERT_TRUE(kestrum::EnsureFrameworkRunning(CreateOtherCopysApp));
    // Succeeds because a toolkit is already running, although the application is not replaced and
    // OwnRunningApp finds none of the asked class.
    EXPECT_TRUE(kestrum::EnsureFrameworkRunning(kestrum::CreatePrinterDriverApp));
    EXPECT_EQ(kestrum::OwnRunningApp(kestrum::PrinterDriverAppClass()), nullptr);
    kestrum::ShutDownOwnFramework(kestrum::PrinterDriverAppClass());
    EXPECT_NE(kestrum::OwnRunningApp(wxCLASSINFO(OtherCopysApp)), nullptr);
    kestrum::ShutDownOwnFramework(wxCLASSINFO(OtherCopysApp));
    EXPECT_EQ(wxApp::GetInstance(), nullptr);
}

}  // namespace
