/*
 * Builds constant tables of paper restrictions and hands out the one that fits a feature and the
 * installed finishing units. Each numbered table is written as lists of paper classes, which
 * BuildTable merges during compilation into rows in class order. At run time PaperRuleTable reads
 * the unit bytes once, switches on the feature code and returns a pointer to the first row of a
 * table; FindPaperRuleRow walks from such a row to the end row. The tables are constants with
 * static storage, so the returned pointers stay valid for the life of the program and nobody has
 * to free them.
 */
#include "settings/paper/paper_rule_tables.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

#include "settings/record/installable_options.h"

namespace settings {

namespace {

// Paper classes: the targetCode of each standard paper, 37 for custom.
constexpr std::int32_t kA3 = 1, kA4 = 2, kA5 = 3, kB4 = 4, kB5 = 5, kISOB4 = 6, kISOB5 = 7, kSRA3 = 8, kSRA4 = 9,
                       kTabloidExtra = 10, kTabloid = 11, k9x11 = 12, kLegal = 13, k8x13 = 14, kFanFoldGermanLegal = 15,
                       k825x13 = 16, k8125x1325 = 17, kLetter = 18, kStatement = 19, kPostcard = 20, kTNA3W = 21,
                       kTNA4W = 22, kTNA5W = 23, kTNB4W = 24, kTNB5W = 25, kTNISOB4W = 26, kTNISOB5W = 27,
                       kTNTabloidExtraW = 28, kTNTabloidW = 29, kTNLetterW = 30, kTNStatementW = 31, kTNA4Tab1 = 32,
                       kTNA4Tab2 = 33, kTNLetterTab = 34, k8K = 35, k16K = 36, kCustom = kCustomPaperClass;

// Classes are numbered from 1, so the number of the last one, 37, is also their count.
constexpr std::size_t kClassCount = kCustomPaperClass;

// A set of distinct paper classes that works in constant expressions. Both the list constructor
// and operator+ go through Add, so a bad or repeated class reaches a throw, which a constant
// expression cannot evaluate, and the build stops there.
class Classes {
public:
    constexpr Classes() = default;
    constexpr Classes(std::initializer_list<std::int32_t> classes) {
        for (std::int32_t paperClass : classes) Add(paperClass);
    }

    // The two sets must be disjoint: a class found in both is rejected by Add, not merged.
    // kWidePapers + Classes{kCustom} holds 11 + 1 = 12 classes.
    constexpr Classes operator+(const Classes& other) const {
        Classes sum = *this;
        for (std::size_t i = 0; i < other.count_; ++i) sum.Add(other.classes_[i]);
        return sum;
    }

    constexpr bool Contains(std::int32_t paperClass) const {
        for (std::size_t i = 0; i < count_; ++i) {
            if (classes_[i] == paperClass) return true;
        }
        return false;
    }

private:
    constexpr void Add(std::int32_t paperClass) {
        // The test for repeats also keeps the write below in bounds: once all 37 classes are in, a
        // further one is either out of range or a repeat, so the index never exceeds 36.
        if (paperClass < 1 || paperClass > kCustomPaperClass || Contains(paperClass)) {
            throw std::logic_error("a paper class outside 1 to 37 or named twice");
        }
        classes_[count_++] = paperClass;
    }

