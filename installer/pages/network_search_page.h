// The network search page (dialog 11): the network printer by host name or
// IP address, looked up before the wizard goes on, or another connection,
// chosen on the other-port page. The dialog's subnet search (its radio
// button, list of found printers and Search button) is hidden whenever the
// page shows, and the controls on its right move left into its place.
#pragma once

#include <string>

#include "installer/mfc/list_ctrl.h"
#include "installer/pages/wizard_page.h"
#include "installer/wizard/installation.h"

namespace installer {

class CNetworkSearchPage : public CPropertyPageExEx {
public:
    CNetworkSearchPage(WizardState& state, const InstallationSteps& steps);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

protected:
    void DoDataExchange(mfc::CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void HideSubnetSearch();
    void MoveHostControlsLeft();
    void ShiftControlLeft(int id, LONG distance);
    void ResetFoundList();
    void SetTexts();
    void RestoreChoice();
    void RecordChoice();
    bool ValidateHost();
    void FocusHostText(bool selectText);

    mfc::CListCtrl foundList_;
    // The host text as it stood at the last Next.
    std::u16string hostText_;
    bool controlsMoved_ = false;
    InstallationSteps steps_;
};

}  // namespace installer
