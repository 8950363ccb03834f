// Test support for the installer's wizard: the toolkit started once per
// process, which plays a program started from a folder of its own (where
// its language file lies), a fresh machine root per test, and stand-ins
// for the pages that lie between the welcome and the existing-driver page.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hosts/tolvane-driver/wizard_driver.h"
#include "installer/app/tv2_app.h"
#include "installer/app/tv2_sheet.h"
#include "installer/mfc/toolkit_session.h"
#include "installer/pages/page_controls.h"
#include "installer/pages/wizard_page.h"
#include "installer/wizard/wizard_flow.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/command_line.h"

namespace wizard_test {

class ToolkitAndProgramFolder : public testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/tolvane-program-XXXXXX";
        folder = ::mkdtemp(pattern);
        winapi::SetCommandLineW((u"\"" + (folder / "Tolvane.exe").u16string() + u"\"").c_str());
        static char name[] = "Tolvane";
        static char* arguments[] = {name, nullptr};
        toolkit = std::make_unique<mfc::ToolkitSession>(1, arguments);
        ASSERT_TRUE(toolkit->Started());
    }
    void TearDown() override {
        toolkit.reset();
        std::filesystem::remove_all(folder);
    }

    static inline std::filesystem::path folder;
    static inline std::unique_ptr<mfc::ToolkitSession> toolkit;
};

inline const testing::Environment* const kToolkit = testing::AddGlobalTestEnvironment(new ToolkitAndProgramFolder);

// Writes the program's language file with these lines of its section.
inline void WriteLanguageFile(const std::string& lines) {
    std::ofstream(ToolkitAndProgramFolder::folder / "Tolvane.lng") << "[Tolvane2]\n" << lines;
}

// A page between welcome and existing driver: its Next makes `choose`'s
// choices and goes where the wizard's flow leads.
class StandInPage : public installer::CPropertyPageExEx {
public:
    StandInPage(UINT dialog, installer::WizardState& state, std::function<void(installer::WizardState&)> choose)
        : CPropertyPageExEx(dialog, u"Stand-in", u"A page of the wizard", state), choose_(std::move(choose)) {}

    BOOL OnSetActive() override {
        PostWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
        return CPropertyPageExEx::OnSetActive();
    }
    LRESULT OnWizardNext() override {
        choose_(State());
        return LeaveForward(installer::PageAfter(TemplateId(), State()));
    }
    LRESULT OnWizardBack() override { return LeaveBack(); }

private:
    std::function<void(installer::WizardState&)> choose_;
};

// The installation steps, answering the codes the test gives and
// counting their calls.
struct RecordedSteps {
    DWORD driverCode = 0;
    DWORD printerCode = 0;
    int driverCalls = 0;
    int printerCalls = 0;
    // The hosts the look-up knows, by their typed texts; any other does
    // not resolve.
    std::map<std::u16string, installer::ConnectionGroup> knownHosts;
    std::vector<std::u16string> lookedUp;
    std::vector<installer::ConnectionGroup> probed;

    installer::InstallationSteps Steps() {
        return {
            [this](mfc::CWnd*, const installer::DriverGroup&, installer::ProfileList& profiles) {
                ++driverCalls;
                profiles.push_back(u"profile.icm");
                return driverCode;
            },
            [this](const installer::PrinterGroup&, const installer::ConnectionGroup&, const installer::DriverGroup&,
                   installer::ProfileList&) {
                ++printerCalls;
                return printerCode;
            },
            [this](const installer::ConnectionGroup& connection) { probed.push_back(connection); },
            [this](std::u16string_view typed, installer::ConnectionGroup& connection) {
                lookedUp.emplace_back(typed);
                const auto known = knownHosts.find(std::u16string(typed));
                connection = known != knownHosts.end()
                                 ? known->second
                                 : installer::ConnectionGroup{std::u16string(typed), std::u16string(typed),
                                                              std::u16string(typed), false};
            },
        };
    }
};

// The installer's sheet, shown, with other connection chosen on the
// network search page, the port LPT1: on the other-port page and, unless
// a test asks for the wizard's own, a stand-in for the model page (a model
// whose driver is installed), so that every page of the wizard can be
// reached.
class WizardTest : public testing::Test {
protected:
    WizardTest()
        : header_(installer::LoadHeaderBitmap()),
          sheet_(u"Tolvane", state_, steps_.Steps(), nullptr, header_),
          model_(installer::kListModelDialog, state_,
                 [this](installer::WizardState& state) {
                     state.Printer.DriverName = u"Production Printer PS";
                     state.Printer.PrinterName = u"Production Printer";
                     state.DriverInstalled = driverInstalled_;
                 }),
          driver_(sheet_) {
        state_.NetworkChoice = installer::kOtherConnectionChoice;
        state_.PortChoice = installer::kPortExistingRadio;
        state_.Printer.PortName = u"LPT1:";
        modelPage_ = FindPage(installer::kListModelDialog);
        sheet_.RemovePage(modelPage_);
        sheet_.AddPage(&model_);
    }
    ~WizardTest() override {
        sheet_.DestroyWindow();
        std::filesystem::remove(ToolkitAndProgramFolder::folder / "Tolvane.lng");
        DeleteObject(header_);
    }

    mfc::CPropertyPage* FindPage(UINT dialog) const {
        for (int i = 0; i < sheet_.GetPageCount(); ++i) {
            if (sheet_.GetPage(i)->TemplateId() == dialog) return sheet_.GetPage(i);
        }
        return nullptr;
    }
    // The wizard's own model page in place of the stand-in.
    void UseModelPage() {
        sheet_.RemovePage(&model_);
        sheet_.AddPage(modelPage_);
    }

    void Open() {
        ASSERT_TRUE(sheet_.Create());
        driver_.Settle();
    }
    // Next from the welcome page to the completion page.
    void GoToCompletion() {
        for (int page = 0; page < (driverInstalled_ ? 5 : 4); ++page) ASSERT_TRUE(driver_.Press(PSBTN_NEXT));
        ASSERT_EQ(driver_.ActiveDialog(), installer::kCompleteDialog);
    }

    testing_support::TemporaryMachineRoot root_;
    bool driverInstalled_ = true;
    installer::WizardState state_;
    RecordedSteps steps_;
    HBITMAP header_;
    installer::CTV2Sheet sheet_;
    StandInPage model_;
    mfc::CPropertyPage* modelPage_ = nullptr;
    tolvanedriver::WizardDriver driver_;
};

}  // namespace wizard_test
