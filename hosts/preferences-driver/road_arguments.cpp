/*
 * Turns a command line into road steps in one pass: each option is looked up in a table that says
 * how many words follow it, the words are counted, a row is checked for its range, and the step is
 * appended. The first option that does not fit ends the reading with a message; steps read before
 * it stay in the output.
 */
#include "hosts/preferences-driver/road_arguments.h"

#include <iterator>
#include <string_view>

#include "hosts/program/number_argument.h"

namespace prefsdriver {

namespace {

struct StepOption {
    std::string_view option;
    StepAction action;
    int words;  // after the option, the page first
};

constexpr StepOption kStepOptions[] = {
    {"--tick", StepAction::Tick, 2},   {"--pick", StepAction::Pick, 3},     {"--type", StepAction::Type, 3},
    {"--click", StepAction::Click, 2}, {"--select", StepAction::Select, 3},
};

// The largest row a list of the pages holds.
constexpr long kLastRow = 9999;

const StepOption* StepOptionNamed(std::string_view option) {
    for (const StepOption& step : kStepOptions)
        if (step.option == option) return &step;
    return nullptr;
}

}  // namespace

std::string ReadRoadArguments(int count, char** arguments, RoadArguments& out) {
    for (int i = 0; i < count; ++i) {
        const std::string_view option = arguments[i];
        const int left = count - i - 1;
        if (option == "--screenshot") {
            if (left < 1) return "--screenshot needs a file";
            out.screenshot = arguments[++i];
            continue;
        }
        const StepOption* step = StepOptionNamed(option);
        if (step == nullptr) return "unknown argument " + std::string(option);
        if (left < step->words) return std::string(option) + " needs " + std::to_string(step->words) + " words";
        // Only an option with three words has an item; with two, arguments[i + 3] would be the
        // next option or lie past the end. For "--pick P C X" at i = 0 the words are at 1 to 3,
        // and the next option is read at 4.
        RoadStep taken{arguments[i + 1], arguments[i + 2], step->action, step->words == 3 ? arguments[i + 3] : nullptr};
        if (taken.action == StepAction::Select && !hostprogram::NumberArgument(taken.item, 0, kLastRow))
            return std::string("--select needs a row from 0, not ") + taken.item;
        out.steps.push_back(taken);
        i += step->words;
    }
    // A --screenshot alone adds no step, so the built-in road is walked then too.
    if (out.steps.empty()) out.steps.assign(std::begin(kUsersRoad), std::end(kUsersRoad));
    return {};
}

}  // namespace prefsdriver
