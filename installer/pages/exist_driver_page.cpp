/*
 * Asks whether an installed driver is kept or replaced and carries the answer in the wizard's
 * state. Back and Next both record the radio button, so the page returns as it was left.
 */
#include "installer/pages/exist_driver_page.h"

#include "installer/pages/page_controls.h"
#include "installer/wizard/wizard_flow.h"

namespace installer {

CExistDriverPage::CExistDriverPage(WizardState& state)
    : CPropertyPageExEx(kExistDriverDialog, LngText(LngKey::IDS_H_EXIST), LngText(LngKey::IDS_SH_EXIST), state) {}

BOOL CExistDriverPage::OnSetActive() {
    PostWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    SetLngText(kExistSelectOption, LngKey::IDS_LA_SELOPTION);
    SetLngText(kExistKeepDriver, LngKey::IDS_RADIO_KEEP_PD);
    SetLngText(kExistReplaceDriver, LngKey::IDS_RADIO_NOT_KEEP_PD);
    // Only an explicit replace checks the second button; a value of 0, before a first visit, gives
    // keep.
    const int checked = State().ExistingDriverChoice == kExistReplaceDriver ? kExistReplaceDriver : kExistKeepDriver;
    CheckRadioButton(kExistKeepDriver, kExistReplaceDriver, checked);
    return CPropertyPageExEx::OnSetActive();
}

void CExistDriverPage::RecordChoice() {
    State().ExistingDriverChoice = GetCheckedRadioButton(kExistKeepDriver, kExistReplaceDriver);
}

LRESULT CExistDriverPage::OnWizardBack() {
    RecordChoice();
    return LeaveBack();
}

LRESULT CExistDriverPage::OnWizardNext() {
    RecordChoice();
    // KeepDriver is settled only on Next; it is what the installation at Finish reads.
    State().KeepDriver = State().ExistingDriverChoice == kExistKeepDriver;
    return LeaveForward(PageAfter(kExistDriverDialog, State()));
}

}  // namespace installer
