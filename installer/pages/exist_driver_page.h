// The existing-driver page (dialog 13), shown when the chosen model's
// driver is installed already: keep it (the default) or replace it.
#pragma once

#include "installer/pages/wizard_page.h"

namespace installer {

class CExistDriverPage : public CPropertyPageExEx {
public:
    explicit CExistDriverPage(WizardState& state);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

private:
    void RecordChoice();
};

}  // namespace installer
