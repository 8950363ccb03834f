/*
 * Picks a target paper by testing an ordered list of candidates, led by Auto and arranged by the
 * job's unit system, until one passes. Each candidate is judged first with the record as it
 * stands, then on scratch copies with the automatic feed direction and with the alternate binding.
 * The result is only an index: it tells neither which test passed nor whether any did, since the
 * first given candidate is also the fallback. A caller that needs an accepted sheet has to test
 * again after storing it.
 */
#include "rules/paper/target_paper_search.h"

#include <array>
#include <span>

#include "rules/engine/rule_setters.h"
#include "rules/engine/trial.h"
#include "rules/paper/binding_trials.h"
#include "rules/paper/paper_rules.h"
#include "settings/paper/binding_suggestion.h"
#include "settings/paper/output_paper.h"
#include "settings/paper/paper_size_table.h"
#include "settings/paper/paper_variants.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
using settings::PaperFeature;
using settings::PaperUnitSystem;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

namespace target = values::TargetPaperSize;

// The wide papers tried after the given candidates; TNTabloidExtraW is
// never offered.
constexpr std::array<std::int32_t, 6> kFurtherWidePapers{target::kTNA5W,    target::kTNB4W,    target::kTNB5W,
                                                         target::kTNISOB4W, target::kTNISOB5W, target::kTNStatementW};

// A paper missing from the table counts as belonging to neither system, which sends
// JobMeasuresInInches on to its next source.
PaperUnitSystem UnitSystemOf(std::int32_t paperId) {
    const settings::PaperSizeInfo* info = settings::FindPaperSize(paperId);
    return info != nullptr ? info->unitSystem : PaperUnitSystem::Neither;
}

// The unit system of the sheet's paper, else of the page size, else of the
// locale's paper.
bool JobMeasuresInInches(const CoreData& record) {
    PaperUnitSystem units = UnitSystemOf(settings::GetOutputPaper(record).paperId);
    if (units == PaperUnitSystem::Neither) units = UnitSystemOf(Get<field::PageSize>(record));
    if (units == PaperUnitSystem::Neither) units = UnitSystemOf(settings::LocaleDefaultPageSize());
    // When all three sources give Neither, the job counts as metric.
    return units == PaperUnitSystem::Inch;
}

// Only the target index is replaced; binding, feed direction and layout come from the record
// passed in. The trial helpers therefore pass their scratch record, or their change would have no
// effect on the verdict.
bool AcceptedWithTarget(const CoreData& record, const settings::InstallableOptions* installed, PaperFeature feature,
                        std::int32_t targetPaperSize) {
    return AllowedForFeature(OutputPaperWithTarget(record, targetPaperSize), feature, installed);
}

// Only the resulting sheet is judged: other fields that SetFeedDir may have changed in the scratch
// copy are not compared with the record.
bool AcceptedWithFeedDirAuto(const CoreData& record, ChangeTracker& tracker, PaperFeature feature,
                             std::int32_t targetPaperSize) {
    Trial trial(record, tracker);
    SetFeedDir(trial.Scratch(), values::FeedDir::kAuto, trial.Tracker());
    return AcceptedWithTarget(trial.Scratch(), tracker.Installed(), feature, targetPaperSize);
}

// When the record already has this target, the binding must also pass as a
// trial of its own: its cascade may not change anything else.
bool AcceptedWithAlternateBinding(const CoreData& record, ChangeTracker& tracker, PaperFeature feature,
                                  std::int32_t targetPaperSize) {
    const auto binding = static_cast<std::uint8_t>(settings::AlternateBinding(
        Get<field::Binding>(record), Get<field::Staple>(record), Get<field::NUpCount>(record)));
    {
        // The block ends this trial before TryBinding is called on the record below.
        Trial trial(record, tracker);
        SetBinding(trial.Scratch(), binding, trial.Tracker());
        if (!AcceptedWithTarget(trial.Scratch(), tracker.Installed(), feature, targetPaperSize)) return false;
    }
    // For a target other than the stored one, the sheet verdict above is enough and TryBinding is
    // not run.
    return Get<field::TargetPaperSize>(record) != targetPaperSize || TryBinding(record, binding, tracker, feature);
}

