// The costs of the rules engine in a user's change: trials run on the record
// and compare the fields they wrote, and a paper search runs a dozen of them.
// The worst change a user can make must stay well under one frame (16 ms).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/worst_change_records.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/run_change.h"
#include "rules/engine/trial.h"
#include "rules/paper/binding_trials.h"
#include "rules/paper/option_off_trials.h"
#include "rules/paper/trial_acceptance.h"
#include "settings/defaults/default_record.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"

using rules::ChangedFieldList;
using rules::ChangeTracker;
using rules::OpenRoot;
using rules::RunChange;

namespace {

using namespace settings;

// Writes both fields straight into the default record, with no tracker and so outside any change.
// Callers get a Letter page paired with a target size other than the default record's.
CoreData WideTargetRecord() {
    CoreData record = DefaultCoreData();
    Set<field::PageSize>(record, values::PageSize::kLetter);
    Set<field::TargetPaperSize>(record, values::TargetPaperSize::kTNA4W);
    return record;
}

// A tracker in the middle of a fold change that has started its paper rules.
template <class Body>
void InFoldChange(CoreData& record, Body&& body) {
    // Receives the changed fields because RunChange takes a list; nothing here reads it.
    ChangedFieldList changes;
    // The null argument stands where the worst-case timings pass their InstallableOptions. The
    // body must finish inside this callback, since the tracker is handed out only for its
    // duration.
    RunChange(record, &changes, nullptr, [&](ChangeTracker& tracker) {
        OpenRoot<field::Fold>(record, values::Fold::kCenterFold, tracker);
        // Appended by hand because SetFold isn't called here: the trials then start with Fold and
        // Staple already in progress.
        tracker.InProgress().Append(rules::FieldRef::Of<field::Fold>(record));
        tracker.InProgress().Append(rules::FieldRef::Of<field::Staple>(record));
        body(tracker);
    });
}

void BM_ChangePageSizeResettingTheTarget(benchmark::State& state) {
    const CoreData start = WideTargetRecord();
    for (auto _ : state) {
        // Each run needs a fresh copy, because the change writes to the record: without it, the
        // second run would start from A4 and have nothing to change. The copy is part of the
        // measured time.
        CoreData record = start;
        ChangedFieldList changes;
        RunChange(record, &changes, nullptr, [&](ChangeTracker& tracker) {
            // The root is opened with the same value that the setter then applies, and before it.
            OpenRoot<field::PageSize>(record, values::PageSize::kA4, tracker);
            rules::SetPageSize(record, values::PageSize::kA4, tracker);
        });
        benchmark::DoNotOptimize(record);
    }
}

void BM_IsAcceptableTrial(benchmark::State& state) {
    const CoreData record = DefaultCoreData();
    // Equal to the record in every field, so this times the check on a trial that changed nothing.
    const CoreData trial = record;
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::IsAcceptableTrial(trial, record, nullptr, paper_feature::kTwoStaples));
}

void BM_TryBinding(benchmark::State& state) {
    CoreData record = DefaultCoreData();
    InFoldChange(record, [&](ChangeTracker& tracker) {
        // The loop sits inside the change, so opening the change and its root is paid once and
        // stays out of the time per trial.
        for (auto _ : state)
            benchmark::DoNotOptimize(
                rules::TryBinding(record, values::Binding::kTop, tracker, paper_feature::kTwoStaples));
    });
}

void BM_NestedTrial(benchmark::State& state) {
    CoreData record = DefaultCoreData();
    InFoldChange(record, [&](ChangeTracker& tracker) {
        for (auto _ : state) {
            // Built and destroyed in every run, so its cost counts. The inner trial gets the outer
            // one's scratch record and tracker instead of the change's own, which is what nests
            // it.
            rules::Trial outer(record, tracker);
            benchmark::DoNotOptimize(
                rules::TryFeedDirAuto(outer.Scratch(), outer.Tracker(), paper_feature::kCenterFolding));
        }
    });
}

// A fold change with its paper search: four target sizes, each plain, with
// FeedDir Auto and with the other binding, then the staple trial.
void BM_FoldChangeWithPaperSearch(benchmark::State& state) {
    const CoreData start = DefaultCoreData();
    for (auto _ : state) {
        CoreData record = start;
        // Unlike the single-trial timings, the whole change is opened anew in each run and is
        // measured with the search.
        InFoldChange(record, [&](ChangeTracker& tracker) {
            // The counter only repeats the calls and no target size is written: 4 passes of 3
            // calls, plus the staple trial, make 13 calls per run.
            for (int size = 0; size < 4; ++size) {
                benchmark::DoNotOptimize(
                    rules::IsAcceptableTrial(record, record, nullptr, paper_feature::kCenterFolding));
                benchmark::DoNotOptimize(rules::TryFeedDirAuto(record, tracker, paper_feature::kCenterFolding));
                benchmark::DoNotOptimize(
                    rules::TryBinding(record, values::Binding::kTop, tracker, paper_feature::kCenterFolding));
            }
            benchmark::DoNotOptimize(rules::StapleOffChangesPaper(record, tracker));
        });
    }
}

void BM_WorstFoldCascade(benchmark::State& state) {
    // Start record and units are built once, outside the loop, so only copying the record and
    // running the change are timed.
    const CoreData start = worst_change::EverythingOnPostcard();
    const InstallableOptions units = worst_change::EveryUnit();
    for (auto _ : state) {
        CoreData record = start;
        ChangedFieldList changes;
        // Passing the units lets the rules run against the options from EveryUnit, where the
        // smaller timings pass null.
        RunChange(record, &changes, &units, [&](ChangeTracker& tracker) {
            OpenRoot<field::Fold>(record, values::Fold::kZFold1, tracker);
            rules::SetFold(record, values::Fold::kZFold1, tracker);
        });
        benchmark::DoNotOptimize(record);
    }
}

// Same course as the fold cascade, but from a record prepared for stapling and with Staple as the
// root.
void BM_WorstStapleCascade(benchmark::State& state) {
    const CoreData start = worst_change::EverythingAStapleExcludes();
    const InstallableOptions units = worst_change::EveryUnit();
    for (auto _ : state) {
        CoreData record = start;
        ChangedFieldList changes;
        RunChange(record, &changes, &units, [&](ChangeTracker& tracker) {
            OpenRoot<field::Staple>(record, values::Staple::k1Staple, tracker);
            rules::SetStaple(record, values::Staple::k1Staple, tracker);
        });
        benchmark::DoNotOptimize(record);
    }
}

}  // namespace

BENCHMARK(BM_ChangePageSizeResettingTheTarget);
BENCHMARK(BM_IsAcceptableTrial);
BENCHMARK(BM_TryBinding);
BENCHMARK(BM_NestedTrial);
BENCHMARK(BM_FoldChangeWithPaperSearch);
// The cascades report in microseconds, so the 16 ms frame reads as 16,000 here; the timings above
// use the library's default of nanoseconds, where it would be 16,000,000.
BENCHMARK(BM_WorstFoldCascade)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstStapleCascade)->Unit(benchmark::kMicrosecond);
