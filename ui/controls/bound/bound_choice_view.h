// A drop-down of the control library as the application's own choice
// bindings see it (bound_choice.h): its items with their keys and value
// names, and its selection. The view belongs to the control and goes with
// it.
#pragma once

#include "ui/app/bindings/bound_choice.h"
#include "ui/controls/choices/choice_base.h"

namespace kestrum {

// The control's view, made on first use.
BoundChoice& BoundChoiceOf(DwCcChoiceBase& choice);

}  // namespace kestrum
