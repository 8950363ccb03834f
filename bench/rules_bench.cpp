// The costs of the rules engine in a user's change: trials run on the record
// and compare the fields they wrote, and a paper search runs a dozen of them.
// The worst change a user can make must stay well under one frame (16 ms).
#include <benchmark/benchmark.h>

#include <cstdint>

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

namespace {

using namespace settings;

CoreData WideTargetRecord() {
    CoreData record = DefaultCoreData();
    Set<field::PageSize>(record, values::PageSize::kLetter);
    Set<field::TargetPaperSize>(record, values::TargetPaperSize::kTNA4W);
    return record;
}

// A tracker in the middle of a fold change that has started its paper rules.
template <class Body>
void InFoldChange(CoreData& record, Body&& body) {
    ChangedFieldList changes;
    RunChange(record, &changes, nullptr, [&](ChangeTracker& tracker) {
        OpenRoot<field::Fold>(record, values::Fold::kCenterFold, tracker);
        tracker.InProgress().Append(FieldRef::Of<field::Fold>(record));
        tracker.InProgress().Append(FieldRef::Of<field::Staple>(record));
        body(tracker);
    });
}

void BM_ChangePageSizeResettingTheTarget(benchmark::State& state) {
    const CoreData start = WideTargetRecord();
    for (auto _ : state) {
        CoreData record = start;
        ChangedFieldList changes;
        RunChange(record, &changes, nullptr, [&](ChangeTracker& tracker) {
            OpenRoot<field::PageSize>(record, values::PageSize::kA4, tracker);
            SetPageSize(record, values::PageSize::kA4, tracker);
        });
        benchmark::DoNotOptimize(record);
    }
}

void BM_IsAcceptableTrial(benchmark::State& state) {
    const CoreData record = DefaultCoreData();
    const CoreData trial = record;
    for (auto _ : state)
        benchmark::DoNotOptimize(IsAcceptableTrial(trial, record, nullptr, paper_feature::kTwoStaples));
}

void BM_TryBinding(benchmark::State& state) {
    CoreData record = DefaultCoreData();
    InFoldChange(record, [&](ChangeTracker& tracker) {
        for (auto _ : state)
            benchmark::DoNotOptimize(TryBinding(record, values::Binding::kTop, tracker, paper_feature::kTwoStaples));
    });
}

void BM_NestedTrial(benchmark::State& state) {
    CoreData record = DefaultCoreData();
    InFoldChange(record, [&](ChangeTracker& tracker) {
        for (auto _ : state) {
            Trial outer(record, tracker);
            benchmark::DoNotOptimize(
                TryFeedDirAuto(outer.Scratch(), outer.Tracker(), paper_feature::kCenterFolding));
        }
    });
}

// A fold change with its paper search: four target sizes, each plain, with
// FeedDir Auto and with the other binding, then the staple trial.
void BM_FoldChangeWithPaperSearch(benchmark::State& state) {
    const CoreData start = DefaultCoreData();
    for (auto _ : state) {
        CoreData record = start;
        InFoldChange(record, [&](ChangeTracker& tracker) {
            for (int size = 0; size < 4; ++size) {
                benchmark::DoNotOptimize(IsAcceptableTrial(record, record, nullptr, paper_feature::kCenterFolding));
                benchmark::DoNotOptimize(TryFeedDirAuto(record, tracker, paper_feature::kCenterFolding));
                benchmark::DoNotOptimize(TryBinding(record, values::Binding::kTop, tracker, paper_feature::kCenterFolding));
            }
            benchmark::DoNotOptimize(StapleOffChangesPaper(record, tracker));
        });
    }
}

// The costliest fold a user can choose: a Z-fold of a stapled, creased
// postcard fed long edge first, with every finishing option on and every
// unit installed, so that the fold switches off the most options and every
// sheet check runs its trials and its target search.
CoreData EverythingOnPostcard() {
    CoreData record = DefaultCoreData();
    Set<field::PageSize>(record, values::PageSize::kPostcard);
    Set<field::FeedDir>(record, values::FeedDir::kLongEdge);
    Set<field::Crease>(record, values::Crease::k1Piece);
    Set<field::CreaseSide>(record, values::CreaseSide::kFront);
    Set<field::Staple>(record, values::Staple::k2StaplesWide);
    Set<field::Punch>(record, values::Punch::k2Holes);
    Set<field::Stitch>(record, values::Stitch::k2Positions);
    Set<field::Trim>(record, values::Trim::kTrue);
    Set<field::RingBinding>(record, values::RingBinding::kTrue);
    Set<field::FaceUp>(record, values::FaceUp::kTrue);
    Set<field::NTo1>(record, values::NTo1::kTrue);
    Set<field::Collate>(record, values::Collate::kGroup);
    Set<field::OffsetCopies>(record, values::OffsetCopies::kTrue);
    Set<field::OffsetPages>(record, values::OffsetPages::kTrue);
    Set<field::OutputBin>(record, values::OutputBin::kStacker1Main);
    Set<field::PerfectBindMode>(record, values::PerfectBindMode::kBlank);
    Set<field::Slit>(record, values::Slit::kFirstOnly);
    Set<field::PerfectBindSlit>(record, values::PerfectBindSlit::kTrue);
    Set<field::PerfectBindCrease>(record, values::PerfectBindCrease::kSpine);
    Set<field::Rotate180>(record, values::Rotate180::kTrue);
    return record;
}

InstallableOptions EveryUnit() {
    InstallableOptions units;
    units.Set(InstalledUnit::Known, 1);
    for (const InstalledUnit unit : {InstalledUnit::Stapler, InstalledUnit::SaddleUnit, InstalledUnit::PostInserter,
                                     InstalledUnit::SaddleStitcher, InstalledUnit::Binder})
        units.Set(unit, 1);
    units.Set(InstalledUnit::PunchUnit, 2);
    units.Set(InstalledUnit::PaperSources, 7);
    units.Set(InstalledUnit::MultiFolder, 1);
    units.Set(InstalledUnit::Stacker, 3);
    return units;
}

void BM_WorstFoldCascade(benchmark::State& state) {
    const CoreData start = EverythingOnPostcard();
    const InstallableOptions units = EveryUnit();
    for (auto _ : state) {
        CoreData record = start;
        ChangedFieldList changes;
        RunChange(record, &changes, &units, [&](ChangeTracker& tracker) {
            OpenRoot<field::Fold>(record, values::Fold::kZFold1, tracker);
            SetFold(record, values::Fold::kZFold1, tracker);
        });
        benchmark::DoNotOptimize(record);
    }
}

// The costliest staple a user can choose: a single staple on a postcard fed
// long edge first, which neither the staple nor the stapled Z-fold accepts,
// with every option that a staple excludes on and thin paper in the input
// tray and in the Auto tray, so that every withdrawal, both sheet checks
// with their trials and target search, and the media check with its move
// to the Auto tray all run.
CoreData EverythingAStapleExcludes() {
    CoreData record = DefaultCoreData();
    Set<field::PageSize>(record, values::PageSize::kPostcard);
    Set<field::FeedDir>(record, values::FeedDir::kLongEdge);
    Set<field::Layout>(record, values::Layout::kBooklet);
    Set<field::Fold>(record, values::Fold::kZFold1);
    Set<field::Punch>(record, values::Punch::kGBCStreampunch);
    Set<field::NTo1>(record, values::NTo1::kTrue);
    Set<field::FaceUp>(record, values::FaceUp::kTrue);
    Set<field::RingBinding>(record, values::RingBinding::kTrue);
    Set<field::OutputBin>(record, values::OutputBin::kStaplerSub);
    Set<field::PerfectBindMode>(record, values::PerfectBindMode::k2In1);
    Set<field::Slit>(record, values::Slit::kAll);
    Set<field::Crease>(record, values::Crease::k2Pieces);
    Set<field::Rotate180>(record, values::Rotate180::kTrue);
    Set<field::InputSlot>(record, values::InputSlot::kTray3);
    Set<field::MediaWeightTray3>(record, values::MediaWeightTray3::kThin2);
    Set<field::MediaWeightAuto>(record, values::MediaWeightAuto::kThin2);
    return record;
}

void BM_WorstStapleCascade(benchmark::State& state) {
    const CoreData start = EverythingAStapleExcludes();
    const InstallableOptions units = EveryUnit();
    for (auto _ : state) {
        CoreData record = start;
        ChangedFieldList changes;
        RunChange(record, &changes, &units, [&](ChangeTracker& tracker) {
            OpenRoot<field::Staple>(record, values::Staple::k1Staple, tracker);
            SetStaple(record, values::Staple::k1Staple, tracker);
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
BENCHMARK(BM_WorstFoldCascade)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstStapleCascade)->Unit(benchmark::kMicrosecond);
