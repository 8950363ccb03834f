// The text beside a check box or radio button, which wraps at word
// boundaries within the control's width, as the platform's multi-line
// buttons do.
#pragma once

class wxWindow;

namespace mfc {

// Lets the button's label wrap, so that the toolkit measures it for the
// width it is given rather than for its text on one line.
void WrapButtonLabel(wxWindow* button);

// The least height the button takes at its width: its mark's, or its
// label's wrapped lines', whichever is taller.
int LeastButtonHeight(wxWindow* button);

}  // namespace mfc
