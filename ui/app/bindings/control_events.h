// The custom event types with which the controls of the library report to
// their owners (the list is control_events.def). The toolkit numbers them
// when the library is loaded; the numbers are never stored.
#pragma once

#include <wx/event.h>

namespace kestrum {

// The event of the list control: row, column and the in-place editor.
class DwCcListCtrlEvent;

#define CONTROL_EVENT(name, eventClass) wxDECLARE_EVENT(name, eventClass);
#include "ui/app/bindings/control_events.def"

}  // namespace kestrum
