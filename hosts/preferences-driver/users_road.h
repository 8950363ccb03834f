// A road through the printing preferences: the steps a user takes on the
// pages, each on the page of a button of the page strip. The demo walks
// kUsersRoad: on the Configure page a stapler and a folder are installed,
// on the Finishing page stapling and then a half fold are chosen (the
// fold's rules take the staple back), on the Imaging page the text
// screening; then Apply and OK.
#pragma once

namespace prefsdriver {

enum class StepAction { Tick, Pick, Type, Click, Select };

struct RoadStep {
    const char* pageButton;  // the page strip's button
    const char* control;
    StepAction action;
    // The item picked (English texts), the text typed or the row selected
    // (counted from 0); null for a tick or a click.
    const char* item;
};

inline constexpr RoadStep kUsersRoad[] = {
    {"MAIN_BTN_OPTIONS", "OPTIONS_CHK_STAPLER", StepAction::Tick, nullptr},
    {"MAIN_BTN_OPTIONS", "OPTIONS_CH_MULTIFOLDER", StepAction::Pick, "Multi Folder (2/3 Hole Type)"},
    {"MAIN_BTN_FINISHING", "FINISHING_CH_STAPLE", StepAction::Pick, "2 Positions (Narrow)"},
    {"MAIN_BTN_FINISHING", "FINISHING_CH_FOLD", StepAction::Pick, "Half-Fold"},
    {"MAIN_BTN_SCREEN", "SCREEN_CH_SCREENING", StepAction::Pick, "Text"},
};

}  // namespace prefsdriver
