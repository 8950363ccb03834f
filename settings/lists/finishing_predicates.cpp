/*
 * Answers from the job's finishing fields whether pages may have their own settings and whether
 * tab sheets may be inserted. The tab question runs through its own exclusions and then ends in
 * the page question, so a yes for tab sheets implies a yes for page settings. Both only read the
 * record.
 */
#include "settings/lists/finishing_predicates.h"

#include "settings/paper/tray_media.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace settings {

namespace {

namespace fold = values::Fold;

bool FoldsWholeJob(std::uint8_t value) {
    return value == fold::kCenterFold || value == fold::kLetterFold || value == fold::kZigZag ||
           value == fold::kDoubleParallel || value == fold::kGateFold;
}

// These folds rule out tab sheets only: a sorted job with a multi-letter fold can still have page
// settings.
bool FoldsSheetsTogether(std::uint8_t value) {
    return value == fold::kMultiLetterFold || value == fold::kMultiCenterFold;
}

// Judges the tray by the media the record gives for the current InputSlot, so changing either can
// change the answer.
bool SelectedTrayHoldsEnvelopes(const CoreData& record) {
    return GetTrayMedia(Get<field::InputSlot>(record), record).mediaType == values::MediaTypeAuto::kEnvelope;
}

}  // namespace

bool PageSettingsPossible(const CoreData& record) {
    if (FoldsWholeJob(Get<field::Fold>(record))) return false;
    return Get<field::Collate>(record) == values::Collate::kSort;
}

bool TabInsertionPossible(const CoreData& record) {
    if (Get<field::PerfectBindMode>(record) != values::PerfectBindMode::kNone) return false;
    if (SelectedTrayHoldsEnvelopes(record)) return false;
    if (Get<field::Slit>(record) != values::Slit::kOff || Get<field::Crease>(record) != values::Crease::kOff ||
        Get<field::Stitch>(record) != values::Stitch::kNone) {
        return false;
    }
    if (FoldsSheetsTogether(Get<field::Fold>(record))) return false;
    if (Get<field::Layout>(record) != values::Layout::kNone || Get<field::NUpCount>(record) != values::NUpCount::k1)
        return false;
    return PageSettingsPossible(record);
}

}  // namespace settings
