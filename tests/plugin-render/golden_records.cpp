/*
 * Builds settings records for the render tests. Each record function starts from the defaults,
 * overwrites single fields with Set or SetText, and encodes its lists of page entries, chapters,
 * forms or relay values into the byte blocks of the record. The encoders report through
 * EXPECT_TRUE, so a list that cannot be encoded fails the calling test but the record is still
 * returned. The golden stream test compares what the writers make of these records with stored
 * fixtures, so a changed value that reaches the stream needs a changed fixture too.
 */
#include "tests/plugin-render/golden_records.h"

#include <gtest/gtest.h>

#include "settings/defaults/default_record.h"
#include "settings/lists/pages/page_forms.h"
#include "settings/lists/relay/relay_server_settings_block.h"
#include "settings/record/enum_values.h"

namespace render_test {

namespace field = settings::field;
namespace values = settings::values;
using settings::CoreData;
using settings::Set;

namespace {

// Makes a setting with a type and a name but no value. The caller adds the value with the setter
// that belongs to the type, or leaves it out as TabEntriesRecord does.
settings::RelayServerSetting RelayValue(std::int32_t type, const std::string& name) {
    settings::RelayServerSetting value;
    value.SetType(type);
    value.SetName(name);
    return value;
}

}  // namespace

// A single page is written as a range with equal ends, so {{1, 2}, {5, 5}} stands for pages 1, 2
// and 5.
settings::PageRangeList Pages(std::initializer_list<settings::PageRange> ranges) {
    settings::PageRangeList list;
    list.ranges.assign(ranges.begin(), ranges.end());
    return list;
}

// Sets just these three members. Counts, finishing, paper and tab data keep the initial values of
// PageException until the caller changes them.
settings::PageException PageEntry(std::uint8_t kind, std::uint8_t tray, settings::PageRangeList pages) {
    settings::PageException entry;
    entry.kind = kind;
    entry.tray = tray;
    entry.pages = std::move(pages);
    return entry;
}

// Replaces the whole list of the record, so a second call drops the entries of the first. The
// entries are handed to the encoder in the order given.
void SetPageEntries(CoreData& record, const std::vector<settings::PageException>& entries) {
    settings::PageExceptionList list;
    list.entries.assign(entries.begin(), entries.end());
    const auto block = settings::FieldBytes<field::PageSpecificTrays>(record);
    // Clearing comes first so that no bytes of an earlier, longer list remain behind the new one.
    std::fill(block.begin(), block.end(), 0);
    EXPECT_TRUE(list.Encode(block.data(), block.size()));
}

// Replaces the chapter list in the same way as SetPageEntries replaces the page entries.
void SetChapterPages(CoreData& record, const settings::PageRangeList& pages) {
    const auto block = settings::FieldBytes<field::ChapterPages>(record);
    std::fill(block.begin(), block.end(), 0);
    // Encode takes a position within the block, and zero places the list at its start.
    std::uint64_t offset = 0;
    EXPECT_TRUE(pages.Encode(block.data(), block.size(), offset));
}

CoreData DefaultRecordOnA4() {
    CoreData record = settings::DefaultCoreData();
    // This has to follow the defaults, which would otherwise overwrite it. The other records here
    // start from this one, and some of them replace the size again.
    Set<field::PageSize>(record, values::PageSize::kA4);
    return record;
}

CoreData FinishingRecord() {
    CoreData record = DefaultRecordOnA4();
    Set<field::Orientation>(record, values::Orientation::kLand);
    Set<field::NUpCount>(record, values::NUpCount::k2);
    Set<field::Binding>(record, values::Binding::kRight);
    Set<field::Staple>(record, values::Staple::k2StaplesNormal);
    Set<field::Punch>(record, values::Punch::k3Holes);
    Set<field::DivideOutput>(record, values::DivideOutput::kTrue);
    // The counts 25 for dividing and 4 for offsetting differ, so a writer that mixed up the two
    // fields would show in the stream.
    Set<field::DivideOutputPages>(record, 25);
    Set<field::OffsetPages>(record, values::OffsetPages::kTrue);
    Set<field::OffsetPagesCount>(record, 4);
    Set<field::ThirdPartyFinisherMode>(record, values::ThirdPartyFinisherMode::kTrue);
    Set<field::Slit>(record, values::Slit::kAll);
    // Slitting has separate top and bottom positions, and the margin is negative here while
    // PerfectBindingRecord has a positive one, so both signs are covered.
    Set<field::SlitPositionTop>(record, 123456);
    Set<field::SlitPositionBottom>(record, 260000);
    Set<field::SlitMargin>(record, -5500);
    Set<field::Crease>(record, values::Crease::k3Pieces);
    // Only the second and third crease positions are set, and the first keeps its default.
    Set<field::CreasePosition2Value>(record, 155550);
    Set<field::CreasePosition3Value>(record, 2900000);
    Set<field::ImageShiftType>(record, values::ImageShiftType::kDriverSettings);
    // The two shifts have opposite signs and different sizes, so a lost sign or a swap of the axes
    // changes the stream. PerfectBindingRecord leaves both alone and chooses kPrinterSettings.
    Set<field::HorizontalShift>(record, 12345);
    Set<field::VerticalShift>(record, -25000);
    Set<field::HeaderPage>(record, values::HeaderPage::kTray3);
    Set<field::Gutter>(record, 25000);
    Set<field::Creep>(record, 5000);
    Set<field::Zoom>(record, 95);
    Set<field::Screening>(record, values::Screening::kText);
    // kCount goes together with the custom width and height set in the next two lines.
    // PerfectBindingRecord uses the same pairing for the page size.
    Set<field::TargetPaperSize>(record, values::TargetPaperSize::kCount);
    Set<field::CustomTargetPaperSizeWidth>(record, 3300000);
    Set<field::CustomTargetPaperSizeHeight>(record, 2100000);
    Set<field::PIFrontSheets>(record, 3);
    Set<field::PIBackSheets>(record, 2);
    Set<field::MediaTypeTray2>(record, values::MediaTypeTray2::kCoated2);
    Set<field::MediaWeightTray2>(record, values::MediaWeightTray2::kThick3);
    Set<field::MediaColorTray2>(record, values::MediaColorTray2::kYellow);
    Set<field::MediaPrepunchedTray2>(record, values::MediaPrepunchedTray2::kTrue);
    Set<field::MediaColorTray5>(record, values::MediaColorTray5::kCount);

    // The front cover is described in full, with name, type, weight, color and punching. The back
    // cover below gets no more than a tray, so the record holds both a complete and a sparse
    // cover.
    Set<field::FrontCoverTray>(record, values::FrontCoverTray::kTray2);
    Set<field::FrontCoverPrinted>(record, values::FrontCoverPrinted::kTrue);
    SetText<field::FrontCoverPaperName>(record, "Cover Gloss 250");
    Set<field::FrontCoverMediaType>(record, values::MediaTypeAuto::kCoated);
    Set<field::FrontCoverMediaWeight>(record, values::MediaWeightAuto::kThick4);
    Set<field::FrontCoverMediaColor>(record, values::MediaColorAuto::kWhite);
    Set<field::FrontCoverMediaPrepunched>(record, values::MediaPrepunchedAuto::kFalse);
    Set<field::BackCoverTray>(record, values::BackCoverTray::kTray4);

    // This entry has no pages at all, just a count of two to insert.
    settings::PageException blankFirst = PageEntry(1, 5, {});
    blankFirst.insertCount = 2;
    // The ten ranges cover twelve pages, and one page is missing between each range and the next,
    // so no two of them can be joined into a shorter list.
    settings::PageException oneSided = PageEntry(
        3, 3, Pages({{1, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 11}, {13, 13}, {15, 15}, {17, 17}, {19, 19}, {21, 21}}));
    oneSided.staple = 5;
    oneSided.punch = 2;
    oneSided.setEnd = 1;
    oneSided.paperName = "Plain 80";
    oneSided.mediaType = values::MediaTypeAuto::kPlain;
    oneSided.mediaWeight = values::MediaWeightAuto::kNormal;
    oneSided.mediaColor = values::MediaColorAuto::kBlue;
    oneSided.mediaPrepunched = values::MediaPrepunchedAuto::kTrue;
    // Page 8 falls into the gap between the ranges 7 and 9 of the entry above, and the next entry
    // starts at 30, so no page belongs to two entries.
    settings::PageException blank = PageEntry(2, 0, Pages({{8, 8}}));
    blank.insertCount = 1;
    blank.staple = 1;
    blank.punch = 1;
    settings::PageException twoSided = PageEntry(4, 12, Pages({{30, 31}}));
    twoSided.staple = 4;
    twoSided.punch = 5;
    // The entries go in with the highest pages first: 30, then 8, then 1, then the one without
    // pages. Sorting them here would lose the case of a list that is not in page order.
    SetPageEntries(record, {twoSided, blank, oneSided, blankFirst});

    Set<field::ChapterMode>(record, values::ChapterMode::kTrue);
    // One range of three pages, where RepeatLayoutRecord has two single pages.
    SetChapterPages(record, Pages({{4, 6}}));
    Set<field::JobForm>(record, 7);
    Set<field::FormPrintPattern>(record, values::FormPrintPattern::kRepeated);
    Set<field::JobFormPageCount>(record, 5);
    // Prepend is set here and Append in PerfectBindingRecord, so the two records cover one each.
    Set<field::Prepend>(record, 12);
    std::vector<settings::PageFormAssignment> forms(1);
    forms[0].formId = 3;
    forms[0].pages = Pages({{1, 2}, {5, 5}});
    // EncodePageForms is given the start of the block without its size, so it must get the block
    // of this very field.
    EXPECT_TRUE(settings::EncodePageForms(forms, settings::FieldBytes<field::PageSpecificForms>(record).data()));

    Set<field::PageNumberingMode>(record, values::PageNumberingMode::kAllPages);
    // The start page and the starting number differ, as 2 and 5, so that exchanging them would be
    // seen.
    Set<field::PageNumberingStartPage>(record, 2);
    Set<field::PageNumberingStartingNumber>(record, 5);
    Set<field::SetNumberingMode>(record, values::SetNumberingMode::kStampFor1stPage);
    Set<field::SetNumberingStartingNumber>(record, 7);
    Set<field::SendEMail>(record, values::SendEMail::kAlways);
    SetText<field::SendEMailAddress>(record, "ops@example.com");
    Set<field::WaitMode>(record, values::WaitMode::kProofMode1st);
    // This output method comes with both a file name and a box number. PerfectBindingRecord
    // chooses kForm and sets neither.
    Set<field::OutputMethod>(record, values::OutputMethod::kSaveInUBAndP);
    SetText<field::OutputMethodFileName>(record, "Quarterly run");
    SetText<field::OutputMethodUserboxNumber>(record, "12");
    Set<field::UserAuthentication>(record, values::UserAuthentication::kMainBody);
    SetText<field::UserAuthenticationUserName>(record, "m.lindqvist");
    SetText<field::UserAuthenticationPassword>(record, "s3cret");
    return record;
}

CoreData SlitFirstOnlyRecord() {
    CoreData record = DefaultRecordOnA4();
    // Apart from the slit this is the default record, and its golden case uses the same document
    // name and user as the default case, so the two streams can differ only through these three
    // fields.
    Set<field::Slit>(record, values::Slit::kFirstOnly);
    Set<field::SlitPositionTop>(record, 105000);
    Set<field::SlitPositionBottom>(record, 200000);
    return record;
}

CoreData PerfectBindingRecord() {
    CoreData record = DefaultRecordOnA4();
    // This replaces the A4 size. The custom sides that follow are the numbers in the name "Card
    // 100x150" times 10000.
    Set<field::PageSize>(record, values::PageSize::kCount);
    Set<field::CustomPageSizeWidth>(record, 1000000);
    Set<field::CustomPageSizeHeight>(record, 1500000);
    Set<field::PageSizeType>(record, values::PageSizeType::kFromEngine);
    SetText<field::PageSizeName>(record, "Card 100x150");
    Set<field::PerfectBindMode>(record, values::PerfectBindMode::k1In1Landscape);
    Set<field::PerfectBindTrim>(record, values::PerfectBindTrim::kTrue);
    // Neither 155555 nor the slit position 99999 further down ends in a zero, so a writer that
    // cuts or rounds the last digit differently changes the stream.
    Set<field::PerfectBindTrimSpine>(record, 155555);
    Set<field::PerfectBindDuplex>(record, values::PerfectBindDuplex::kTrue);
    Set<field::PerfectBindCrease>(record, values::PerfectBindCrease::kBoth);
    Set<field::PerfectBindTray>(record, values::PerfectBindTray::kPITray1);
    SetText<field::PerfectBindPaperName>(record, "Spine 80g");
    Set<field::PerfectBindSlit>(record, values::PerfectBindSlit::kTrue);
    // The perfect binding slit has positions of its own but shares SlitMargin with the ordinary
    // slit.
    Set<field::PerfectBindSlitPositionTop>(record, 99999);
    Set<field::PerfectBindSlitPositionBottom>(record, 250000);
    Set<field::SlitMargin>(record, 7000);
    Set<field::ImageShiftType>(record, values::ImageShiftType::kPrinterSettings);
    Set<field::HeaderPage>(record, values::HeaderPage::kAuto);
    Set<field::OffsetCopies>(record, values::OffsetCopies::kTrue);
    Set<field::OffsetCopiesCount>(record, 3);
    // A negative gutter, against the positive one in FinishingRecord.
    Set<field::Gutter>(record, -12345);
    Set<field::Screening>(record, values::Screening::kDot);
    Set<field::BookletBlankInsertion>(record, values::BookletBlankInsertion::kTrue);
    Set<field::TabImageShift>(record, values::TabImageShift::kTrue);
    Set<field::TabImageShiftRange>(record, 130000);
    Set<field::JobForm>(record, 9);
    Set<field::FormPrintPattern>(record, values::FormPrintPattern::kOnce);
    Set<field::Append>(record, 44);
    Set<field::PageNumberingMode>(record, values::PageNumberingMode::kNotFrontBackCover);
    Set<field::SetNumberingMode>(record, values::SetNumberingMode::kWatermarkForAllPages);
    Set<field::SetNumberingStartingNumber>(record, 3);
    Set<field::SendEMail>(record, values::SendEMail::kOnError);
    Set<field::WaitMode>(record, values::WaitMode::kSecurePrint);
    SetText<field::WaitModeSecurePrintId>(record, "4711");
    SetText<field::WaitModePassword>(record, "2468");
    Set<field::OutputMethod>(record, values::OutputMethod::kForm);
    // The external server is picked by its own field, and the user name and password go into the
    // same fields that kMainBody uses in FinishingRecord.
    Set<field::UserAuthentication>(record, values::UserAuthentication::kExternalServer);
    Set<field::UserAuthenticationServer>(record, values::UserAuthenticationServer::kServer3);
    SetText<field::UserAuthenticationUserName>(record, "jdoe");
    SetText<field::UserAuthenticationPassword>(record, "pa55 word");
    Set<field::AccountTrack>(record, values::AccountTrack::kTrue);
    SetText<field::AccountTrackDepartmentName>(record, "Sales");
    SetText<field::AccountTrackPassword>(record, "8642");
    SetText<field::InputSlotPaperName>(record, "Letterhead");
    SetText<field::ToneCurve>(record, "Curve A");
    return record;
}

CoreData RepeatLayoutRecord() {
    CoreData record = DefaultRecordOnA4();
    Set<field::Layout>(record, values::Layout::k2RepeatReverseLeft);
    Set<field::Screening>(record, values::Screening::kTextPhoto);
    Set<field::ChapterMode>(record, values::ChapterMode::kTrue);
    // Pages 5 and 9 lie outside the page entries set below, so chapters and entries do not meet on
    // a page.
    SetChapterPages(record, Pages({{5, 5}, {9, 9}}));
    settings::PageException inserted = PageEntry(2, 0, Pages({{13, 13}}));
    inserted.insertCount = 3;
    // Page 13 of the inserted entry lies inside the range 12 to 15 of the entry before it. This is
    // the overlap that FinishingRecord avoids.
    SetPageEntries(record, {PageEntry(3, 0, Pages({{3, 4}})), PageEntry(4, 2, Pages({{12, 15}})), inserted});

    Set<field::UserAuthentication>(record, values::UserAuthentication::kRelayServer);
    // The list has one setting of each of five types. A setting is pushed first and then given its
    // value through back(), so each value call must directly follow its own push.
    std::vector<settings::RelayServerSetting> relay;
    relay.push_back(RelayValue(settings::kRelayTextValue, "USERID"));
    // The two escaped bytes are one character in UTF-8. The escape ends at the r, which is no
    // hexadecimal digit.
    relay.back().SetTextValue("m\xC3\xA4rta");
    relay.push_back(RelayValue(settings::kRelayNumberValue, "PIN"));
    // A negative number shows whether the sign survives encoding and writing.
    relay.back().SetNumberValue(-42);
    relay.push_back(RelayValue(settings::kRelayToggleValue, "REMEMBER"));
    relay.back().SetToggleValue(1);
    relay.push_back(RelayValue(settings::kRelayDateTimeValue, "EXPIRY"));
    relay.back().SetDateTime({2025, 12, 31, 23, 59, -5, 0});
    relay.push_back(RelayValue(settings::kRelaySelectionValue, "DEPT"));
    relay.back().SetSelectionId("D07");
    EXPECT_TRUE(
        settings::EncodeRelayServerSettings(relay, settings::FieldBytes<field::RelayServerSettings>(record).data()));
    SetText<field::RelayServerScreenId>(record, "LOGIN-A");
    return record;
}

CoreData TabEntriesRecord() {
    CoreData record = DefaultRecordOnA4();
    // Letter replaces the A4 size of the starting record.
    Set<field::PageSize>(record, values::PageSize::kLetter);
    Set<field::Orientation>(record, values::Orientation::kLand);
    Set<field::Binding>(record, values::Binding::kTop);
    Set<field::Staple>(record, values::Staple::k1Staple);
    Set<field::Punch>(record, values::Punch::kGBCStreampunch);
    Set<field::TabImageShift>(record, values::TabImageShift::kTrue);
    Set<field::TabImageShiftRange>(record, 100000);
    // The two tab sets differ in tray, page size and number of tabs, so a value taken from the
    // wrong set would show.
    Set<field::Tab1Tray>(record, values::Tab1Tray::kTray3);
    Set<field::Tab2Tray>(record, values::Tab2Tray::kTray6);
    Set<field::Tab1PageSize>(record, values::Tab1PageSize::kTNA4Tab2);
    Set<field::Tab2PageSize>(record, values::Tab2PageSize::kTNLetterTab);
    Set<field::Tab1NumOfTabs>(record, 5);
    Set<field::Tab2NumOfTabs>(record, 1);
    settings::PageException printedTab = PageEntry(5, 0, Pages({{2, 2}}));
    // Of the four numbers only the second differs between the two tab entries, 0 here and 1 for
    // "Part B".
    printedTab.tab = {0, 0, 0, 0, "Intro"};
    settings::PageException tabBefore = PageEntry(6, 0, Pages({{4, 4}}));
    tabBefore.tab = {0, 1, 0, 0, "Part B"};
    SetPageEntries(record, {printedTab, tabBefore});

    Set<field::PageNumberingMode>(record, values::PageNumberingMode::kNotFrontCover);
    Set<field::PageNumberingStartPage>(record, 3);
    Set<field::PageNumberingStartingNumber>(record, 10);
    Set<field::SetNumberingMode>(record, values::SetNumberingMode::kStampForAllPages);
    Set<field::WaitMode>(record, values::WaitMode::kWait);
    Set<field::OutputMethod>(record, values::OutputMethod::kSaveInUB);
    Set<field::UserAuthentication>(record, values::UserAuthentication::kRelayServer);
    Set<field::UserAuthenticationPublic>(record, values::UserAuthenticationPublic::kTrue);
    // The setting has a type and a name but is given no text, in contrast to the filled list of
    // RepeatLayoutRecord.
    std::vector<settings::RelayServerSetting> relay{RelayValue(settings::kRelayTextValue, "USERID")};
    EXPECT_TRUE(
        settings::EncodeRelayServerSettings(relay, settings::FieldBytes<field::RelayServerSettings>(record).data()));
    return record;
}

}  // namespace render_test
