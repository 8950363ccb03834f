// The wizard's pages by their dialogs, the page each Next leads to, and the
// history by which Back retraces the way taken.
#pragma once

#include <cstdint>

#include "installer/wizard/wizard_state.h"

namespace installer {

inline constexpr std::int64_t kWelcomeDialog = 6;
inline constexpr std::int64_t kOtherPortDialog = 8;
inline constexpr std::int64_t kListModelDialog = 9;
inline constexpr std::int64_t kNetworkSearchDialog = 11;
inline constexpr std::int64_t kExistDriverDialog = 13;
inline constexpr std::int64_t kCompleteDialog = 14;

// What Next and Back answer to stay on the page.
inline constexpr std::int64_t kStayOnPage = -1;

// The network page's radio button for another connection.
inline constexpr std::int32_t kOtherConnectionChoice = 1035;

// The page Next leads to from `dialog`, by the choices made so far;
// kStayOnPage from the completion page (Finish ends the wizard there) and
// from a dialog that is not one of the wizard's.
std::int64_t PageAfter(std::int64_t dialog, const WizardState& state);

// Next: `dialog` goes on the history.
void PushPage(WizardState& state, std::int64_t dialog);
// Back: the page left last, taken off the history; kStayOnPage when the
// history is empty.
std::int64_t PopPage(WizardState& state);

}  // namespace installer
