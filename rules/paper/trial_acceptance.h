// How a trial is judged: it passes when the change it tried altered nothing
// that matters but the binding edge and the feed direction, and the sheet it
// left is accepted for the feature.
#pragma once

#include <optional>

#include "rules/engine/trial.h"
#include "settings/paper/output_paper.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// `record` is the record the trial was copied from. Besides Binding and
// FeedDir, a single staple counts as the corner staple of its record's
// binding side, texts count up to their terminator (a text without one
// differs), and the header is not compared.
bool IsAcceptableTrial(const settings::CoreData& trial, const settings::CoreData& record,
                       const settings::InstallableOptions* installed, settings::PaperFeature feature);

// The same judgement of an open trial against the record as the trial found
// it, from the fields the trial wrote.
bool IsAcceptableTrial(const Trial& trial, settings::PaperFeature feature);

// That judgement for any feature: whether the trial altered only what may
// differ, and then the sheet it left. Only the sheet's check depends on the
// feature, so one verdict answers for every feature.
class TrialVerdict {
public:
    explicit TrialVerdict(const Trial& trial);

    bool Accepts(settings::PaperFeature feature, const settings::InstallableOptions* installed) const noexcept;

private:
    // None when the trial altered more than may differ.
    std::optional<settings::OutputPaper> sheet_;
};

}  // namespace rules
