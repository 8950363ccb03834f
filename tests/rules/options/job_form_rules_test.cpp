// The setters of the forms printed with a job: a form excludes the form
// output; a form of more than two pages is printed once. The form's
// resolution is tested with the form resolution setters.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "rules/engine/rule_setters.h"
#include "tests/rules/rule_cases.h"

using rules::SetPageSpecificForms;

namespace settings {
namespace {

using testing::Names;
using testing::RuleCase;

// Checks the form setters in two ways: through cases that give fields and values as text, and
// through direct calls of SetPageSpecificForms with raw bytes, where the source can be the
// record's own field. Forms and the form output exclude each other, so a case shows which side
// gives way and what happens when that side is already in progress. The constant is the form id
// for no form, the largest unsigned 32-bit value, written as a number with #.
constexpr const char* kNoForm = "#4294967295";

TEST(FormSetters, AFormEndsTheFormOutput) {
    for (const char* field : {"JobForm", "Append", "Prepend"}) {
        const std::string resolutionField = std::string(field) + "Resolution";
        // The start resolution already goes with the call, #1 with a form and #0 without, so the
        // lists expect changes of the form and OutputMethod alone.
        const RuleCase cases[] = {
            {"a form",
             {{"OutputMethod", "Form"}, {resolutionField, "#1"}},
             {field, "#7"},
             {{field, kNoForm, "#7"}, {"OutputMethod", "Form", "Print"}},
             {field, "OutputMethod"}},
            {"no form changes nothing else",
             {{"OutputMethod", "Form"}, {field, "#7"}, {resolutionField, "#0"}},
             {field, kNoForm},
             {{field, "#7", kNoForm}},
             {field}},
            {"the form output being set stays",
             {{"OutputMethod", "Form"}, {resolutionField, "#1"}},
             {field, "#7"},
             {{field, kNoForm, "#7"}},
             {field},
             Names{"OutputMethod"}},
        };
        testing::ExpectCases(cases);
    }
}

// One assignment of form 4 to no pages: the count and the form id.
const std::string KOneAssignment("\x00\x01\x00\x00\x00\x04", 6);

// The expected text goes through a record and back, so that a six-byte block is compared in the
// form in which the whole field is shown.
std::string PageFormsText(const std::string& block) {
    return testing::FieldText(testing::RecordWith({{"PageSpecificForms", block}}),
                              testing::FieldNamed("PageSpecificForms"));
}

TEST(SetPageSpecificForms, AssignedFormsEndTheFormOutput) {
    const RuleCase cases[] = {
        {"an assignment",
         {{"OutputMethod", "Form"}},
         {"PageSpecificForms", KOneAssignment},
         {{"PageSpecificForms", PageFormsText(""), PageFormsText(KOneAssignment)}, {"OutputMethod", "Form", "Print"}},
         {"PageSpecificForms", "OutputMethod"}},
        {"a null source clears the block and keeps the form output",
         {{"OutputMethod", "Form"}, {"PageSpecificForms", KOneAssignment}},
         {"PageSpecificForms", std::nullopt},
         {{"PageSpecificForms", PageFormsText(KOneAssignment), PageFormsText("")}},
         {"PageSpecificForms"}},
    };
    testing::ExpectCases(cases);
}

TEST(SetPageSpecificForms, TheBlockGivenAsAWholeIsCopiedAndItsOwnBytesChangeNothing) {
    CoreData record = testing::RecordWith({});
    std::array<std::uint8_t, field::PageSpecificForms::kSize> source;
    // A fill other than zero lets the later checks tell copied bytes from a cleared block.
    source.fill(0x5A);
    rules::ChangedFieldList changes;
    rules::ChangeTracker tracker(changes, nullptr, record);
    SetPageSpecificForms(record, source, tracker);
    // The block is a view of the record and not a copy: the same variable shows the copied bytes
    // here and the zeros after the last call.
    const auto block = FieldBytes<field::PageSpecificForms>(record);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), source.begin()));
    // Source and target are the same bytes here, so a setter that cleared the field before copying
    // would lose the forms.
    SetPageSpecificForms(record, block, tracker);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), source.begin()));
    SetPageSpecificForms(record, nullptr, tracker);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](std::uint8_t b) { return b == 0; }));
    // Each of the three calls is reported, including the second, which leaves the bytes as they
    // were.
    EXPECT_EQ(testing::NamesOf(changes, record), Names(3, "PageSpecificForms"));
}

TEST(FormPageCountAndPattern, AFormOfMoreThanTwoPagesIsPrintedOnce) {
    // The limit lies between 2 and 3 pages and is kept from both sides: a count of 3 turns
    // Repeated into Once, whereas choosing Repeated for 5 pages keeps the count and drops form 7.
    const RuleCase cases[] = {
        {"three pages",
         {},
         {"JobFormPageCount", "3"},
         {{"JobFormPageCount", "0", "3"}, {"FormPrintPattern", "Repeated", "Once"}},
         {"JobFormPageCount", "FormPrintPattern"}},
        {"two pages repeat", {}, {"JobFormPageCount", "2"}, {{"JobFormPageCount", "0", "2"}}, {"JobFormPageCount"}},
        {"repeating a long form drops it",
         {{"JobForm", "#7"}, {"JobFormPageCount", "5"}, {"FormPrintPattern", "Once"}},
         {"FormPrintPattern", "Repeated"},
         {{"JobForm", "#7", kNoForm}, {"FormPrintPattern", "Once", "Repeated"}},
         {"FormPrintPattern", "JobForm"}},
        {"repeating a short form keeps it",
         {{"JobForm", "#7"}, {"JobFormPageCount", "2"}, {"FormPrintPattern", "Once"}},
         {"FormPrintPattern", "Repeated"},
         {{"FormPrintPattern", "Once", "Repeated"}},
         {"FormPrintPattern"}},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
