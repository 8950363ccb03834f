// CTV2Sheet: the installer's wizard. It makes and owns its pages, added in
// the order the wizard shows them, and answers WM_GETICON with the
// program's icon, which it also gives the main window once that exists.
#pragma once

#include <memory>
#include <vector>

#include "installer/mfc/property_page.h"
#include "installer/mfc/property_sheet.h"
#include "installer/wizard/installation.h"
#include "installer/wizard/wizard_state.h"

namespace installer {

class CTV2Sheet : public mfc::CPropertySheet {
public:
    CTV2Sheet(const char16_t* caption, WizardState& state, InstallationSteps steps, HBITMAP watermark, HBITMAP header);
    ~CTV2Sheet() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void AddOwnedPage(std::unique_ptr<mfc::CPropertyPage> page);
    HICON WindowIcon(WPARAM size);

    std::vector<std::unique_ptr<mfc::CPropertyPage>> ownedPages_;
    HICON icons_[2] = {nullptr, nullptr};
};

}  // namespace installer
