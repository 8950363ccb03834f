// The user's road through the printing preferences that the demo walks:
// on the Configure page a stapler and a folder are installed, on the
// Finishing page stapling and then a half fold are chosen (the
// fold's rules take the staple back), on the Imaging page
// the text screening; then Apply and OK.
#pragma once

namespace prefsdriver {

enum class StepAction { Tick, Pick };

struct RoadStep {
    const char* pageButton;  // the page strip's button
    const char* pageName;    // as the button says it
    const char* control;
    StepAction action;
    const char* item;  // the item picked (English texts); null for a tick
};

inline constexpr RoadStep kUsersRoad[] = {
    {"MAIN_BTN_OPTIONS", "Configure", "OPTIONS_CHK_STAPLER", StepAction::Tick, nullptr},
    {"MAIN_BTN_OPTIONS", "Configure", "OPTIONS_CH_MULTIFOLDER", StepAction::Pick, "Multi Folder (2/3 Hole Type)"},
    {"MAIN_BTN_FINISHING", "Finishing", "FINISHING_CH_STAPLE", StepAction::Pick, "2 Positions (Narrow)"},
    {"MAIN_BTN_FINISHING", "Finishing", "FINISHING_CH_FOLD", StepAction::Pick, "Half-Fold"},
    {"MAIN_BTN_SCREEN", "Imaging", "SCREEN_CH_SCREENING", StepAction::Pick, "Text"},
};

}  // namespace prefsdriver
