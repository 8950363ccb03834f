/*
 * Walks the installer's wizard from its first page to Finish through a WizardDriver, while a
 * recorder answers and collects the message boxes. Reaching Finish counts as success only if no
 * box was shown.
 */
#include "hosts/tolvane-driver/network_installation.h"

#include "installer/pages/page_controls.h"
#include "installer/wizard/wizard_flow.h"
#include "settings/util/wide_text.h"

namespace tolvanedriver {

namespace {

bool ThroughThePages(WizardDriver& driver, const std::u16string& host, const std::u16string& printer) {
    // The order matters: Type acts on the page that shows, so each Press has to bring up the next
    // page first.
    if (!driver.Press(PSBTN_NEXT) || !driver.Type(installer::kNetworkHostText, host) || !driver.Press(PSBTN_NEXT) ||
        driver.ActiveDialog() != installer::kListModelDialog || !driver.Type(installer::kModelNameText, printer) ||
        !driver.Press(PSBTN_NEXT)) {
        return false;
    }
    // This page is optional; when another dialog shows, the step is skipped.
    if (driver.ActiveDialog() == installer::kExistDriverDialog &&
        (!driver.Click(installer::kExistReplaceDriver) || !driver.Press(PSBTN_NEXT))) {
        return false;
    }
    return driver.ActiveDialog() == installer::kCompleteDialog && driver.Press(PSBTN_FINISH);
}

}  // namespace

bool InstallNetworkPrinter(WizardDriver& driver, const std::u16string& host, const std::u16string& printer,
                           std::string& failure) {
    // Made before the first press, so that a box is answered with IDOK instead of waiting for a
    // user.
    const MessageBoxRecorder boxes;
    if (ThroughThePages(driver, host, printer) && boxes.Boxes().empty()) return true;
    failure = "the wizard stopped on its dialog " + std::to_string(driver.ActiveDialog());
    for (const auto& box : boxes.Boxes()) failure += ": \"" + settings::WideToUtf8Text(box.text) + "\"";
    return false;
}

}  // namespace tolvanedriver