    std::array<std::int32_t, kClassCount> classes_{};
    std::size_t count_ = 0;
};

constexpr Classes kWidePapers{kTNA3W,    kTNA4W,           kTNA5W,      kTNB4W,     kTNB5W,       kTNISOB4W,
                              kTNISOB5W, kTNTabloidExtraW, kTNTabloidW, kTNLetterW, kTNStatementW};
constexpr Classes kTabPapers{kTNA4Tab1, kTNA4Tab2, kTNLetterTab};

// What becomes of a class that no list of a table names.
enum class Unnamed {
    Allowed,
    Refused,
    Impossible,  // the lists name every class
};

// The description of one table before it is laid out as rows. The lists must not share a class,
// and `unnamed` decides for the classes in none of them. C++ requires designated initializers to
// follow this field order, so moving a field breaks the tables below.
struct TableContent {
    Classes refused{};
    Classes refusedLongEdgeFirst{};
    Classes refusedShortEdgeFirst{};
    Classes allowed{};
    Unnamed unnamed = Unnamed::Allowed;
};

// One row per class that a table refuses in some way, in class order, and
// the end row.
using RuleTable = std::array<PaperRuleRow, kClassCount + 1>;

// Turns the lists into rows by visiting the classes in rising order. For table 5, which allows A4
// and Letter and refuses the unnamed, classes 2 and 18 get no row and the other 35 fill entries 0
// to 34; entry 35 is then the end row.
constexpr RuleTable BuildTable(const TableContent& content) {
    // Zero filling supplies the end row. At most 37 of the 38 entries are written, so a row of
    // class 0 remains even in table 17, where every class has a row.
    RuleTable table{};
    std::size_t rows = 0;
    for (std::int32_t paperClass = 1; paperClass <= kCustomPaperClass; ++paperClass) {
        // Each Contains counts as 0 or 1, so the sum is the number of lists that name the class.
        const int lists = content.refused.Contains(paperClass) + content.refusedLongEdgeFirst.Contains(paperClass) +
                          content.refusedShortEdgeFirst.Contains(paperClass) + content.allowed.Contains(paperClass);
        if (lists > 1) throw std::logic_error("a paper class in two lists of one table");
        // Tables marked Impossible must account for all 37 classes; table 9 does so with 1 + 18 +
        // 13 + 5.
        if (lists == 0 && content.unnamed == Unnamed::Impossible) throw std::logic_error("a paper class left out");

        // -1 stands for "no row". Zero could not serve, because it is the value of kPaperRefused.
        std::int32_t rule = -1;
        if (content.refused.Contains(paperClass)) rule = kPaperRefused;
        if (content.refusedLongEdgeFirst.Contains(paperClass)) rule = kPaperRefusedLongEdgeFirst;
        if (content.refusedShortEdgeFirst.Contains(paperClass)) rule = kPaperRefusedShortEdgeFirst;
        if (lists == 0 && content.unnamed == Unnamed::Refused) rule = kPaperRefused;
        // Allowed classes are skipped, so the rows stay packed without gaps; a gap would read as
        // the end row. The bounds are 0 for the custom class too, which makes its row in table 23
        // {37, 0, 0, 0, 0, 0}.
        if (rule >= 0) table[rows++] = PaperRuleRow{paperClass, rule, 0, 0, 0, 0};
    }
    return table;
}

// The end row alone, so a look-up stops at once and finds no restriction.
constexpr PaperRuleRow kEmptyTable[] = {{0, 0, 0, 0, 0, 0}};

// The 25 tables, numbered as the features choose them.
constexpr RuleTable kPaperRules1 = BuildTable({.refused = {kPostcard}});
// Table 3 plus TNA4Tab2; the stacker series decides between the two in StackerOutputTable.
constexpr RuleTable kPaperRules2 = BuildTable({.refused = {kStatement, kPostcard, kTNStatementW, kTNA4Tab2}});
constexpr RuleTable kPaperRules3 = BuildTable({.refused = {kStatement, kPostcard, kTNStatementW}});
constexpr RuleTable kPaperRules4 = BuildTable({.allowed = {kA3, kA4, kA5, kB4, kB5, kSRA4, kTabloidExtra, kTabloid,
                                                           kLegal, kLetter, kStatement, k8K, k16K, kCustom},
                                               .unnamed = Unnamed::Refused});
constexpr RuleTable kPaperRules5 = BuildTable({.allowed = {kA4, kLetter}, .unnamed = Unnamed::Refused});
// Tables 6, 7 and 8 differ only in the ISOB5 sizes: 6 refuses ISOB5 and TNISOB5W, 8 refuses ISOB5
// alone, and 7 refuses neither. A change to another class usually concerns all three.
constexpr RuleTable kPaperRules6 = BuildTable({.refused = {kA5, kISOB5, k9x11, kStatement, kPostcard, kTNA5W, kTNISOB5W,
                                                           kTNStatementW, kTNA4Tab1, kTNA4Tab2, kTNLetterTab}});
constexpr RuleTable kPaperRules7 = BuildTable(
    {.refused = {kA5, k9x11, kStatement, kPostcard, kTNA5W, kTNStatementW, kTNA4Tab1, kTNA4Tab2, kTNLetterTab}});
constexpr RuleTable kPaperRules8 = BuildTable({.refused = {kA5, kISOB5, k9x11, kStatement, kPostcard, kTNA5W,
                                                           kTNStatementW, kTNA4Tab1, kTNA4Tab2, kTNLetterTab}});
constexpr RuleTable kPaperRules9 = BuildTable({
    .refused = {kPostcard},
    .refusedLongEdgeFirst = {kA3, kB4, kISOB4, kSRA3, kSRA4, kTabloidExtra, kTabloid, kLegal, k8x13,
                             kFanFoldGermanLegal, k825x13, k8125x1325, kTNA3W, kTNB4W, kTNISOB4W, kTNTabloidExtraW,
                             kTNTabloidW, k8K},
    .refusedShortEdgeFirst = {kA5, kB5, kISOB5, k9x11, kStatement, kTNA5W, kTNB5W, kTNISOB5W, kTNStatementW, kTNA4Tab1,
                              kTNA4Tab2, kTNLetterTab, k16K},
    .allowed = {kA4, kLetter, kTNA4W, kTNLetterW, kCustom},
    .unnamed = Unnamed::Impossible,
});
// Tables 10 and 11 are the punch unit and multi folder versions of two-hole punching. This one
// refuses TabloidExtra and the tab papers outright, while table 11 refuses them in one feed
// direction only.
constexpr RuleTable kPaperRules10 = BuildTable({
    .refused = Classes{kSRA3, kTabloidExtra, kPostcard} + kWidePapers + kTabPapers + Classes{kCustom},
    .refusedLongEdgeFirst = {kA3, kB4, kISOB4, kSRA4, kTabloid, kLegal, k8x13, kFanFoldGermanLegal, k825x13, k8125x1325,
                             k8K},
    .refusedShortEdgeFirst = {kA5, k9x11, kStatement},
    .allowed = {kA4, kB5, kISOB5, kLetter, k16K},
    .unnamed = Unnamed::Impossible,
});
constexpr RuleTable kPaperRules11 = BuildTable({
    .refused = Classes{kSRA3, kPostcard} + kWidePapers + Classes{kCustom},
    .refusedLongEdgeFirst = {kA3, kB4, kISOB4, kSRA4, kTabloidExtra, kTabloid, kLegal, k8x13, kFanFoldGermanLegal,
                             k825x13, k8125x1325, k8K},
    .refusedShortEdgeFirst = {kA5, k9x11, kStatement, kTNA4Tab1, kTNA4Tab2, kTNLetterTab},
    .allowed = {kA4, kB5, kISOB5, kLetter, k16K},
    .unnamed = Unnamed::Impossible,
});
constexpr RuleTable kPaperRules12 = BuildTable(
    {.allowed = {kA3, kA4, kTabloidExtra, kTabloid, kLegal, kLetter, k8K, k16K, kCustom}, .unnamed = Unnamed::Refused});
// The custom class is unnamed here and so gets a refused row. Table 14 differs in giving
// TabloidExtra and the three tab papers a feed direction in which they are not refused.
constexpr RuleTable kPaperRules13 = BuildTable({
    .refusedLongEdgeFirst = {kA3, kB4, kISOB4, kTabloid, k8K},
    .refusedShortEdgeFirst = {kA4, kB5, kISOB5, k9x11, kLetter, k16K},
    .unnamed = Unnamed::Refused,
});
constexpr RuleTable kPaperRules14 = BuildTable({
    .refusedLongEdgeFirst = {kA3, kB4, kISOB4, kTabloidExtra, kTabloid, k8K},
    .refusedShortEdgeFirst = {kA4, kB5, kISOB5, k9x11, kLetter, kTNA4Tab1, kTNA4Tab2, kTNLetterTab, k16K},
    .unnamed = Unnamed::Refused,
});
constexpr RuleTable kPaperRules15 = BuildTable({
    .refusedShortEdgeFirst = {kTNA4Tab1, kTNA4Tab2, kTNLetterTab},
    .allowed = {kA4, kLetter},
    .unnamed = Unnamed::Refused,
});
// Only the 11 wide papers and the custom class go without a row; the other 25 classes are refused.
constexpr RuleTable kPaperRules16 =
    BuildTable({.allowed = kWidePapers + Classes{kCustom}, .unnamed = Unnamed::Refused});
// No class is fully allowed: A4 and Letter are refused short edge first and the other 35 in either
// direction. Table 18 treats TNA4Tab1 and TNLetterTab like A4, but not TNA4Tab2.
constexpr RuleTable kPaperRules17 = BuildTable({.refusedShortEdgeFirst = {kA4, kLetter}, .unnamed = Unnamed::Refused});
constexpr RuleTable kPaperRules18 =
    BuildTable({.refusedShortEdgeFirst = {kA4, kLetter, kTNA4Tab1, kTNLetterTab}, .unnamed = Unnamed::Refused});
constexpr RuleTable kPaperRules19 =
    BuildTable({.allowed = {kA3, kA4, kB4, kISOB4, kSRA4, kTabloidExtra, kTabloid, kLegal, kLetter, k8K, kCustom},
                .unnamed = Unnamed::Refused});
constexpr RuleTable kPaperRules20 = BuildTable({
    .refused = Classes{kISOB4, kSRA3, kSRA4, kTabloidExtra, k9x11, kLegal, k8x13, kFanFoldGermanLegal, k825x13,
                       k8125x1325, kPostcard, kTNA3W, kTNB4W, kTNISOB4W, kTNTabloidExtraW, kTNTabloidW} +
               kTabPapers,
    .refusedLongEdgeFirst = {kA3, kB4, kTabloid, k8K},
    .refusedShortEdgeFirst = {kA5, kB5, kISOB5, kStatement, kTNA4W, kTNA5W, kTNB5W, kTNISOB5W, kTNLetterW,
                              kTNStatementW, k16K},
    .allowed = {kA4, kLetter, kCustom},
    .unnamed = Unnamed::Impossible,
});
constexpr RuleTable kPaperRules21 =
    BuildTable({.allowed = {kA3, kTabloid, kTNA3W, kTNTabloidW, kCustom}, .unnamed = Unnamed::Refused});
// Table 21 with SRA3, TabloidExtra and TNTabloidExtraW allowed as well.
constexpr RuleTable kPaperRules22 =
    BuildTable({.allowed = {kA3, kSRA3, kTabloidExtra, kTabloid, kTNA3W, kTNTabloidExtraW, kTNTabloidW, kCustom},
                .unnamed = Unnamed::Refused});
constexpr RuleTable kPaperRules23 = BuildTable({.refused = {kCustom}});
constexpr RuleTable kPaperRules24 = BuildTable({.refused = kWidePapers + kTabPapers});
// Unlike the other tables that name every class, this one has no outright refusals; even Postcard
// is refused only long edge first.
constexpr RuleTable kPaperRules25 = BuildTable({
    .refusedLongEdgeFirst = {kA3, kB4, kISOB4, kSRA3, kSRA4, kTabloidExtra, kTabloid, kLegal, k8x13,
                             kFanFoldGermanLegal, k825x13, k8125x1325, kPostcard, kTNA3W, kTNB4W, kTNISOB4W,
                             kTNTabloidExtraW, kTNTabloidW, k8K},
    .refusedShortEdgeFirst = {kA5, k9x11, kStatement, kTNA5W, kTNStatementW, kTNA4Tab1, kTNA4Tab2, kTNLetterTab},
    .allowed = {kA4, kB5, kISOB5, kLetter, kTNA4W, kTNB5W, kTNISOB5W, kTNLetterW, k16K, kCustom},
    .unnamed = Unnamed::Impossible,
});

// The unit bytes that choose a table; all 0 without installed options.
struct FinishingUnits {
    // UnitsOf fills these fields by position. They share one type, so the compiler would not
    // notice two of them swapped.
    std::uint8_t stapler = 0;
    std::uint8_t punchUnit = 0;
    std::uint8_t multiFolder = 0;
    std::uint8_t stacker = 0;
    std::uint8_t saddleStitcher = 0;

