/*
 * Each public function names a field and its off value, and one shared template runs the trial. It
 * takes the paper from the record, runs the setter on the trial's scratch copy and compares the
 * copy's paper with the first.
 */
#include "rules/paper/option_off_trials.h"

#include "rules/engine/rule_setters.h"
#include "rules/engine/trial.h"
#include "settings/paper/output_paper.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::OutputPaper;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

bool SamePaper(const OutputPaper& a, const OutputPaper& b) {
    if (a.paperId != b.paperId) return false;
    // Width and height count only for custom sheets: 300 by 400 and 300 by 450 differ under the
    // custom id, while two equal standard ids match whatever their stored dimensions.
    return a.paperId != settings::kCustomPaperId || (a.width == b.width && a.height == b.height);
}

template <class F>
bool OffChangesPaper(const CoreData& record, ChangeTracker& tracker, std::uint8_t off) {
    const OutputPaper paper = settings::GetOutputPaper(record);
    Trial trial(record, tracker);
    // The setter gets the trial's own tracker, so its cascade is not entered through the caller's.
    CallSetter<F>(trial.Scratch(), off, trial.Tracker());
    return !SamePaper(settings::GetOutputPaper(trial.Scratch()), paper);
}

}  // namespace

bool StapleOffChangesPaper(const CoreData& record, ChangeTracker& tracker) {
    return OffChangesPaper<field::Staple>(record, tracker, values::Staple::kNone);
}

bool CreaseOffChangesPaper(const CoreData& record, ChangeTracker& tracker) {
    return OffChangesPaper<field::Crease>(record, tracker, values::Crease::kOff);
}

bool FoldOffChangesPaper(const CoreData& record, ChangeTracker& tracker) {
    return OffChangesPaper<field::Fold>(record, tracker, values::Fold::kNone);
}

bool StitchOffChangesPaper(const CoreData& record, ChangeTracker& tracker) {
    return OffChangesPaper<field::Stitch>(record, tracker, values::Stitch::kNone);
}

}  // namespace rules
