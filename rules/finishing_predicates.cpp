/*
 * Answers from the record alone whether per-page settings and tab sheets are possible. The tab
 * check refuses on its own options first and ends in the per-page check, so whatever rules out
 * page settings rules out tabs too.
 */
#include "rules/finishing_predicates.h"

#include "settings/paper/tray_media.h"
#include "settings/record/core_data_fields.h"

namespace settings {

namespace {

constexpr std::uint8_t kFoldCenterFold = 1;
constexpr std::uint8_t kFoldLetterFold = 4;
constexpr std::uint8_t kFoldZigZag = 5;
constexpr std::uint8_t kFoldDoubleParallel = 6;
constexpr std::uint8_t kFoldGateFold = 7;
constexpr std::uint8_t kFoldMultiLetterFold = 8;
constexpr std::uint8_t kFoldMultiCenterFold = 9;
constexpr std::uint8_t kCollateSort = 0;
constexpr std::int32_t kMediaTypeEnvelope = 8;

bool FoldsWholeJob(std::uint8_t fold) {
    return fold == kFoldCenterFold || fold == kFoldLetterFold || fold == kFoldZigZag ||
           fold == kFoldDoubleParallel || fold == kFoldGateFold;
}

bool FoldsSheetsTogether(std::uint8_t fold) { return fold == kFoldMultiLetterFold || fold == kFoldMultiCenterFold; }

bool SelectedTrayHoldsEnvelopes(const CoreData& record) {
    // The tray is the one InputSlot names now, so the answer can change with the slot as well as
    // with a tray's media.
    return GetTrayMedia(Get<field::InputSlot>(record), record).mediaType == kMediaTypeEnvelope;
}

}  // namespace

bool PageSettingsPossible(const CoreData& record) {
    if (FoldsWholeJob(Get<field::Fold>(record))) return false;
    return Get<field::Collate>(record) == kCollateSort;
}

bool TabInsertionPossible(const CoreData& record) {
    if (Get<field::PerfectBindMode>(record) != 0) return false;
    if (SelectedTrayHoldsEnvelopes(record)) return false;
    if (Get<field::Slit>(record) != 0 || Get<field::Crease>(record) != 0 || Get<field::Stitch>(record) != 0) {
        return false;
    }
    // Whole-job folds are left to PageSettingsPossible below. A Fold of 8 stops here, a Fold of 4
    // stops there, and a Fold of 2 passes both.
    if (FoldsSheetsTogether(Get<field::Fold>(record))) return false;
    if (Get<field::Layout>(record) != 0 || Get<field::NUpCount>(record) != 0) return false;
    return PageSettingsPossible(record);
}

}  // namespace settings
