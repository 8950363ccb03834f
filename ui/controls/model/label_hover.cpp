/*
 * Decides as a pure state machine which hover events of a box and its label count. The caller
 * keeps the returned source and passes it to the next call; after ResendToBox it sends the event
 * on to the box, where BoxHover with `resent` set gives the final reaction.
 */
#include "ui/controls/model/label_hover.h"

namespace kestrum {

HoverStep LabelHover(HoverSource source, HoverSignal signal) {
    if (signal == HoverSignal::Enter && source != HoverSource::Label) {
        return {HoverSource::Label, HoverReaction::ResendToBox};
    }
    // Once the box has taken over the source, a late leave of the label falls through to Ignore
    // and does not end the hover.
    if (signal == HoverSignal::Leave && source == HoverSource::Label) {
        return {HoverSource::None, HoverReaction::ResendToBox};
    }
    return {source, HoverReaction::Ignore};
}

HoverStep BoxHover(HoverSource source, HoverSignal signal, bool resent) {
    const bool enter = signal == HoverSignal::Enter;
    switch (source) {
    case HoverSource::None: return {enter ? HoverSource::Box : HoverSource::None, HoverReaction::PassOn};
    case HoverSource::Box:
        return enter ? HoverStep{HoverSource::Box, HoverReaction::Swallow}
                     : HoverStep{HoverSource::None, HoverReaction::PassOn};
    case HoverSource::Label:
        // The mouse has only moved from the box onto its label, so it is still inside the shared
        // area.
        if (!enter) return {HoverSource::Label, HoverReaction::Swallow};
        return {resent ? HoverSource::Label : HoverSource::Box, HoverReaction::PassOn};
    }
    return {source, HoverReaction::Ignore};
}

}  // namespace kestrum
