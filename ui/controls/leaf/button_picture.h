// Taking a picture off a button that shows it beside its label.
#pragma once

#include <wx/anybutton.h>

namespace kestrum {

// The toolkit's button holds its picture in a box beside the label, where
// the framework's removal, which asks the button itself to drop it, does
// not reach (the toolkit refuses it with a critical and the picture
// stays): the toolkit takes the picture off first, then the framework
// forgets it.
void RemoveButtonPicture(wxAnyButton& button);

}  // namespace kestrum
