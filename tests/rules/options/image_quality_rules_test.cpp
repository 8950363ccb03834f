// The image option setters: tandem printing, image shift, copy protection,
// smoothing, the thinning and screen-angle twins and the quality and
// density twins.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::RuleCase;

// Runs single image option setters on prepared records and checks the whole cascade that each call
// starts. A case holds its name, the start values, the call, the fields whose text must differ
// with old and new text, and the fields that must be reported, beginning with the one being set.
// The differences have an order of their own, while the report follows the rules as they fire, so
// the order of rules within a setter matters there. An optional last list names fields whose
// setters are already in progress, as if the call came from inside their cascade.
TEST(SetTandem, SwitchesOffWhatTandemPrintingExcludes) {
    // The start values may contradict the rules, so they have to reach the record without running
    // them: Tandem and CopyProtection, both True in the third case, would otherwise withdraw each
    // other. SecurePrint becomes None and SaveInUB becomes Print, while HoldPrint and SaveInUBAndP
    // stay. With Collate in progress, Group is kept, yet CopyProtection is still switched off.
    const RuleCase cases[] = {
        {"all five at once",
         {{"Collate", "Group"},
          {"SetNumberingMode", "StampFor1stPage"},
          {"CopyProtection", "True"},
          {"WaitMode", "SecurePrint"},
          {"OutputMethod", "SaveInUB"}},
         {"Tandem", "True"},
         {{"Collate", "Group", "Sort"},
          {"SetNumberingMode", "StampFor1stPage", "Off"},
          {"CopyProtection", "True", "False"},
          {"Tandem", "False", "True"},
          {"WaitMode", "SecurePrint", "None"},
          {"OutputMethod", "SaveInUB", "Print"}},
         {"Tandem", "Collate", "SetNumberingMode", "CopyProtection", "WaitMode", "OutputMethod"}},
        {"the modes that tandem allows stay",
         {{"WaitMode", "HoldPrint"}, {"OutputMethod", "SaveInUBAndP"}},
         {"Tandem", "True"},
         {{"Tandem", "False", "True"}},
         {"Tandem"}},
        {"False has no rules",
         {{"Tandem", "True"}, {"Collate", "Group"}, {"CopyProtection", "True"}},
         {"Tandem", "False"},
         {{"Tandem", "True", "False"}},
         {"Tandem"}},
        {"a target in progress is left alone",
         {{"Collate", "Group"}, {"CopyProtection", "True"}},
         {"Tandem", "True"},
         {{"CopyProtection", "True", "False"}, {"Tandem", "False", "True"}},
         {"Tandem", "CopyProtection"},
         testing::Names{"Collate"}},
    };
    testing::ExpectCases(cases);
}

TEST(SetImageShiftType, ShiftsWithoutDriverSettingsAreZeroed) {
    // A shift that is already 0 is neither written nor reported, as HorizontalShiftBack shows in
    // the second case; HorizontalShift, also 0 but in progress, is reported all the same. In the
    // last case ShiftFrontBack goes to False first and HorizontalShiftBack falls from 7 to 0 with
    // it. It is therefore reported before HorizontalShift, the reverse of the first case, and not
    // a second time when the other shifts are zeroed.
    const RuleCase cases[] = {
        {"printer settings zero the shifts that are set",
         {{"HorizontalShift", "100"}, {"VerticalShift", "-5"}, {"HorizontalShiftBack", "7"}},
         {"ImageShiftType", "PrinterSettings"},
         {{"ImageShiftType", "Off", "PrinterSettings"},
          {"HorizontalShift", "100", "0"},
          {"VerticalShift", "-5", "0"},
          {"HorizontalShiftBack", "7", "0"}},
         {"ImageShiftType", "HorizontalShift", "VerticalShift", "HorizontalShiftBack"}},
        {"a shift in progress is zeroed again even when it is 0",
         {{"ImageShiftType", "PrinterSettings"}, {"VerticalShift", "3"}},
         {"ImageShiftType", "Off"},
         {{"ImageShiftType", "PrinterSettings", "Off"}, {"VerticalShift", "3", "0"}},
         {"ImageShiftType", "HorizontalShift", "VerticalShift"},
         testing::Names{"HorizontalShift"}},
        {"driver settings keep the shifts and the front/back shift",
         {{"HorizontalShift", "100"}, {"ShiftFrontBack", "True"}},
         {"ImageShiftType", "DriverSettings"},
         {{"ImageShiftType", "Off", "DriverSettings"}},
         {"ImageShiftType"}},
        {"off gives up the front/back shift before zeroing",
         {{"ImageShiftType", "DriverSettings"},
          {"ShiftFrontBack", "True"},
          {"HorizontalShift", "4"},
          {"HorizontalShiftBack", "7"}},
         {"ImageShiftType", "Off"},
         {{"ImageShiftType", "DriverSettings", "Off"},
          {"ShiftFrontBack", "True", "False"},
          {"HorizontalShift", "4", "0"},
          {"HorizontalShiftBack", "7", "0"}},
         {"ImageShiftType", "ShiftFrontBack", "HorizontalShiftBack", "HorizontalShift"}},
    };
    testing::ExpectCases(cases);
}

