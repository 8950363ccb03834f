/*
 * Checks when two records count as the same settings although their bytes differ.
 * EquivalentCoreData is tried on whole records: header bytes after the signature are ignored, each
 * field follows its own rule, and a record with a foreign signature is treated as the default one.
 * The later tests call single field comparisons directly, where the installed units decide whether
 * a difference matters. A difference in a value the units cannot give may therefore be equal on
 * one machine and unequal on another.
 */
#include "rules/layer/record_comparison.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rules/layer/compare_options.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

using rules::ComparePerfectBindPaperName;
using rules::EquivalentCoreData;

namespace settings {
namespace {

using testing::FieldValue;
using testing::RecordWith;
using testing::UnitsWith;
using Unit = InstalledUnit;

TEST(EquivalentCoreData, RecordsThatDifferOnlyInTheHeaderAfterTheSignatureAreEquivalent) {
    const InstallableOptions installed = UnitsWith({});
    const CoreData a = DefaultCoreData();
    CoreData b = a;
    // Byte 4 is the first after the signature. Overwriting the signature too would make b count as
    // the default record, and the Duplex difference set below would then go unseen.
    for (std::size_t byte = 4; byte < kCoreDataHeaderSize; ++byte) b.Bytes()[byte] = static_cast<std::uint8_t>(byte);
    EXPECT_TRUE(EquivalentCoreData(a, b, installed));
    EXPECT_TRUE(EquivalentCoreData(a, a, installed));
    // One differing field outside the header is enough, even though the header bytes of b are
    // still overwritten.
    testing::SetRaw(b, {"Duplex", "False"});
    EXPECT_FALSE(EquivalentCoreData(a, b, installed));
}

struct EquivalenceCase {
    const char* title;
    std::vector<FieldValue> a;
    std::vector<FieldValue> b;
    std::vector<std::pair<Unit, std::uint8_t>> units;
    bool equivalent;
};

// Fields not named keep what RecordWith({}) gives, which is the same on both sides, so the listed
// fields are the only source of a difference.
CoreData RecordOf(const std::vector<FieldValue>& fields) {
    CoreData record = RecordWith({});
    for (const FieldValue& value : fields) testing::SetRaw(record, value);
    return record;
}

TEST(EquivalentCoreData, ComparesEachFieldByItsRule) {
    // A4 is 210 by 297 mm, so one unit is 1/10000 mm.
    const FieldValue customA4Width{"CustomPageSizeWidth", "2100000"};
    const FieldValue customA4Height{"CustomPageSizeHeight", "2970000"};
    // The page size rows go from paper to name to dimensions. A custom 2100000 by 2970000 matches
    // A4, while a width of 2000000, 10 mm less, does not. When both sides carry the same name,
    // widths of 2100000 and 1000000 still match. With a name on one side only, dimensions count to
    // 1/1000 mm, which is 10 units: 1000004 rounds to the same step as 1000000, 1000005 to the
    // next. The staple rows differ only in the stapler, which turns an ignored difference into a
    // real one.
    const std::vector<EquivalenceCase> cases = {
        {"a custom size equal to A4 is A4",
         {{"PageSize", "A4"}},
         {{"PageSize", "#36"}, customA4Width, customA4Height, {"PageSizeName", ""}},
         {},
         true},
        {"but not with another size type",
         {{"PageSize", "A4"}, {"PageSizeType", "NotFromEngine"}},
         {{"PageSize", "#36"}, customA4Width, customA4Height, {"PageSizeName", ""}, {"PageSizeType", "FromEngine"}},
         {},
         false},
        {"a custom size close to no paper is not A4",
         {{"PageSize", "A4"}},
         {{"PageSize", "#36"}, {"CustomPageSizeWidth", "2000000"}, customA4Height},
         {},
         false},
        {"two custom sizes of one name, whatever their dimensions",
         {{"PageSize", "#36"}, customA4Width, customA4Height, {"PageSizeName", "Mine"}},
         {{"PageSize", "#36"}, {"CustomPageSizeWidth", "1000000"}, customA4Height, {"PageSizeName", "Mine"}},
         {},
         true},
        {"a name on one side only: the dimensions to 1/1000 mm",
         {{"PageSize", "#36"}, {"CustomPageSizeWidth", "1000004"}, customA4Height, {"PageSizeName", "Mine"}},
         {{"PageSize", "#36"}, {"CustomPageSizeWidth", "1000000"}, customA4Height},
         {},
         true},
        {"a name on one side only: dimensions that differ",
         {{"PageSize", "#36"}, {"CustomPageSizeWidth", "1000005"}, customA4Height, {"PageSizeName", "Mine"}},
         {{"PageSize", "#36"}, {"CustomPageSizeWidth", "1000000"}, customA4Height},
         {},
         false},
        {"two staples without a stapler", {{"Staple", "2StaplesWide"}}, {{"Staple", "1StapleLeft"}}, {}, true},
        {"two staples with the stapler",
         {{"Staple", "2StaplesWide"}},
         {{"Staple", "1StapleLeft"}},
         {{Unit::Stapler, 1}},
         false},
        {"texts up to their end", {{"SendEMailAddress", "a@b"}}, {{"SendEMailAddress", "a@c"}}, {}, false},
        {"a plain byte field", {{"Zoom", "90"}}, {{"Zoom", "91"}}, {}, false},
        {"a block", {{"PageSpecificForms", "x"}}, {{"PageSpecificForms", "y"}}, {}, false},
    };
    for (const EquivalenceCase& c : cases) {
        SCOPED_TRACE(c.title);
        InstallableOptions installed = UnitsWith({});
        for (const auto& [unit, value] : c.units) installed.Set(unit, value);
        EXPECT_EQ(EquivalentCoreData(RecordOf(c.a), RecordOf(c.b), installed), c.equivalent);
        // The swapped call demands a symmetric answer, which matters for rows where only one side
        // has a custom size or a name.
        EXPECT_EQ(EquivalentCoreData(RecordOf(c.b), RecordOf(c.a), installed), c.equivalent);
    }
}

TEST(EquivalentCoreData, ARecordOfAnotherSchemaIsComparedAsTheDefaultRecord) {
    const InstallableOptions installed = UnitsWith({});
    CoreData foreign = RecordWith({{"Duplex", "#1"}});
    // Flipping one bit gives a different signature whatever its current value is.
    foreign.SetSchemaSignature(foreign.SchemaSignature() ^ 1);
    EXPECT_TRUE(EquivalentCoreData(foreign, DefaultCoreData(), installed));
}

TEST(CompareMembers, ValuesTheUnitsCannotGiveCountAsEqualAndNoOthers) {
    const InstallableOptions oneStacker = UnitsWith({{Unit::Stacker, 1}});
    const auto bins = [&](const char* a, const char* b) {
        return rules::CompareOutputBin(RecordWith({{"OutputBin", a}}), RecordWith({{"OutputBin", b}}), oneStacker);
    };
    // With a stacker value of 1, Stacker2Main cannot be given and counts as equal to StackerAuto;
    // Stacker1Main can be given, so there the difference stands.
    EXPECT_TRUE(bins("StackerAuto", "Stacker2Main"));
    EXPECT_FALSE(bins("StackerAuto", "Stacker1Main"));
    EXPECT_TRUE(bins("Stacker1Sub", "Stacker1Sub"));

    const auto pages = [](const char* a, const char* b, const InstallableOptions& units) {
        return rules::CompareDivideOutputPages(RecordWith({{"DivideOutputPages", a}}),
                                               RecordWith({{"DivideOutputPages", b}}), units);
    };
    // Without the stapler 2 and 3 count as equal, but 2 and 1 do not: the rule merges certain
    // values and does not switch the field off. With the stapler 2 and 3 differ as well.
    EXPECT_TRUE(pages("2", "3", UnitsWith({})));
    EXPECT_FALSE(pages("2", "1", UnitsWith({})));
    EXPECT_FALSE(pages("2", "3", UnitsWith({{Unit::Stapler, 1}})));

    // Thick5 and Thick7 are equal under both sets of units and Thick4 stays apart, so this result
    // does not hinge on PaperSources.
    for (const InstallableOptions& units : {UnitsWith({}), UnitsWith({{Unit::PaperSources, 7}})}) {
        const auto weights = [&](const char* a, const char* b) {
            return rules::CompareMediaWeightRollFeeder(RecordWith({{"MediaWeightRollFeeder", a}}),
                                                       RecordWith({{"MediaWeightRollFeeder", b}}), units);
        };
        EXPECT_TRUE(weights("Thick5", "Thick7"));
        EXPECT_FALSE(weights("Thick4", "Thick5"));
    }
}

TEST(CompareMembers, TextsAreBoundedAndTheBinderNameMattersOnlyWithTheBinder) {
    const CoreData cover = RecordWith({{"PerfectBindPaperName", "Cover"}});
    const CoreData other = RecordWith({{"PerfectBindPaperName", "Other"}});
    EXPECT_TRUE(ComparePerfectBindPaperName(cover, other, UnitsWith({})));
    EXPECT_FALSE(ComparePerfectBindPaperName(cover, other, UnitsWith({{Unit::Binder, 1}})));
    EXPECT_TRUE(ComparePerfectBindPaperName(cover, cover, UnitsWith({{Unit::Binder, 1}})));

    CoreData full = DefaultCoreData();
    // Filling the field to its full size leaves no terminator. Such a text is unequal even to
    // itself, so the comparison must stop at the field's end and report a difference.
    std::memset(FieldBytes<field::FrontCoverPaperName>(full).data(), 'f', field::FrontCoverPaperName::kSize);
    EXPECT_FALSE(rules::CompareFrontCoverPaperName(full, full));
    // These two records differ only in PerfectBindPaperName, so their front cover names are the
    // same and properly ended.
    EXPECT_TRUE(rules::CompareFrontCoverPaperName(cover, other));
}

}  // namespace
}  // namespace settings
