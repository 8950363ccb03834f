/*
 * Checks the Copy functions, which bring one field from a source record into another and go
 * through the change only when the values differ. The first test uses a flag and a number, the
 * second a text with its limits. Both read the length of the shared list of changes to tell a copy
 * that did something from one that did not.
 */
#include "rules/layer/copy_options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

using rules::CopyPerfectBindPaperName;
using rules::CopySlitPositionTop;
using rules::FieldSource;

namespace settings {
namespace {

using testing::Names;

TEST(CopyOptions, ACopyChangesTheOptionOnlyWhenTheValuesDiffer) {
    const CoreData source = testing::RecordWith({{"RingBinding", "True"}, {"SlitPositionTop", "123456"}});
    CoreData record = DefaultCoreData();
    rules::ChangedFieldList changes;
    rules::CopyRingBinding(record, FieldSource<field::RingBinding>(source), &changes);
    CopySlitPositionTop(record, FieldSource<field::SlitPositionTop>(source), &changes);
    EXPECT_EQ(Get<field::RingBinding>(record), values::RingBinding::kTrue);
    EXPECT_EQ(Get<field::SlitPositionTop>(record), 123456u);
    const Names names = testing::NamesOf(changes, record);
    // Only the first name is certain; the setters may add names of their own after it.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "RingBinding");

    // Both fields now equal the source, so repeating the copies must add nothing.
    const std::size_t size = changes.Size();
    rules::CopyRingBinding(record, FieldSource<field::RingBinding>(source), &changes);
    CopySlitPositionTop(record, FieldSource<field::SlitPositionTop>(source), &changes);
    // A null source leaves a number as it is, whereas in the test below it clears a text.
    CopySlitPositionTop(record, nullptr, &changes);
    EXPECT_EQ(changes.Size(), size);
}

TEST(CopyOptions, TheBinderPaperNameIsComparedAsABoundedText) {
    CoreData source = DefaultCoreData();
    CoreData record = DefaultCoreData();
    // 89 equal bytes without an end count as different.
    std::memset(FieldBytes<field::PerfectBindPaperName>(source).data(), 'x', field::PerfectBindPaperName::kSize);
    // Both fields are filled to the last of their 89 bytes, so neither holds a terminating zero.
    std::memset(FieldBytes<field::PerfectBindPaperName>(record).data(), 'x', field::PerfectBindPaperName::kSize);
    rules::ChangedFieldList changes;
    CopyPerfectBindPaperName(record, FieldSource<field::PerfectBindPaperName>(source), &changes);
    EXPECT_EQ(testing::NamesOf(changes, record), Names{"PerfectBindPaperName"});
    // Going through the change cuts the text to 88 characters, which leaves the last byte for the
    // end.
    EXPECT_EQ(GetText<field::PerfectBindPaperName>(record), std::string(88, 'x'));

    // The source is now the same 88 characters with an end, so the next copy finds them equal and
    // the list stays at one entry.
    testing::SetRaw(source, {"PerfectBindPaperName", std::string(88, 'x')});
    CopyPerfectBindPaperName(record, FieldSource<field::PerfectBindPaperName>(source), &changes);
    EXPECT_EQ(changes.Size(), 1u);

    // Its own field, and null, go to the entry point without a comparison.
    CopyPerfectBindPaperName(record, FieldSource<field::PerfectBindPaperName>(record), &changes);
    EXPECT_EQ(GetText<field::PerfectBindPaperName>(record), std::string(88, 'x'));
    CopyPerfectBindPaperName(record, nullptr, &changes);
    EXPECT_EQ(GetText<field::PerfectBindPaperName>(record), "");
    // One entry each for the unterminated text, the own field and the null source; the equal text
    // added none.
    EXPECT_EQ(changes.Size(), 3u);
}

}  // namespace
}  // namespace settings