// The resolution that copy protection or smoothing sets comes from a rule,
// so the screening sets (which differ in the default record) stay.
TEST(SetCopyProtectionAndSetSmoothing, SetTheResolutionThatTheyNeed) {
    // The default record has 1200 dpi, so copy protection reports Resolution only from the 600 dpi
    // start, and smoothing moves an empty start from 1200 to 600 dpi. Numbering is withdrawn by
    // its kind: WatermarkForAllPages becomes Off, StampForAllPages stays.
    const RuleCase cases[] = {
        {"copy protection needs 1200 dpi and excludes watermark numbering and tandem",
         {{"Resolution", "600dpi"}, {"SetNumberingMode", "WatermarkForAllPages"}, {"Tandem", "True"}},
         {"CopyProtection", "True"},
         {{"Resolution", "600dpi", "1200dpi"},
          {"SetNumberingMode", "WatermarkForAllPages", "Off"},
          {"CopyProtection", "False", "True"},
          {"Tandem", "True", "False"}},
         {"CopyProtection", "Resolution", "SetNumberingMode", "Tandem"}},
        {"stamped numbering goes with copy protection",
         {{"SetNumberingMode", "StampForAllPages"}},
         {"CopyProtection", "True"},
         {{"CopyProtection", "False", "True"}},
         {"CopyProtection"}},
        {"smoothing needs 600 dpi",
         {},
         {"Smoothing", "Medium"},
         {{"Resolution", "1200dpi", "600dpi"}, {"Smoothing", "None", "Medium"}},
         {"Smoothing", "Resolution"}},
        {"no smoothing keeps 1200 dpi",
         {{"Smoothing", "Light"}},
         {"Smoothing", "None"},
         {{"Smoothing", "Light", "None"}},
         {"Smoothing"}},
    };
    testing::ExpectCases(cases);
}

TEST(SetThinningAndSetScreenAngle, ThinningNeedsAFortyFiveDegreeAngle) {
    // The two setters answer each other without looping: Level2 turns the angle from 90 to 45, and
    // 45 in turn allows thinning, while 172 sets thinning to None, which allows any angle. The
    // setter called last wins. With ScreenAngle in progress the rule writes nothing, so the record
    // keeps Level4 beside angle 7.
    const RuleCase cases[] = {
        {"thinning turns the angle",
         {{"ScreenAngle", "90"}},
         {"Thinning", "Level2"},
         {{"ScreenAngle", "90", "45"}, {"Thinning", "None", "Level2"}},
         {"Thinning", "ScreenAngle"}},
        {"the first angle of the list",
         {{"ScreenAngle", "0"}},
         {"Thinning", "Level4"},
         {{"ScreenAngle", "0", "45"}, {"Thinning", "None", "Level4"}},
         {"Thinning", "ScreenAngle"}},
        {"no thinning keeps any angle",
         {{"ScreenAngle", "90"}, {"Thinning", "Level1"}},
         {"Thinning", "None"},
         {{"Thinning", "Level1", "None"}},
         {"Thinning"}},
        {"45 degrees keep thinning",
         {{"ScreenAngle", "90"}, {"Thinning", "Level3"}},
         {"ScreenAngle", "45"},
         {{"ScreenAngle", "90", "45"}},
         {"ScreenAngle"}},
        {"any other angle switches thinning off",
         {{"Thinning", "Level3"}},
         {"ScreenAngle", "172"},
         {{"ScreenAngle", "45", "172"}, {"Thinning", "Level3", "None"}},
         {"ScreenAngle", "Thinning"}},
        {"the angle being set stays",
         {{"ScreenAngle", "7"}},
         {"Thinning", "Level4"},
         {{"Thinning", "None", "Level4"}},
         {"Thinning"},
         testing::Names{"ScreenAngle"}},
    };
    testing::ExpectCases(cases);
}

TEST(SetPrintQualityAndSetImageDensity, DraftAndTonerSaveRunAtNormalDensity) {
    // Either setter resets its twin, but not when it is given Normal: Level1 ends Draft, whereas
    // Normal density leaves it. The second case expects no difference and still a report, because
    // a setter reports its own field even when the value was there before.
    const RuleCase cases[] = {
        {"toner save resets the density",
         {{"ImageDensity", "Heavy"}},
         {"PrintQuality", "TonerSave"},
         {{"PrintQuality", "Normal", "TonerSave"}, {"ImageDensity", "Heavy", "Normal"}},
         {"PrintQuality", "ImageDensity"}},
        {"normal quality keeps the density",
         {{"ImageDensity", "Level3"}},
         {"PrintQuality", "Normal"},
         {},
         {"PrintQuality"}},
        {"a density resets draft quality",
         {{"PrintQuality", "Draft"}},
         {"ImageDensity", "Level1"},
         {{"PrintQuality", "Draft", "Normal"}, {"ImageDensity", "Normal", "Level1"}},
         {"ImageDensity", "PrintQuality"}},
        {"normal density leaves draft quality alone",
         {{"PrintQuality", "Draft"}, {"ImageDensity", "Heavy"}},
         {"ImageDensity", "Normal"},
         {{"ImageDensity", "Heavy", "Normal"}},
         {"ImageDensity"}},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
