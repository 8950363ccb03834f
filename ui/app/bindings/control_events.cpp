/*
 * Expands the event list once more, here into the single definition behind each declaration of the
 * header.
 */
#include "ui/app/bindings/control_events.h"

namespace kestrum {

#define CONTROL_EVENT(name, eventClass) wxDEFINE_EVENT(name, eventClass);
#include "ui/app/bindings/control_events.def"

}  // namespace kestrum