    bool StaplerInstalled() const { return stapler == 1; }
    // The predicates accept only the listed values; any other byte counts as an absent unit, so a
    // punch unit of 5 is treated like 0.
    bool PunchUnitInstalled() const { return punchUnit >= 1 && punchUnit <= 4; }
    bool MultiFolderInstalled() const { return multiFolder >= 1 && multiFolder <= 2; }
    // Values 1 to 3 and 4 to 6 are kept apart because stacker output uses a different table for
    // each series.
    bool FirstSeriesStacker() const { return stacker >= 1 && stacker <= 3; }
    bool SecondSeriesStacker() const { return stacker >= 4 && stacker <= 6; }
    bool SecondSaddleStitcher() const { return saddleStitcher == 2; }
};

// The order of the initializers must match the fields of FinishingUnits.
FinishingUnits UnitsOf(const InstallableOptions* installed) {
    if (installed == nullptr) return {};
    return {(*installed)[InstalledUnit::Stapler], (*installed)[InstalledUnit::PunchUnit],
            (*installed)[InstalledUnit::MultiFolder], (*installed)[InstalledUnit::Stacker],
            (*installed)[InstalledUnit::SaddleStitcher]};
}

// The stapler is asked first, so with both a stapler and a stacker table 1 applies, which refuses
// only Postcard. The series makes no difference here, unlike in StackerOutputTable.
const PaperRuleRow* OffsetOutputTable(const FinishingUnits& units) {
    if (units.StaplerInstalled()) return kPaperRules1.data();
    if (units.FirstSeriesStacker() || units.SecondSeriesStacker()) return kPaperRules2.data();
    return kEmptyTable;
}

// The punch unit takes precedence when both units are present. The result points into the table
// passed in, so the arguments must be the constant tables and not temporaries.
const PaperRuleRow* PunchTable(const FinishingUnits& units, const RuleTable& withPunchUnit,
                               const RuleTable& withMultiFolder) {
    if (units.PunchUnitInstalled()) return withPunchUnit.data();
    if (units.MultiFolderInstalled()) return withMultiFolder.data();
    return kEmptyTable;
}

const PaperRuleRow* StackerOutputTable(const FinishingUnits& units) {
    if (units.FirstSeriesStacker()) return kPaperRules2.data();
    if (units.SecondSeriesStacker()) return kPaperRules3.data();
    return kEmptyTable;
}

}  // namespace

// Several features share a table, so editing one changes them all: table 1 serves offset output
// with a stapler, one staple and multi folder output.
const PaperRuleRow* PaperRuleTable(const InstallableOptions* installed, PaperFeature code) {
    using namespace paper_feature;
    const FinishingUnits units = UnitsOf(installed);
    const bool saddleStitcher2 = units.SecondSaddleStitcher();
    switch (code) {
    case kOffsetOutput: return OffsetOutputTable(units);
    case kZFolding: return kPaperRules4.data();
    case kMultiLetterFolding: return kPaperRules5.data();
    case kMultiCenterFolding:
    // Saddle stitcher 2 lifts the refusal of ISOB5 and TNISOB5W.
    case kStitching: return saddleStitcher2 ? kPaperRules7.data() : kPaperRules6.data();
    // Without saddle stitcher 2 creased folding uses table 8, which already allows TNISOB5W, so
    // here only ISOB5 depends on the unit.
    case kMultiCenterFoldingCreased: return saddleStitcher2 ? kPaperRules7.data() : kPaperRules8.data();
    case kOneStaple: return kPaperRules1.data();
    case kTwoStaples: return kPaperRules9.data();
    case kTwoHolePunch: return PunchTable(units, kPaperRules10, kPaperRules11);
    case kStapledZFolding: return kPaperRules12.data();
    case kThreeHolePunch:
    case kFourHolePunch: return PunchTable(units, kPaperRules13, kPaperRules14);
    case kStreamPunch: return kPaperRules15.data();
    case kBindingSuggestion: return kPaperRules25.data();
    case kOffCenterPrintPosition: return kPaperRules16.data();
    case kRingBindingFirstInside:
    case kRingBindingLastOutside: return kPaperRules17.data();
    case kRingBindingFirstOutside:
    case kRingBindingLastInside: return kPaperRules18.data();
    case kCenterFolding:
    case kLetterFolding:
    case kZigZagFolding:
    case kDoubleParallelFolding:
    case kGateFolding: return kPaperRules19.data();
    case kPerfectBinding: return kPaperRules20.data();
    case kStackerOutput: return StackerOutputTable(units);
    case kMultiFolderOutput: return kPaperRules1.data();
    case kSlitting:
    case kCreasing: return kPaperRules7.data();
    case kFourPositionStitching: return kPaperRules21.data();
    case kFourPositionStitchingSlit: return kPaperRules22.data();
    case kAutoTrayFeed: return kPaperRules23.data();
    case kRollFeederFeed: return kPaperRules24.data();
    default: return kEmptyTable;
    }
}

// Scans until the end row, so `table` must not be null and must have a row of class 0. Asking for
// class 0 itself yields null, because the loop stops before comparing it.
const PaperRuleRow* FindPaperRuleRow(const PaperRuleRow* table, std::int32_t paperClass) {
    for (const PaperRuleRow* row = table; row->paperClass != 0; ++row) {
        if (row->paperClass == paperClass) return row;
    }
    return nullptr;
}

}  // namespace settings
