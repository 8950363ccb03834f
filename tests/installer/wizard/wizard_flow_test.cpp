/*
 * Checks the wizard's page order without a window: PageAfter picks the next page from the current
 * page's id and the choices in a WizardState, while PushPage and PopPage keep the way back in that
 * same state.
 */
#include "installer/wizard/wizard_flow.h"

#include <gtest/gtest.h>

namespace {

using namespace installer;

TEST(PageAfter, FollowsTheWizardsPageFlow) {
    WizardState plain;
    WizardState other;
    other.NetworkChoice = kOtherConnectionChoice;
    other.DriverInstalled = true;
    // An id outside the flow, such as 12, gets the same answer as the last page: stay.
    const struct {
        std::int64_t from;
        const WizardState& state;
        std::int64_t next;
    } cases[] = {
        {kWelcomeDialog, plain, kNetworkSearchDialog},
        {kNetworkSearchDialog, plain, kListModelDialog},
        {kNetworkSearchDialog, other, kOtherPortDialog},
        {kOtherPortDialog, plain, kListModelDialog},
        {kListModelDialog, plain, kCompleteDialog},
        {kListModelDialog, other, kExistDriverDialog},
        {kExistDriverDialog, plain, kCompleteDialog},
        {kCompleteDialog, plain, kStayOnPage},
        {12, plain, kStayOnPage},
    };
    for (const auto& c : cases) EXPECT_EQ(PageAfter(c.from, c.state), c.next) << c.from;
}

TEST(PageHistory, BackRetracesTheWayTakenForward) {
    WizardState state;
    state.NetworkChoice = kOtherConnectionChoice;
    std::int64_t page = kWelcomeDialog;
    std::vector<std::int64_t> forward{page};
    while (PageAfter(page, state) != kStayOnPage) {
        // The page is pushed before it is left, so the last one, 14, never enters the history and
        // the way back has to start with it.
        PushPage(state, page);
        page = PageAfter(page, state);
        forward.push_back(page);
    }
    EXPECT_EQ(forward, (std::vector<std::int64_t>{6, 11, 8, 9, 14}));
    std::vector<std::int64_t> back{page};
    while (!state.PageHistory.empty()) back.push_back(PopPage(state));
    EXPECT_EQ(back, (std::vector<std::int64_t>{14, 9, 8, 11, 6}));
    EXPECT_EQ(PopPage(state), kStayOnPage);
}

}  // namespace
