// The installer's wizard driven as a user installing a network printer.
#pragma once

#include <string>

#include "hosts/tolvane-driver/wizard_driver.h"

namespace tolvanedriver {

// From the welcome page to Finish: the host typed on the network page, the
// first model of the INF kept and the printer's name typed on the model
// page, an installed driver replaced. False, with the dialog it stopped on
// and the texts of the boxes it showed in `failure`, when it did not get
// through Finish without a box.
bool InstallNetworkPrinter(WizardDriver& driver, const std::u16string& host, const std::u16string& printer,
                           std::string& failure);

}  // namespace tolvanedriver
