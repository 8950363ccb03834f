// The completion page (dialog 14), an outer page: the summary of printer
// name, driver and port, and at Finish the installation: the driver from
// the INF (unless the installed one is kept), then port and printer.
#pragma once

#include "installer/pages/wizard_page.h"
#include "installer/wizard/installation.h"

namespace installer {

class CCompletePage : public CPropertyPageExEx {
public:
    CCompletePage(WizardState& state, InstallationSteps steps);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    void ShowSummaryValues();
    // Shows the system's text of `code`, else the language file's text.
    void ShowInstallError(DWORD code, LngKey fallback);

    InstallationSteps steps_;
    TitleFont titleFont_;
};

}  // namespace installer
