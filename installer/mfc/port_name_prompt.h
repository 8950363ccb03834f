// The port monitors' dialog as the toolkit shows it: a box that asks for
// the name of the new port.
#pragma once

namespace mfc {

// Installs the toolkit's dialog as the spooler's port-name prompt.
void PresentPortNamePrompts();

}  // namespace mfc
