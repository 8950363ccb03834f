/*
 * Chooses the wizard's next page from the current one and the choices so far, and keeps the way
 * back as a stack. PageAfter leaves the history alone, so a page must be given to PushPage for
 * PopPage to return it.
 */
#include "installer/wizard/wizard_flow.h"

namespace installer {

std::int64_t PageAfter(std::int64_t dialog, const WizardState& state) {
    switch (dialog) {
    case kWelcomeDialog: return kNetworkSearchDialog;
    case kNetworkSearchDialog:
        return state.NetworkChoice == kOtherConnectionChoice ? kOtherPortDialog : kListModelDialog;
    case kOtherPortDialog: return kListModelDialog;
    // The existing-driver page comes in between only while DriverInstalled is set.
    case kListModelDialog: return state.DriverInstalled ? kExistDriverDialog : kCompleteDialog;
    case kExistDriverDialog: return kCompleteDialog;
    default: return kStayOnPage;
    }
}

void PushPage(WizardState& state, std::int64_t dialog) { state.PageHistory.push_back(dialog); }

std::int64_t PopPage(WizardState& state) {
    if (state.PageHistory.empty()) return kStayOnPage;
    const std::int64_t dialog = state.PageHistory.back();
    state.PageHistory.pop_back();
    return dialog;
}

}  // namespace installer
