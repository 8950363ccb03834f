// The other-port page (dialog 8), reached through "Other Connection": a
// UNC path to a shared printer, the URL of a printer on the Internet or an
// office network, an existing port of the spooler, or a new port made with
// one of its port monitors.
#pragma once

#include "installer/mfc/combo_box.h"
#include "installer/pages/wizard_page.h"

namespace installer {

class COtherPortPage : public CPropertyPageExEx {
public:
    explicit COtherPortPage(WizardState& state);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

protected:
    void DoDataExchange(mfc::CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void EnableUrlChoice();
    void ResetPrinterName();
    void SetTexts();
    void RestoreChoice();
    void FillPortList();
    void FillMonitorList();
    void StoreChoice();
    bool ValidateChoice();
    bool ValidateUncPath();
    bool ValidateUrl();
    bool AddNewPort();
    // The error box, then the edit's whole text selected and focused.
    bool Refuse(int edit, LngKey error);

    mfc::CComboBox ports_;
    mfc::CComboBox monitors_;
};

}  // namespace installer
