// The punch setter: the options each punch withdraws, the stream punch's
// own exclusions, the output trays with a punch unit, and the media check.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExcludedOption;
using testing::ExpectExcludedOptions;
using testing::Names;
using testing::RuleCase;

TEST(SetPunch, EveryPunchWithdrawsTheExcludedOptions) {
    // A row holds a field, its value before the punch and the value it must have afterwards.
    // Staples and Z-folds are left out because they depend on the kind of punch, which the next
    // test covers.
    const ExcludedOption excluded[] = {
        {"Layout", "Booklet", "None"},       {"Layout", "AdhBinding", "None"},    {"Fold", "CenterFold", "None"},
        {"Fold", "MultiLetterFold", "None"}, {"RingBinding", "True", "False"},    {"NTo1", "True", "False"},
        {"FaceUp", "True", "False"},         {"PerfectBindMode", "2In1", "None"}, {"Slit", "All", "Off"},
        {"Crease", "1Piece", "Off"},         {"Rotate180", "True", "False"},
    };
    // Four punches against eleven rows give 44 combinations, so a rule that holds for the hole
    // punches but misses the stream punch shows up here.
    for (const char* punch : {"2Holes", "3Holes", "4Holes", "GBCStreampunch"})
        ExpectExcludedOptions({"Punch", punch}, excluded);
}

TEST(SetPunch, OnlyTheStreamPunchExcludesStaplesAndZFolds) {
    const ExcludedOption withStreamPunch[] = {{"Staple", "1Staple", "None"},
                                              {"Staple", "2StaplesNormal", "None"},
                                              {"Fold", "ZFold1", "None"},
                                              {"Fold", "ZFold2", "None"}};
    // The same value before and after means that the option must survive. Without these rows a
    // setter that dropped staples and Z-folds for every punch would pass.
    const ExcludedOption withHoles[] = {{"Staple", "1Staple", "1Staple"},
                                        {"Staple", "2StaplesNormal", "2StaplesNormal"},
                                        {"Fold", "ZFold1", "ZFold1"},
                                        {"Fold", "ZFold2", "ZFold2"}};
    ExpectExcludedOptions({"Punch", "GBCStreampunch"}, withStreamPunch);
    ExpectExcludedOptions({"Punch", "2Holes"}, withHoles);
}

// The tray moves to Auto only when three things meet: a hole punch, a punch unit among the known
// units, and an output tray that has to give way.
TEST(SetPunch, WithAPunchUnitTheStackerSaddleAndBinderTraysGiveWay) {
    const InstallableOptions punchUnit = testing::UnitsWith({{InstalledUnit::PunchUnit, 2}});
    // After the two cases that move the tray, each of the others takes away one condition: another
    // stacker, no units given, units given without a punch unit, or the stream punch. In all of
    // them the punch is stored and is the only field changed.
    const RuleCase cases[] = {
        {"three holes with a punch unit",
         {{"OutputBin", "Stacker2Main"}},
         {"Punch", "3Holes"},
         {{"OutputBin", "Stacker2Main", "Auto"}, {"Punch", "None", "3Holes"}},
         {"Punch", "OutputBin"},
         std::nullopt,
         punchUnit},
        {"the binder tray with a punch unit",
         {{"OutputBin", "BinderSub"}},
         {"Punch", "2Holes"},
         {{"OutputBin", "BinderSub", "Auto"}, {"Punch", "None", "2Holes"}},
         {"Punch", "OutputBin"},
         std::nullopt,
         punchUnit},
        {"the third stacker stays",
         {{"OutputBin", "Stacker3Main"}},
         {"Punch", "3Holes"},
         {{"Punch", "None", "3Holes"}},
         {"Punch"},
         std::nullopt,
         punchUnit},
        {"no known units",
         {{"OutputBin", "Stacker2Main"}},
         {"Punch", "3Holes"},
         {{"Punch", "None", "3Holes"}},
         {"Punch"}},
        {"no punch unit",
         {{"OutputBin", "Stacker2Main"}},
         {"Punch", "3Holes"},
         {{"Punch", "None", "3Holes"}},
         {"Punch"},
         std::nullopt,
         testing::UnitsWith({})},
        {"the stream punch never changes the tray",
         {{"OutputBin", "Stacker2Main"}},
         {"Punch", "GBCStreampunch"},
         {{"Punch", "None", "GBCStreampunch"}},
         {"Punch"},
         std::nullopt,
         punchUnit},
    };
    testing::ExpectCases(cases);
}

TEST(SetPunch, PrepunchedPaperRefusesThePunch) {
    const InstallableOptions punchUnit = testing::UnitsWith({{InstalledUnit::PunchUnit, 1}});
    // Shared by the three cases, so that only the list in progress and the installed units can
    // make their results differ.
    const std::vector<testing::FieldValue> prepunched = {{"InputSlot", "Tray2"}, {"MediaPrepunchedTray2", "True"}};
    // Punch and prepunched paper exclude each other, and the field in progress wins. With
    // InputSlot in progress the tray cannot move, so Punch is set to 2Holes and then back to None:
    // it is listed twice and the diff is empty. With Punch as the field being set, InputSlot goes
    // from Tray2 to Auto instead.
    const RuleCase cases[] = {
        {"the tray being set: the punch gives way",
         prepunched,
         {"Punch", "2Holes"},
         {},
         {"Punch", "Punch"},
         Names{"InputSlot"},
         punchUnit},
        {"the punch being set: the job moves to the Auto tray",
         prepunched,
         {"Punch", "2Holes"},
         {{"InputSlot", "Tray2", "Auto"}, {"Punch", "None", "2Holes"}},
         {"Punch", "InputSlot"},
         std::nullopt,
         punchUnit},
        {"without a punching unit prepunched paper is no limit",
         prepunched,
         {"Punch", "2Holes"},
         {{"Punch", "None", "2Holes"}},
         {"Punch"},
         Names{"InputSlot"}},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