bool CandidatePasses(const CoreData& record, ChangeTracker& tracker, PaperFeature feature,
                     std::int32_t targetPaperSize) {
    if (AcceptedWithTarget(record, tracker.Installed(), feature, targetPaperSize)) return true;
    // The remaining tests change FeedDir or Binding, so while either is being set in this change
    // the candidate stands or falls by the first test alone.
    if (BindingOrFeedDirInProgress(record, tracker)) return false;
    return AcceptedWithFeedDirAuto(record, tracker, feature, targetPaperSize) ||
           AcceptedWithAlternateBinding(record, tracker, feature, targetPaperSize);
}

std::int32_t FirstPassing(const CoreData& record, ChangeTracker& tracker, PaperFeature feature,
                          std::span<const std::int32_t> given, std::span<const std::int32_t> further) {
    if (CandidatePasses(record, tracker, feature, target::kAuto)) return target::kAuto;
    for (const std::int32_t candidate : given)
        if (CandidatePasses(record, tracker, feature, candidate)) return candidate;
    for (const std::int32_t candidate : further)
        if (CandidatePasses(record, tracker, feature, candidate)) return candidate;
    // The given list must not be empty, as its first element is read unchecked; both callers pass
    // fixed arrays of four or five.
    return given.front();
}

// The wide paper of the page size's family, else the wide Letter or A4 of
// the unit system.
std::int32_t FirstWideCandidate(const CoreData& record, bool inches) {
    const std::int32_t wide = settings::WidePageSize(Get<field::PageSize>(record));
    if (wide >= values::PageSize::kTNA3W && wide <= values::PageSize::kTNStatementW) {
        // The wide paper is a PageSize number, while the search needs a TargetPaperSize index, so
        // the table's target code translates it.
        const settings::PaperSizeInfo* info = settings::FindPaperSize(wide);
        return info != nullptr ? info->targetCode : settings::kCustomPaperClass;
    }
    return inches ? target::kTNLetterW : target::kTNA4W;
}

}  // namespace

std::int32_t FindStandardTargetPaper(const CoreData& record, ChangeTracker& tracker, PaperFeature feature,
                                     std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4) {
    const std::array<std::int32_t, 4> given{c1, c2, c3, c4};
    return FirstPassing(record, tracker, feature, given, {});
}

std::int32_t FindWideTargetPaper(const CoreData& record, ChangeTracker& tracker, PaperFeature feature, std::int32_t c1,
                                 std::int32_t c2, std::int32_t c3, std::int32_t c4, std::int32_t c5) {
    const std::array<std::int32_t, 5> given{c1, c2, c3, c4, c5};
    return FirstPassing(record, tracker, feature, given, kFurtherWidePapers);
}

std::int32_t FindTargetPaperForFeature(const CoreData& record, ChangeTracker& tracker, std::int32_t kind,
                                       PaperFeature feature) {
    if (kind != kStandardTargetPapers && kind != kWideTargetPapers) return target::kAuto;
    const bool inches = JobMeasuresInInches(record);
    if (kind == kStandardTargetPapers) {
        // The job's own unit system leads the list, which also sets the fallback: when nothing
        // passes, an inch job gets Letter and a metric job A4.
        return inches ? FindStandardTargetPaper(record, tracker, feature, target::kLetter, target::kTabloid,
                                                target::kA4, target::kA3)
                      : FindStandardTargetPaper(record, tracker, feature, target::kA4, target::kA3, target::kLetter,
                                                target::kTabloid);
    }
    // This candidate can repeat a later one: an inch job whose page size has no wide paper in the
    // range starts with kTNLetterW twice. The repeat costs another round of tests but cannot
    // change the result, because the search leaves the record as it was.
    const std::int32_t first = FirstWideCandidate(record, inches);
    return inches ? FindWideTargetPaper(record, tracker, feature, first, target::kTNLetterW, target::kTNTabloidW,
                                        target::kTNA4W, target::kTNA3W)
                  : FindWideTargetPaper(record, tracker, feature, first, target::kTNA4W, target::kTNA3W,
                                        target::kTNLetterW, target::kTNTabloidW);
}

}  // namespace rules
