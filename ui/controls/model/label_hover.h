// The hover state of a check box with a label window: the mouse over the
// box and over its label counts as one area, so that the box raises one
// enter when the mouse comes to either and one leave when it has left
// both, whichever of the two the toolkit reports first.
#pragma once

namespace kestrum {

enum class HoverSource { None, Box, Label };
enum class HoverSignal { Enter, Leave };
enum class HoverReaction {
    // The box's own event goes on to its handlers.
    PassOn,
    // The box's own event is dropped.
    Swallow,
    // The label window's event is sent on to the box.
    ResendToBox,
    // Nothing happens.
    Ignore,
};

struct HoverStep {
    HoverSource source;
    HoverReaction reaction;
};

// An enter or leave of the label window.
HoverStep LabelHover(HoverSource source, HoverSignal signal);
// An enter or leave of the box; `resent` while the event is one that
// LabelHover sent on.
HoverStep BoxHover(HoverSource source, HoverSignal signal, bool resent);

}  // namespace kestrum
