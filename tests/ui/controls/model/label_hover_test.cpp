/*
 * Checks how a box and its separate label share one hover state, so that moving between them does
 * not look like leaving. LabelHover and BoxHover are pure steps: they take the current source and
 * a signal and return the new source and a reaction. The caller must store that source and carry
 * out the reaction, and ResendToBox means feeding the signal to BoxHover with resent set.
 */
#include "ui/controls/model/label_hover.h"

#include <gtest/gtest.h>

namespace {

using kestrum::HoverReaction;
using kestrum::HoverSignal;
using kestrum::HoverSource;
using Source = HoverSource;
using Reaction = HoverReaction;

constexpr HoverSignal kEnter = HoverSignal::Enter;
constexpr HoverSignal kLeave = HoverSignal::Leave;

TEST(LabelHover, BoxAndLabelFollowTheTable) {
    struct Case {
        bool label;
        Source before;
        HoverSignal signal;
        // Passed to BoxHover alone. It separates an enter forwarded by the label, which leaves
        // Label as the source, from the box's own enter, which takes over as Box.
        bool resent;
        Source after;
        Reaction reaction;
    };
    const Case cases[] = {
        {true, Source::None, kEnter, false, Source::Label, Reaction::ResendToBox},
        {true, Source::Box, kEnter, false, Source::Label, Reaction::ResendToBox},
        {true, Source::Label, kLeave, false, Source::None, Reaction::ResendToBox},
        {true, Source::Label, kEnter, false, Source::Label, Reaction::Ignore},
        {true, Source::Box, kLeave, false, Source::Box, Reaction::Ignore},
        {true, Source::None, kLeave, false, Source::None, Reaction::Ignore},
        {false, Source::None, kEnter, false, Source::Box, Reaction::PassOn},
        {false, Source::None, kLeave, false, Source::None, Reaction::PassOn},
        {false, Source::Box, kLeave, false, Source::None, Reaction::PassOn},
        {false, Source::Box, kEnter, false, Source::Box, Reaction::Swallow},
        {false, Source::Label, kEnter, true, Source::Label, Reaction::PassOn},
        {false, Source::Label, kEnter, false, Source::Box, Reaction::PassOn},
        {false, Source::Label, kLeave, false, Source::Label, Reaction::Swallow},
    };
    for (const Case& c : cases) {
        const kestrum::HoverStep step =
            c.label ? kestrum::LabelHover(c.before, c.signal) : kestrum::BoxHover(c.before, c.signal, c.resent);
        // The pointer difference prints the index of the failing row.
        EXPECT_EQ(step.source, c.after) << &c - cases;
        EXPECT_EQ(step.reaction, c.reaction) << &c - cases;
    }
}

// Box enter, label enter, box leave: the box stays hot and its handlers
// see two enters and no leave; the label's leave then ends it with one.
TEST(LabelHover, MovingFromBoxToLabelKeepsTheBoxHot) {
    Source source = Source::None;
    int enters = 0;
    int leaves = 0;
    // Counts what the box's handlers would see: signals that are passed on, not those swallowed.
    const auto box = [&](HoverSignal signal, bool resent) {
        const kestrum::HoverStep step = kestrum::BoxHover(source, signal, resent);
        source = step.source;
        if (step.reaction == Reaction::PassOn) ++(signal == kEnter ? enters : leaves);
    };
    const auto label = [&](HoverSignal signal) {
        const kestrum::HoverStep step = kestrum::LabelHover(source, signal);
        // Stored before the resend because box starts from it: the forwarded enter must find
        // Label, the row that passes it on.
        source = step.source;
        if (step.reaction == Reaction::ResendToBox) box(signal, true);
    };
    box(kEnter, false);
    // Box becomes Label and the forwarded enter is the second one counted. The box's own leave
    // then meets Label and is swallowed.
    label(kEnter);
    box(kLeave, false);
    EXPECT_EQ(source, Source::Label);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(leaves, 0);
    // The source is already None when the forwarded leave reaches the box, so it is passed on as
    // the single leave.
    label(kLeave);
    EXPECT_EQ(source, Source::None);
    EXPECT_EQ(leaves, 1);
}

}  // namespace
