// What the sheet checks of one pass of the paper rules learn about the
// record as it stands: whether its sheet suits a feature, and what the
// trials of the feed direction and of the binding edge leave. None of it
// depends on the feature a check asks for, so a pass keeps it from one
// test to the next, until the tracker writes to the record.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/engine/change_tracker.h"
#include "rules/paper/trial_acceptance.h"
#include "settings/paper/output_paper.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/core_data.h"

namespace rules {

class SheetFindings {
public:
    // `record` is the record that `tracker` changes.
    SheetFindings(const settings::CoreData& record, ChangeTracker& tracker) noexcept
        : record_(record), tracker_(tracker), foundAt_(tracker.WriteCount()) {}

    // As AllowedForFeature of the record's output paper.
    bool SheetAccepted(settings::PaperFeature feature);
    // As TryFeedDirAuto.
    bool FeedDirAutoAccepted(settings::PaperFeature feature);
    // As TryBinding.
    bool BindingAccepted(std::uint8_t binding, settings::PaperFeature feature);

private:
    // Forgets what was found before the tracker's latest write.
    void ForgetWhenWritten() noexcept;

    const settings::CoreData& record_;
    ChangeTracker& tracker_;
    std::uint64_t foundAt_;
    std::optional<settings::OutputPaper> sheet_;
    std::optional<TrialVerdict> feedDirAuto_;
    // The latest binding edge tried, with what its trial left.
    struct TriedBinding {
        std::uint8_t binding;
        TrialVerdict verdict;
    };
    std::optional<TriedBinding> binding_;
};

}  // namespace rules
