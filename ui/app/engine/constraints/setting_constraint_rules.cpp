/*
 * Applies the dependencies between settings of one record: a field or value is switched off when
 * another setting leaves it without effect or does not go with it. Two constant tables hold most
 * of these rules, and a loop between them handles the target paper sizes, whose width has to be
 * looked up size by size. A few predicates cover what depends on paper sizes or tab counts. A
 * separate small table depends on orientation and binding alone, and PresenceInputsOf extracts
 * just those two fields.
 */
#include "ui/app/engine/constraints/setting_constraint_rules.h"

#include "rules/engine/rule_rows.h"
#include "settings/paper/output_paper.h"
#include "settings/paper/paper_size_table.h"
#include "settings/paper/paper_variants.h"
#include "settings/record/enum_values.h"

namespace kestrum {

namespace {

namespace f = settings::field;
namespace v = settings::values;
using rules::ValueRange;
using rules::ValueSet;

// A range test with both ends included, so it relies on the wide sizes having consecutive ids from
// kTNA3W to kTNStatementW. A wide size numbered outside that span would be treated as normal
// paper.
bool IsWidePaper(std::int32_t paperId) noexcept {
    return paperId >= v::PageSize::kTNA3W && paperId <= v::PageSize::kTNStatementW;
}

// Custom paper is matched by its own id, since its real dimensions are not looked at here; it is
// accepted wherever a wide sheet would be.
bool IsWideOrCustomPaper(std::int32_t paperId) noexcept {
    return IsWidePaper(paperId) || paperId == settings::kCustomPaperId;
}

// The page size and target size together may settle full bleed. Whatever the requirement is,
// anything other than kFullBleedFree leaves the user no choice, so the field is switched off.
bool FullBleedDictated(const ConstraintInputs& in) noexcept {
    return settings::FullBleedRequirement(settings::Get<f::PageSize>(in.record),
                                          settings::Get<f::TargetPaperSize>(in.record)) != settings::kFullBleedFree;
}

// The print position matters only on wide and custom sheets.
bool OutputPaperNeitherWideNorCustom(const ConstraintInputs& in) noexcept {
    // Asks about the resolved output paper and not about the PageSize field. The result is negated
    // because a rule fires on true: for custom paper this returns false and PrintPosition stays
    // available.
    return !IsWideOrCustomPaper(settings::GetOutputPaper(in.record).paperId);
}

// With 0 or 1 tab the height is switched off; from 2 tabs on it can be set. The second tab set has
// a twin function because Holds takes a function that receives only the inputs.
bool Tab1HasAtMostOneTab(const ConstraintInputs& in) noexcept {
    return settings::Get<f::Tab1NumOfTabs>(in.record) <= 1;
}
bool Tab2HasAtMostOneTab(const ConstraintInputs& in) noexcept {
    return settings::Get<f::Tab2NumOfTabs>(in.record) <= 1;
}

// Every layout but booklet, the layouts of creep and blank insertion.
constexpr ValueSet kLayoutsButBooklet = ValueSet::AllBut(v::Layout::kBooklet, v::Layout::kCount);
// Every layout but none.
constexpr ValueSet kLayoutsButNone = ValueRange(v::Layout::kAdhBinding, v::Layout::k2RepeatReverseBottom);
// A set of values to test against, for use in conditions only; kOff is not in it.
constexpr ValueSet kCreasePieces = ValueRange(v::Crease::k1Piece, v::Crease::k4Pieces);

// Conditions read the stored values, not whether a field has been switched off. That is why
// DivideOutputPages appears twice: with no staple it must go even if DivideOutput is still stored
// as true, and with a staple it goes when DivideOutput is false. Most rows take whole fields, but
// ShiftFrontBack loses only kTrue, so its off value remains when duplex is off.
constexpr ConstraintRule kRulesBeforeTargetSizes[] = {
    {.targets = Fields<f::Gutter>(), .when = {Is<f::Layout>(v::Layout::kNone)}},
    {.targets = Fields<f::DivideOutput, f::DivideOutputPages>(), .when = {Is<f::Staple>(v::Staple::kNone)}},
    {.targets = Fields<f::Duplex>(), .when = {IsEach<f::Layout>({v::Layout::kBooklet, v::Layout::kAdhBinding})}},
    {.targets = Fields<f::NUpCount>(), .when = {IsEach<f::Layout>(kLayoutsButNone)}},
    {.targets = Fields<f::Creep>(), .when = {IsEach<f::Layout>(kLayoutsButBooklet)}},
    {.targets = Fields<f::BookletBlankInsertion>(), .when = {IsEach<f::Layout>(kLayoutsButBooklet)}},
    {.targets = Fields<f::PerfectBindMode>(), .when = {IsEach<f::Layout>(kLayoutsButNone)}},
    {.targets = Fields<f::ChapterPages>(), .when = {Is<f::ChapterMode>(v::ChapterMode::kFalse)}},
    {.targets = Values<f::ShiftFrontBack>({v::ShiftFrontBack::kTrue}), .when = {Is<f::Duplex>(v::Duplex::kFalse)}},
    {.targets = Fields<f::FoldDirection>(),
     .when = {IsEach<f::Fold>({v::Fold::kNone, v::Fold::kMultiCenterFold, v::Fold::kZFold1, v::Fold::kZFold2})}},
    {.targets = Fields<f::DivideOutputPages>(), .when = {Is<f::DivideOutput>(v::DivideOutput::kFalse)}},
    {.targets = Fields<f::PrintedSideFirst, f::PrintedSideLast>(),
     .when = {Is<f::RingBinding>(v::RingBinding::kFalse)}},
    {.targets = Fields<f::OffsetCopiesCount>(), .when = {Is<f::OffsetCopies>(v::OffsetCopies::kFalse)}},
    {.targets = Fields<f::OffsetPagesCount>(), .when = {Is<f::OffsetPages>(v::OffsetPages::kFalse)}},
    {.targets = Fields<f::FullBleed>(), .when = {Holds(&FullBleedDictated)}},
};

// Clauses within a row must all hold; a second independent cause gets its own row. ThinObject, for
// instance, goes when thinning is none and also when the screen angle is not 45. Options with
// levels drop fewer fields as the level rises: Crease at kOff takes the side and all four
// positions, k1Piece takes positions 2 to 4, k2Pieces takes 3 and 4, k3Pieces takes 4, and
// k4Pieces has no such row. Either multi fold takes all four positions whatever the crease. The
// perfect-binding rows step down likewise, from nine fields at kNone to two at kBlank and one for
// the 1-in-1 modes.
constexpr ConstraintRule kRulesAfterTargetSizes[] = {
    {.targets = Fields<f::SlitMargin, f::SlitPositionTop, f::SlitPositionBottom>(),
     .when = {Is<f::Slit>(v::Slit::kOff)}},
    {.targets = Fields<f::SlitMargin>(), .when = {Is<f::Slit>(v::Slit::kFirstOnly)}},
    {.targets = Fields<f::CreaseSide, f::CreasePosition1Value, f::CreasePosition2Value, f::CreasePosition3Value,
                       f::CreasePosition4Value>(),
     .when = {Is<f::Crease>(v::Crease::kOff)}},
    {.targets = Fields<f::CreasePosition2Value, f::CreasePosition3Value, f::CreasePosition4Value>(),
     .when = {Is<f::Crease>(v::Crease::k1Piece)}},
    {.targets = Fields<f::CreasePosition3Value, f::CreasePosition4Value>(),
     .when = {Is<f::Crease>(v::Crease::k2Pieces)}},
    {.targets = Fields<f::CreasePosition4Value>(), .when = {Is<f::Crease>(v::Crease::k3Pieces)}},
    {.targets =
         Fields<f::CreasePosition1Value, f::CreasePosition2Value, f::CreasePosition3Value, f::CreasePosition4Value>(),
     .when = {Is<f::Fold>(v::Fold::kMultiLetterFold)}},
    {.targets =
         Fields<f::CreasePosition1Value, f::CreasePosition2Value, f::CreasePosition3Value, f::CreasePosition4Value>(),
     .when = {Is<f::Fold>(v::Fold::kMultiCenterFold)}},
    {.targets = Fields<f::SquareFoldStrength>(), .when = {Is<f::SquareFold>(v::SquareFold::kFalse)}},
    {.targets = Fields<f::CreaseSide>(),
     .when = {Is<f::Fold>(v::Fold::kMultiLetterFold), IsEach<f::Crease>(kCreasePieces)}},
    {.targets = Fields<f::CreaseSide>(),
     .when = {Is<f::Fold>(v::Fold::kMultiCenterFold), IsEach<f::Crease>(kCreasePieces)}},
    {.targets = Fields<f::FaceUp>(),
     .when = {Is<f::Fold>(v::Fold::kMultiCenterFold), IsNot<f::Crease>(v::Crease::kOff)}},
    {.targets = Fields<f::PIFrontSheets>(), .when = {Is<f::PIFrontCoverTray>(v::PIFrontCoverTray::kNone)}},
    {.targets = Fields<f::PIBackSheets>(), .when = {Is<f::PIBackCoverTray>(v::PIBackCoverTray::kNone)}},
    {.targets = Fields<f::FrontCoverPrinted>(), .when = {Is<f::FrontCoverTray>(v::FrontCoverTray::kNone)}},
    {.targets = Fields<f::BackCoverPrinted>(), .when = {Is<f::BackCoverTray>(v::BackCoverTray::kNone)}},
    {.targets = Fields<f::FrontCoverPaperName>(), .when = {Is<f::FrontCoverTray>(v::FrontCoverTray::kNone)}},
    {.targets = Fields<f::BackCoverPaperName>(), .when = {Is<f::BackCoverTray>(v::BackCoverTray::kNone)}},
    {.targets = Fields<f::PerfectBindTrim, f::PerfectBindTrimSpine, f::PerfectBindDuplex, f::PerfectBindTray,
                       f::PerfectBindPaperName, f::PerfectBindCrease, f::PerfectBindSlit, f::PerfectBindSlitPositionTop,
                       f::PerfectBindSlitPositionBottom>(),
     .when = {Is<f::PerfectBindMode>(v::PerfectBindMode::kNone)}},
    {.targets = Fields<f::PerfectBindTrimSpine, f::PerfectBindDuplex>(),
     .when = {Is<f::PerfectBindMode>(v::PerfectBindMode::kBlank)}},
    {.targets = Fields<f::PerfectBindTrimSpine>(),
     .when = {IsEach<f::PerfectBindMode>({v::PerfectBindMode::k1In1Portrait, v::PerfectBindMode::k1In1Landscape})}},
    {.targets = Fields<f::PerfectBindSlitPositionTop, f::PerfectBindSlitPositionBottom>(),
     .when = {Is<f::PerfectBindSlit>(v::PerfectBindSlit::kFalse)}},
    {.targets = Fields<f::HorizontalShift, f::VerticalShift, f::HorizontalShiftBack, f::VerticalShiftBack,
                       f::ShiftFrontBack>(),
     .when = {IsEach<f::ImageShiftType>({v::ImageShiftType::kOff, v::ImageShiftType::kPrinterSettings})}},
    {.targets = Fields<f::HorizontalShiftBack, f::VerticalShiftBack>(),
     .when = {Is<f::ShiftFrontBack>(v::ShiftFrontBack::kFalse)}},
    {.targets = Fields<f::PrintPosition>(), .when = {Holds(&OutputPaperNeitherWideNorCustom)}},
    {.targets = Fields<f::PageNumberingStartPage, f::PageNumberingStartingNumber>(),
     .when = {Is<f::PageNumberingMode>(v::PageNumberingMode::kOff)}},
    {.targets = Fields<f::SetNumberingStartingNumber>(), .when = {Is<f::SetNumberingMode>(v::SetNumberingMode::kOff)}},
    {.targets = Fields<f::BackPattern, f::PatternIndex>(), .when = {Is<f::CopyProtection>(v::CopyProtection::kFalse)}},
    {.targets = Fields<f::ScreenFreq, f::ScreenAngle, f::ScreenDot>(),
     .when = {IsEach<f::Screening>(ValueSet::AllBut(v::Screening::kDot, v::Screening::kCount))}},
    {.targets = Fields<f::ThinObject>(), .when = {Is<f::Thinning>(v::Thinning::kNone)}},
    {.targets = Fields<f::ThinObject>(), .when = {IsNot<f::ScreenAngle>(v::ScreenAngle::k45)}},
    {.targets = Fields<f::SendEMailAddress>(), .when = {Is<f::SendEMail>(v::SendEMail::kOff)}},
    {.targets = Fields<f::OutputMethodUserboxNumber, f::OutputMethodFileName>(),
     .when = {IsEach<f::OutputMethod>({v::OutputMethod::kPrint, v::OutputMethod::kForm})}},
    {.targets = Fields<f::TabImageShiftRange>(), .when = {Is<f::TabImageShift>(v::TabImageShift::kFalse)}},
    {.targets = Fields<f::Tab1PageSize, f::Tab1SpaceAbove, f::Tab1Height, f::Tab1SpaceBelow, f::Tab1FontName,
                       f::Tab1FontBold, f::Tab1FontItalic, f::Tab1FontSize, f::Tab1LineSpacing, f::Tab1Orientation,
                       f::Tab1Position, f::Tab1TextPosition>(),
     .when = {Is<f::TabImageShift>(v::TabImageShift::kTrue)}},
    {.targets = Fields<f::Tab1Height>(), .when = {Holds(&Tab1HasAtMostOneTab)}},
    {.targets = Fields<f::Tab2PageSize, f::Tab2SpaceAbove, f::Tab2Height, f::Tab2SpaceBelow, f::Tab2FontName,
                       f::Tab2FontBold, f::Tab2FontItalic, f::Tab2FontSize, f::Tab2LineSpacing, f::Tab2Orientation,
                       f::Tab2Position, f::Tab2TextPosition>(),
     .when = {Is<f::TabImageShift>(v::TabImageShift::kTrue)}},
    {.targets = Fields<f::Tab2Height>(), .when = {Holds(&Tab2HasAtMostOneTab)}},
};

// One rule per target size, in value order: a wide target size needs a wide
// or custom page size.
void AddWideTargetSizeRules(const ConstraintInputs& in, ListPair lists) {
    // Depends on the page size alone, so it is worked out once before the loop.
    const bool pageAllowsWide = IsWideOrCustomPaper(settings::Get<f::PageSize>(in.record));
    // The counter is 8 bits wide, so kCount must not exceed 255; beyond that the counter would
    // wrap to 0 and the loop would not end.
    for (std::uint8_t size = 0; size < v::TargetPaperSize::kCount; ++size) {
        // Target sizes have their own numbering and must be converted to a page size id before the
        // width test. When the page allows wide sizes, the conversion is skipped and the flag is
        // false for each size. On a normal page it is true for the wide sizes only.
        const bool off = !pageAllowsWide && IsWidePaper(settings::PageSizeFromTargetPaperSize(size));
        // Written for both outcomes, so each target size gets a state and not just those that are
        // off.
        WriteFieldValueState(lists, in.record, f::TargetPaperSize::kIndex, off, size);
    }
}

// They read no field but those of PresenceInputs.
constexpr ConstraintRule kPresenceRules[] = {
    {.targets = Values<f::Layout>({v::Layout::k2RepeatReverseTop, v::Layout::k2RepeatReverseBottom}),
     .when = {Is<f::Orientation>(v::Orientation::kPort)}},
    {.targets = Values<f::Layout>({v::Layout::k2RepeatReverseLeft, v::Layout::k2RepeatReverseRight}),
     .when = {Is<f::Orientation>(v::Orientation::kLand)}},
    {.targets = Values<f::Staple>({v::Staple::k1StapleLeft, v::Staple::k1StapleRight}),
     .when = {Is<f::Binding>(v::Binding::kLeft)}},
    {.targets = Values<f::Staple>({v::Staple::k1StapleLeft, v::Staple::k1StapleRight}),
     .when = {Is<f::Binding>(v::Binding::kRight)}},
    {.targets = Values<f::Staple>({v::Staple::k1Staple}), .when = {Is<f::Binding>(v::Binding::kTop)}},
};

}  // namespace

// The target sizes are written between the two tables, and the table a row stands in decides
// whether it is written before or after them. The conditions do not depend on this order, because
// they read the record and not the lists.
void AddSettingRules(const ConstraintInputs& in, ListPair lists) {
    EvaluateRules(kRulesBeforeTargetSizes, in, lists);
    AddWideTargetSizeRules(in, lists);
    EvaluateRules(kRulesAfterTargetSizes, in, lists);
}

// Kept apart from AddSettingRules so that it can be run by itself. With portrait orientation and
// top binding, for example, the rules apply to the top and bottom reverse layouts and to k1Staple.
// Left and right binding both apply to the two side staples instead.
void AddPresenceRules(const ConstraintInputs& in, ListPair lists) { EvaluateRules(kPresenceRules, in, lists); }

// Two records that agree in these two fields get the same outcome from kPresenceRules. A rule
// added there that reads another field needs that field here as well, or this no longer holds.
PresenceInputs PresenceInputsOf(const settings::CoreData& record) noexcept {
    return {.orientation = settings::Get<f::Orientation>(record), .binding = settings::Get<f::Binding>(record)};
}

}  // namespace kestrum
