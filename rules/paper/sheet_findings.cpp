/*
 * Answers the sheet questions of a rule pass from three cached results, each computed on first use
 * and then judged anew for the feature asked about. Every query first compares the tracker's write
 * count with the count the cache belongs to, so a write between two tests discards all three.
 */
#include "rules/paper/sheet_findings.h"

#include "rules/paper/binding_trials.h"
#include "rules/paper/paper_rules.h"

using settings::PaperFeature;

namespace rules {

bool SheetFindings::SheetAccepted(PaperFeature feature) {
    ForgetWhenWritten();
    if (!sheet_.has_value()) sheet_ = settings::GetOutputPaper(record_);
    return AllowedForFeature(*sheet_, feature, tracker_.Installed());
}

bool SheetFindings::FeedDirAutoAccepted(PaperFeature feature) {
    ForgetWhenWritten();
    if (!feedDirAuto_.has_value()) feedDirAuto_ = FeedDirAutoTrialVerdict(record_, tracker_);
    return feedDirAuto_->Accepts(feature, tracker_.Installed());
}

bool SheetFindings::BindingAccepted(std::uint8_t binding, PaperFeature feature) {
    ForgetWhenWritten();
    // Only the latest edge is kept, so asking for two edges in turn runs a new trial each time.
    if (!binding_.has_value() || binding_->binding != binding)
        binding_ = TriedBinding{binding, BindingTrialVerdict(record_, binding, tracker_)};
    return binding_->verdict.Accepts(feature, tracker_.Installed());
}

// A change to the record that the tracker does not count would leave stale results in use.
void SheetFindings::ForgetWhenWritten() noexcept {
    if (tracker_.WriteCount() == foundAt_) return;
    foundAt_ = tracker_.WriteCount();
    sheet_.reset();
    feedDirAuto_.reset();
    binding_.reset();
}

}  // namespace rules
