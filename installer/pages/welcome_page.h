// The welcome page (dialog 6), an outer page: the title, the introduction
// and the program's version with the name of its language.
#pragma once

#include "installer/pages/wizard_page.h"

namespace installer {

class CWelcomePage : public CPropertyPageExEx {
public:
    explicit CWelcomePage(WizardState& state);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

private:
    void SetMainWindowIcons();

    TitleFont titleFont_;
    bool iconsSet_ = false;
};

}  // namespace installer
