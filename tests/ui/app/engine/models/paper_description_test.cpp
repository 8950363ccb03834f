/*
 * Checks how a length is written in a chosen unit, how DescribePaper makes a name and a size from
 * a record and a paper list, and which fields count as inputs of the output paper. Two scales meet
 * here: the paper list and the output paper count thousandths of a millimetre, while a record
 * keeps a custom size in ten-thousandths. The fixture starts from the default record, and its
 * tests change the page fields from there.
 */
#include "ui/app/engine/models/paper_description.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/paper/output_paper.h"
#include "settings/record/core_data_fields.h"
#include "ui/app/engine/models/length_format.h"

namespace {

namespace field = settings::field;

TEST(FormatLength, EachUnitShowsItsDecimalsRoundedHalfUp) {
    struct Case {
        std::uint32_t value;
        std::uint32_t units;
        std::int32_t unit;
        const char16_t* text;
    };
    const Case cases[] = {
        {210000, 1000, kestrum::kLengthMillimetres, u"210.0"},
        {210049, 1000, kestrum::kLengthMillimetres, u"210.0"},
        {210050, 1000, kestrum::kLengthMillimetres, u"210.1"},
        {210000, 1000, kestrum::kLengthInches, u"8.27"},
        {297000, 1000, kestrum::kLengthInches, u"11.69"},
        {25400, 1000, kestrum::kLengthInches, u"1.00"},
        {25400, 1000, kestrum::kLengthPoints, u"72"},
        {1000000, 1000, kestrum::kLengthPoints, u"2834"},
        {210000, 1000, 1, u"21"},
        {215900, 1000, 1, u"21.59"},
        {215000, 1000, 7, u"21.5"},
        {2100, 10, kestrum::kLengthMillimetres, u"210.0"},
        {0, 1000, kestrum::kLengthInches, u"0.00"},
        {21, 0, kestrum::kLengthMillimetres, u"21.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kestrum::FormatLength(c.value, c.units, c.unit), c.text) << c.value << " unit " << c.unit;
    }
}

class PaperDescription : public testing::Test {
protected:
    PaperDescription() : record(settings::DefaultCoreData()) {
        // With target paper and layout at 0, the description follows the page size that each test
        // sets.
        settings::Set<field::TargetPaperSize>(record, 0);
        settings::Set<field::Layout>(record, 0);
    }
    void SetName(const char* name) {
        auto bytes = settings::FieldBytes<field::PageSizeName>(record);
        // Cleared first, so that no end of a longer name is left behind. The copy brings no
        // terminator of its own; a name shorter than the field is ended by the zeros written here.
        std::fill(bytes.begin(), bytes.end(), 0);
        std::memcpy(bytes.data(), name, std::strlen(name));
    }
    void UseCustomPage(std::uint8_t sizeType) {
        // Page size 36 is the custom one, for which the size comes from the record: 1000000 by
        // 1500000 is described as 100.0x150.0 mm.
        settings::Set<field::PageSize>(record, 36);
        settings::Set<field::PageSizeType>(record, sizeType);
        settings::Set<field::CustomPageSizeWidth>(record, 1000000);
        settings::Set<field::CustomPageSizeHeight>(record, 1500000);
        SetName("Card");
    }
    std::u16string Describe(std::uint8_t unit, std::int32_t part = kestrum::kPaperNameAndSize) {
        return kestrum::DescribePaper(record, papers, 0, unit, part);
    }

    settings::CoreData record;
    // Height stands before width in an entry: A4 is written as 297000, 210000 and described as
    // 210.0x297.0. "A4 (office)" is not the built-in name, so a text that has it must have taken
    // it from this list.
    kestrum::PaperList papers = {{0, 1, 297000, 210000, "A4 (office)", 9}, {0, 17, 279400, 215900, "Letter", 1}};
};

// Name and size are two lines of one text. Asking for the name alone drops the line break too,
// while an unknown measure unit keeps it and leaves the second line empty. A part that is neither
// of the two named ones gives no text at all.
TEST_F(PaperDescription, AStandardPaperIsNamedAndMeasuredAsThePaperListHasIt) {
    settings::Set<field::PageSize>(record, 1);
    EXPECT_EQ(Describe(kestrum::kMeasureMillimetres), u"A4 (office)\n210.0x297.0 mm");
    EXPECT_EQ(Describe(kestrum::kMeasureInches), u"A4 (office)\n8.27x11.69 inch");
    EXPECT_EQ(Describe(kestrum::kMeasureInches, kestrum::kPaperNameOnly), u"A4 (office)");
    EXPECT_EQ(Describe(2), u"A4 (office)\n") << "another measure unit adds no size";
    EXPECT_EQ(Describe(kestrum::kMeasureMillimetres, 2), u"");
}

TEST_F(PaperDescription, AStandardPaperMissingFromTheListIsTheCustomSize) {
    // The list holds only the ids 1 and 17, so 0 is not found in it. The expected size is worked
    // out from GetOutputPaper, so the test does not depend on the measures of that paper.
    settings::Set<field::PageSize>(record, 0);
    const settings::OutputPaper output = settings::GetOutputPaper(record);
    EXPECT_EQ(Describe(kestrum::kMeasureMillimetres), u"Custom\n" + kestrum::FormatLength(output.width, 1000, 0) +
                                                          u"x" + kestrum::FormatLength(output.height, 1000, 0) + u" mm")
        << "the output paper's own size";
}

// Size type 1 marks a device custom paper, and its stored name is shown. With type 0 the name
// "Card" is still in the record but gives way to "Custom"; with type 1 an empty name does the
// same.
TEST_F(PaperDescription, OnlyADeviceCustomPaperIsCalledByItsName) {
    UseCustomPage(1);
    EXPECT_EQ(Describe(kestrum::kMeasureMillimetres), u"Card\n100.0x150.0 mm");
    UseCustomPage(0);
    EXPECT_EQ(Describe(kestrum::kMeasureMillimetres), u"Custom\n100.0x150.0 mm") << "a size the user typed";
    UseCustomPage(1);
    SetName("");
    EXPECT_EQ(Describe(kestrum::kMeasureMillimetres, kestrum::kPaperNameOnly), u"Custom");
}

TEST(AddOutputPaperFields, TheFourteenInputsOfTheOutputPaperInOrder) {
    const settings::CoreData record = settings::DefaultCoreData();
    // The null pointer stands for what a caller has gathered before: the call must append after it
    // and not start the list anew.
    std::vector<const void*> fields = {nullptr};
    kestrum::AddOutputPaperFields(record, fields);
    // Fields are named by their address inside this very record, so a list made from one record
    // does not fit a copy of it.
    const auto at = [&](std::size_t offset) { return static_cast<const void*>(record.Bytes() + offset); };
    const std::vector<const void*> expected = {
        nullptr,
        at(field::PageSize::kOffset),
        at(field::CustomPageSizeWidth::kOffset),
        at(field::CustomPageSizeHeight::kOffset),
        at(field::PageSizeName::kOffset),
        at(field::PageSizeType::kOffset),
        at(field::FeedDir::kOffset),
        at(field::TargetPaperSize::kOffset),
        at(field::CustomTargetPaperSizeWidth::kOffset),
        at(field::CustomTargetPaperSizeHeight::kOffset),
        at(field::TargetPaperSizeName::kOffset),
        at(field::Layout::kOffset),
        at(field::NUpCount::kOffset),
        at(field::Orientation::kOffset),
        at(field::Binding::kOffset),
    };
    EXPECT_EQ(fields, expected);
}

}  // namespace
