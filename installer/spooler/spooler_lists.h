// Lists the installer reads from the local print spooler: the ports, the
// installed printer drivers, the port monitors and the local printers.
#pragma once

#include <string>
#include <vector>

namespace installer {

using TextList = std::vector<std::u16string>;

// Each empties the list, then fills it in the spooler's order; a spooler
// that answers nothing leaves it empty.
void ListPorts(TextList& ports);
void ListInstalledDrivers(TextList& drivers);
void ListMonitors(TextList& monitors);
// Sorted by plain character comparison (letter case counts).
void ListLocalPrinterNames(TextList& printers);

}  // namespace installer
